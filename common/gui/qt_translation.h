#pragma once
// Qt's own texts (file and print dialogs, the boxes' context menus) in
// Simplified Chinese, as the rest of the windows are.

#include <QString>

namespace walls::gui {

// Installs Qt's zh_CN translation from the folder (by default Qt's own
// translations folder) into the application; call after the QApplication
// exists. Where the translation is not installed, Qt's texts stay in English
// and the program goes on; returns whether it was found.
bool InstallQtTranslation(const QString& folder = QString());

}  // namespace walls::gui
