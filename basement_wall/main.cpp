// Morvane: the outer wall of a one-storey basement.

#include <QApplication>

#include "basement_wall/basement_wall_window.h"
#include "common/gui/qt_translation.h"
#include "common/gui/window_parts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    walls::gui::PaintOnOneHelperThread();
    walls::gui::InstallQtTranslation();
    BasementWallWindow window;
    window.show();
    return app.exec();
}
