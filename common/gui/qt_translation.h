#pragma once
// Qt's own texts (file and print dialogs, the boxes' context menus) in
// Simplified Chinese, as the rest of the windows are.

namespace walls::gui {

// Installs Qt's zh_CN translation from Qt's translations folder into the
// application; call after the QApplication exists. Where the translation is
// not installed, Qt's texts stay in English and the program goes on; returns
// whether it was found.
bool InstallQtTranslation();

}  // namespace walls::gui
