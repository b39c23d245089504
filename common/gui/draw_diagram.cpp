// Draws a window's SVG diagram at one device pixel to the pixel, as the
// window would draw it, and saves its pixels (walls::gui::DiagramPixels): the
// build compiles them into the program, which then shows the picture at start
// without parsing and drawing the SVG.
//
// usage: draw_diagram DIAGRAM.svg OUTPUT.pixels

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

#include "common/gui/window_parts.h"

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_diagram DIAGRAM.svg OUTPUT.pixels\n");
        return 2;
    }
    // The diagram's lettering needs the fonts, and so an application; no
    // display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    if (!QFileInfo(svgPath).isFile()) {
        std::fprintf(stderr, "draw_diagram: no file %s\n", argv[1]);
        return 1;
    }
    const QPixmap picture = walls::gui::DrawDiagram(svgPath, 1.0);
    QFile out(outPath);
    if (picture.isNull() || !out.open(QIODevice::WriteOnly) ||
        out.write(walls::gui::DiagramPixels(picture.toImage())) < 0 || !out.flush()) {
        std::fprintf(stderr, "draw_diagram: cannot write %s\n", argv[2]);
        out.remove();
        return 1;
    }
    return 0;
}
