#include "common/gui/window_parts.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QWindow>

#include <algorithm>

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

namespace {

const char kClientSizeProperty[] = "wallsClientSize";

// The room the window manager's frame takes around the window. Before the
// window is first mapped on a desktop the frame is not known yet; a title bar
// of the style's height stands in for it then.
QMargins FrameAround(QMainWindow* window) {
    if (QWindow* handle = window->windowHandle(); handle != nullptr && !handle->frameMargins().isNull()) {
        return handle->frameMargins();
    }
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QMargins(0, std::max(titleBar, 24), 0, 0);
}

// Sizes the window at its first show, when the screen it opens on is known.
class OpenWholeOnFirstShow : public QObject {
public:
    OpenWholeOnFirstShow(QMainWindow* window, QSize wholeSize, WindowSizing sizing)
        : QObject(window), window_(window), wholeSize_(wholeSize), sizing_(sizing) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            Open();
            window_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    void Open() {
        QScreen* const screen = window_->screen();
        const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
        QSize size = wholeSize_;
        const QMargins frame = FrameAround(window_);
        if (available.isValid()) {
            const QSize room = available.size().shrunkBy(frame);
            size = size.boundedTo(room);
            // Where one direction scrolls, its scroll bar takes room from the
            // other, which gets it back as far as the screen allows.
            const int bar = window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
            if (size.height() < wholeSize_.height()) size.setWidth(std::min(wholeSize_.width() + bar, room.width()));
            if (size.width() < wholeSize_.width()) size.setHeight(std::min(wholeSize_.height() + bar, room.height()));
        }
        if (sizing_ == WindowSizing::kFixed) {
            window_->setFixedSize(size);
        } else {
            window_->resize(size);
        }
        // A window that does not fit where it would open stands inside the
        // available area. The position of a window is that of its frame.
        if (available.isValid()) {
            const QRect framed(window_->pos(), size.grownBy(frame));
            if (!available.contains(framed)) {
                window_->move(
                    std::max(available.left(), std::min(framed.left(), available.right() - framed.width() + 1)),
                    std::max(available.top(), std::min(framed.top(), available.bottom() - framed.height() + 1)));
            }
        }
    }

    QMainWindow* window_;
    QSize wholeSize_;
    WindowSizing sizing_;
};

// Keeps a box at its design place, grown by what the client area has beyond
// its design size.
class GrowWithParent : public QObject {
public:
    GrowWithParent(QWidget* box, QSize designClientSize, Qt::Orientations directions)
        : QObject(box),
          box_(box),
          designRect_(box->geometry()),
          designClientSize_(designClientSize),
          directions_(directions) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_->parentWidget() && event->type() == QEvent::Resize) Follow();
        return false;
    }

    void Follow() {
        const QSize client = box_->parentWidget()->size();
        QRect rect = designRect_;
        if (directions_ & Qt::Horizontal) {
            rect.setWidth(designRect_.width() + std::max(0, client.width() - designClientSize_.width()));
        }
        if (directions_ & Qt::Vertical) {
            rect.setHeight(designRect_.height() + std::max(0, client.height() - designClientSize_.height()));
        }
        box_->setGeometry(rect);
    }

private:
    QWidget* box_;
    QRect designRect_;
    QSize designClientSize_;
    Qt::Orientations directions_;
};

}  // namespace

QScrollArea* FitWindowToClientArea(QMainWindow* window, QSize clientSize, WindowSizing sizing) {
    QWidget* const focus = window->focusWidget();
    // The client area takes the font it has from the window as its own, so
    // that its way into the scroll area, out of the window and back, changes
    // no font of its children.
    QWidget* const current = window->centralWidget();
    current->setFont(current->font());
    QWidget* const client = window->takeCentralWidget();
    client->setMinimumSize(clientSize);
    client->setMaximumSize(sizing == WindowSizing::kFixed ? clientSize : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    client->setProperty(kClientSizeProperty, clientSize);

    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("clientScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area is no stop of the tab order; the focus stays where the
    // window put it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(client);
    window->setCentralWidget(scroll);
    if (focus != nullptr) focus->setFocus();

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (sizing == WindowSizing::kMaximisable) flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    window->statusBar()->setSizeGripEnabled(sizing != WindowSizing::kFixed);

    int height = clientSize.height() + window->statusBar()->sizeHint().height();
    if (QWidget* menu = window->menuWidget(); menu != nullptr) height += menu->sizeHint().height();
    const QSize whole(clientSize.width(), height);
    window->resize(whole);
    window->installEventFilter(new OpenWholeOnFirstShow(window, whole, sizing));
    return scroll;
}

QWidget* ClientArea(const QMainWindow* window) {
    if (auto* scroll = qobject_cast<QScrollArea*>(window->centralWidget()); scroll != nullptr && scroll->widget()) {
        return scroll->widget();
    }
    return window->centralWidget();
}

void GrowWithClientArea(QWidget* box, Qt::Orientations directions) {
    QWidget* const client = box->parentWidget();
    const QVariant designed = client->property(kClientSizeProperty);
    auto* grow = new GrowWithParent(box, designed.isValid() ? designed.toSize() : client->size(), directions);
    client->installEventFilter(grow);
    grow->Follow();
}

void PressButtonsOnEnter(QWidget* root) {
    // An auto-default push button takes Enter and Return when it has the
    // focus, also outside a dialog.
    for (QPushButton* button : root->findChildren<QPushButton*>()) button->setAutoDefault(true);
}

void ShowFailingVerdictInRed(QLineEdit* box, const QString& failingText) {
    // Only the text colour follows the verdict; whatever else the box's
    // palette holds stays.
    const QColor designed = box->palette().color(QPalette::Active, QPalette::Text);
    const auto follow = [box, designed, failingText](const QString& text) {
        const QColor colour = text == failingText ? QColor(255, 0, 0) : designed;
        QPalette palette = box->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Text, colour);
        }
        box->setPalette(palette);
    };
    QObject::connect(box, &QLineEdit::textChanged, box, follow);
    follow(box->text());
}

void ShowDisabledTextsIn(QWidget* root, const QColor& colour) {
    QColor placeholder = colour;
    placeholder.setAlpha((colour.alpha() + 1) / 2);
    const auto grey = [&](QWidget* widget) {
        QPalette palette = widget->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(QPalette::Disabled, role, colour);
        }
        palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, placeholder);
        widget->setPalette(palette);
    };
    for (QLabel* label : root->findChildren<QLabel*>()) grey(label);
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) grey(box);
}

namespace {

// The width inside the box that its text may take.
int TextRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    // A line edit keeps two pixels free on either side of its text.
    constexpr int kHorizontalMargin = 2;
    return contents.width() - margins.left() - margins.right() - 2 * kHorizontalMargin;
}

}  // namespace

void ShowClippedTextAsToolTip(QLineEdit* box) {
    const QString designed = box->toolTip();
    const auto follow = [box, designed](const QString& text) {
        const bool clipped = box->fontMetrics().horizontalAdvance(text) > TextRoom(box);
        box->setToolTip(clipped ? text : designed);
    };
    QObject::connect(box, &QLineEdit::textChanged, box, follow);
    follow(box->text());
}

void ShowClippedTextsAsToolTips(QWidget* root, const std::vector<std::string_view>& boxes) {
    for (std::string_view name : boxes) {
        const QString objectName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        if (auto* box = root->findChild<QLineEdit*>(objectName)) ShowClippedTextAsToolTip(box);
    }
}

void PaintOnOneHelperThread() { QThreadPool::globalInstance()->setMaxThreadCount(1); }

namespace {

// A style's standard icon, asked of the style when it is first drawn.
class StandardIconWhenDrawn : public QIconEngine {
public:
    StandardIconWhenDrawn(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }
    QIconEngine* clone() const override { return new StandardIconWhenDrawn(*this); }

private:
    const QIcon& Icon() {
        if (!loaded_) {
            if (style_ != nullptr) icon_ = style_->standardIcon(which_);
            loaded_ = true;
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon icon_;
};

// The application's style, but for the tool-bar extension icons, which it
// loads when they are first drawn.
class ExtensionIconsWhenDrawnStyle : public QProxyStyle {
public:
    explicit ExtensionIconsWhenDrawnStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
        if (option == nullptr &&
            (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)) {
            return QIcon(new StandardIconWhenDrawn(baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

void LoadToolBarExtensionIconsWhenDrawn() {
    if (dynamic_cast<const ExtensionIconsWhenDrawnStyle*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new ExtensionIconsWhenDrawnStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace walls::gui
