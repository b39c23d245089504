// Brandock: the stability check of a gravity retaining wall below a road
// embankment.

#include <QApplication>

#include "qt_translation.h"
#include "retaining_wall_window.h"
#include "window_parts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    walls::gui::PaintOnOneHelperThread();
    walls::gui::InstallQtTranslation();
    RetainingWallWindow window;
    window.show();
    return app.exec();
}
