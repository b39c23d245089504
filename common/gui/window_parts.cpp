#include "window_parts.h"

#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStatusBar>
#include <QSvgRenderer>

#include <cstdint>
#include <cstring>
#include <utility>

namespace walls::gui {

void SetPointSize(QWidget* widget, double pointSize) {
    QFont font = widget->font();
    font.setPointSizeF(pointSize);
    widget->setFont(font);
}

QPixmap DrawDiagram(const QString& svgPath, qreal ratio) {
    QSvgRenderer renderer(svgPath);
    const QSize size = renderer.defaultSize();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    return pixmap;
}

QString PrerenderedDiagramPath(const QString& svgPath) {
    QString path = svgPath;
    if (path.endsWith(QLatin1String(".svg"))) path.chop(4);
    return path + QLatin1String(".pixels");
}

QByteArray DiagramPixels(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()),
                                   static_cast<std::uint32_t>(image.height())};
    QByteArray pixels(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < image.height(); ++y) {
        pixels.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
    }
    return pixels;
}

namespace {

// The top left `inside` of the picture that DiagramPixels wrote; a null image
// when the bytes are not such a picture.
QImage ReadDiagramPixels(const QByteArray& pixels, QSize inside) {
    std::uint32_t size[2] = {};
    if (pixels.size() < qsizetype(sizeof size)) return {};
    std::memcpy(size, pixels.constData(), sizeof size);
    const qsizetype width = size[0], height = size[1];
    if (width == 0 || height == 0 || pixels.size() != qsizetype(sizeof size) + width * height * 4) return {};
    inside = inside.boundedTo(QSize(int(width), int(height)));
    QImage image(inside, QImage::Format_RGB32);
    const char* row = pixels.constData() + sizeof size;
    for (int y = 0; y < inside.height(); ++y, row += width * 4) {
        std::memcpy(image.scanLine(y), row, std::size_t(inside.width()) * 4);
    }
    return image;
}

}  // namespace

void ShowDiagram(QLabel* picture, const QString& svgPath) {
    // At one device pixel to the pixel the build has drawn the diagram
    // already; copying those pixels spares the program the SVG parser, the
    // outlines of the diagram's lettering with their fonts, and any image
    // decoder at start.
    const qreal ratio = picture->devicePixelRatioF();
    const QSize inside = picture->contentsRect().size();
    if (ratio == 1.0) {
        QImage image = ReadDiagramPixels(QResource(PrerenderedDiagramPath(svgPath)).uncompressedData(), inside);
        if (!image.isNull()) {
            picture->setPixmap(QPixmap::fromImage(std::move(image)));
            return;
        }
    }
    const QPixmap pixmap = DrawDiagram(svgPath, ratio);
    const QSize shown = inside.boundedTo(pixmap.deviceIndependentSize().toSize());
    picture->setPixmap(pixmap.copy(QRect(QPoint(0, 0), shown * ratio)));
}

void KeepDesignSize(QMainWindow* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->statusBar()->setSizeGripEnabled(false);
}

}  // namespace walls::gui
