// Brandock: the stability check of a gravity retaining wall below a road
// embankment.

#include <QApplication>

#include "common/gui/qt_translation.h"
#include "common/gui/window_parts.h"
#include "retaining_wall/retaining_wall_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    walls::gui::PaintOnOneHelperThread();
    walls::gui::LoadToolBarExtensionIconsWhenDrawn();
    walls::gui::InstallQtTranslation();
    RetainingWallWindow window;
    window.show();
    return app.exec();
}
