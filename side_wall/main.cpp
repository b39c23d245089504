// Telquist: the side-wall check of a three-storey basement.

#include <QApplication>

#include "qt_translation.h"
#include "report_font.h"
#include "side_wall_window.h"
#include "window_parts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    walls::gui::PaintOnOneHelperThread();
    walls::gui::InstallQtTranslation();
    walls::gui::LoadReportFont();
    SideWallWindow window;
    window.show();
    return app.exec();
}
