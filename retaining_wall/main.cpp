// Brandock: the stability check of a gravity retaining wall below a road
// embankment.

#include <QApplication>

#include "retaining_wall_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    RetainingWallWindow window;
    window.show();
    return app.exec();
}
