/*
 * Draws an icon from its SVG on demand and shares the results through the application-wide
 * QPixmapCache. Size queries and painting both go through the one pixmap method, which looks in
 * the cache first and reads the SVG only on a miss. An SVG that cannot be read or has no size
 * gives a null pixmap, which is not cached.
 */
#include "common/gui/svg_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <utility>

namespace walls::gui {

namespace {

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString svgPath) : svgPath_(std::move(svgPath)) {}

    // The copy gets the path alone and reads the SVG for itself, since the renderer has a single
    // owner.
    QIconEngine* clone() const override { return new SvgIconEngine(svgPath_); }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1.0;
        // The rect is in logical units: 16x16 at ratio 2 asks for 32x32 pixels, which are then
        // drawn into the 16x16 rect.
        const QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        painter->drawPixmap(rect, drawn);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Drawn as Qt's SVG icon engine draws: the SVG's own proportions within
        // the size, on transparent premultiplied pixels; a disabled or
        // selected icon as the application's style makes it from the normal one.
        const QString cacheKey = QStringLiteral("walls-svg-icon:%1:%2x%3:%4:%5")
                                     .arg(svgPath_)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(int(mode))
                                     .arg(int(state));
        QPixmap cached;
        if (QPixmapCache::find(cacheKey, &cached)) return cached;
        if (renderer_ == nullptr) renderer_ = std::make_unique<QSvgRenderer>(svgPath_);
        if (!renderer_->isValid()) return {};
        QSize actual = renderer_->defaultSize();
        // A 48x24 SVG asked for at 32x32 becomes 32x16. A 0x0 size stays unscaled, because scaling
        // it would return the asked size and get past the empty check below.
        if (!actual.isNull()) actual.scale(size, Qt::KeepAspectRatio);
        if (actual.isEmpty()) return {};
        QImage image(actual, QImage::Format_ARGB32_Premultiplied);
        // A new QImage starts with uninitialised pixels, and the SVG need not cover them all.
        image.fill(0x00000000);
        QPainter painter(&image);
        renderer_->render(&painter);
        painter.end();
        QPixmap drawn = QPixmap::fromImage(image);
        // Styles come with QApplication; without one, every mode gets the normal picture.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
            QStyleOption option(0);
            option.palette = QApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
            if (!generated.isNull()) drawn = generated;
        }
        QPixmapCache::insert(cacheKey, drawn);
        return drawn;
    }

private:
    QString svgPath_;
    std::unique_ptr<QSvgRenderer> renderer_;  // read from the SVG when first asked to draw
};

}  // namespace

QIcon SvgIcon(const QString& svgPath) { return QIcon(new SvgIconEngine(svgPath)); }

}  // namespace walls::gui
