// Telquist: the side-wall check of a three-storey basement.

#include <QApplication>

#include "common/gui/qt_translation.h"
#include "common/gui/report_font.h"
#include "common/gui/window_parts.h"
#include "side_wall/side_wall_window.h"

// The QApplication must exist before the GUI setup and the window; the translation and report font
// are loaded before SideWallWindow is built.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    walls::gui::PaintOnOneHelperThread();
    walls::gui::InstallQtTranslation();
    walls::gui::LoadReportFont();
    SideWallWindow window;
    window.show();
    return app.exec();
}
