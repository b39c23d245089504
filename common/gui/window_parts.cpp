#include "window_parts.h"

#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QSvgRenderer>

namespace walls::gui {

void SetPointSize(QWidget* widget, double pointSize) {
    QFont font = widget->font();
    font.setPointSizeF(pointSize);
    widget->setFont(font);
}

void ShowDiagram(QLabel* picture, const QString& svgPath) {
    QSvgRenderer renderer(svgPath);
    const QSize size = renderer.defaultSize();
    const qreal ratio = picture->devicePixelRatioF();
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
    }
    const QSize inside = picture->contentsRect().size().boundedTo(size);
    picture->setPixmap(pixmap.copy(QRect(QPoint(0, 0), inside * ratio)));
}

void KeepDesignSize(QMainWindow* window) {
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    window->statusBar()->setSizeGripEnabled(false);
}

}  // namespace walls::gui
