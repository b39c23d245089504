// The designs' frames and greyed disabled texts, drawn by GroupFrame and by
// palette, against the style sheet that once drew them: pixel for pixel, at
// one and at two device pixels to the pixel.

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

#include "common/gui/group_frame.h"
#include "common/gui/status_line.h"
#include "common/gui/window_parts.h"

namespace {

using walls::gui::GroupFrame;

// The style sheet of the designs' client areas, with the rules of all three.
const QString kStyleSheet = QStringLiteral(
    "QGroupBox { border: 2px groove rgb(160, 160, 160); margin-top: 7px; }\n"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px; padding: 0px 1px; }\n"
    "#Frame2::title, #Frame5::title { color: rgb(255, 0, 255); }\n"
    "#Frame3 { background-color: palette(window); }\n"
    "QLabel:disabled, QLineEdit:disabled { color: rgb(128, 128, 128); }");

const QColor kMagenta(255, 0, 255);

// A client area such as the designs have, its frames made by `makeFrame`:
// a frame with a blank title holding a frame with a coloured title; a frame
// with labels and line edits, some of them disabled; a frame that hides the
// red label under it; a disabled frame; a frame in a larger font.
struct ClientArea {
    QWidget root;
    QLabel* under = new QLabel(QStringLiteral("下面"), &root);

    explicit ClientArea(
        const std::function<QGroupBox*(const QString& name, const QString& title, QWidget* parent)>& makeFrame) {
        root.resize(420, 260);
        under->setGeometry(250, 0, 160, 120);
        QPalette red = under->palette();
        red.setColor(QPalette::Window, QColor(255, 0, 0));
        under->setPalette(red);
        under->setAutoFillBackground(true);

        QGroupBox* outer = makeFrame(QStringLiteral("Frame1"), QStringLiteral(" "), &root);
        outer->setGeometry(8, 8, 233, 121);
        QGroupBox* coloured = makeFrame(QStringLiteral("Frame2"), QStringLiteral("土质条件"), outer);
        coloured->setGeometry(0, 0, 233, 57);
        AddTexts(coloured, false);
        QGroupBox* texts = makeFrame(QStringLiteral("Frame4"), QStringLiteral("材料"), outer);
        texts->setGeometry(0, 64, 233, 57);
        AddTexts(texts, true);

        QGroupBox* filled = makeFrame(QStringLiteral("Frame3"), QStringLiteral("荷载计算"), &root);
        filled->setGeometry(264, 20, 137, 81);
        AddTexts(filled, true);

        QGroupBox* disabled = makeFrame(QStringLiteral("Frame6"), QStringLiteral("人防部分"), &root);
        disabled->setGeometry(8, 144, 193, 49);
        AddTexts(disabled, false);
        disabled->setEnabled(false);

        QGroupBox* large = makeFrame(QStringLiteral("Frame5"), QStringLiteral("侧壁实配钢筋 Ab&c"), &root);
        QFont font = large->font();
        font.setPointSizeF(15.75);
        large->setFont(font);
        large->setGeometry(216, 136, 193, 113);
        AddTexts(large, true);

        root.show();
    }

    // A label and a line edit, and when `someDisabled` another pair disabled.
    static void AddTexts(QGroupBox* frame, bool someDisabled) {
        auto* label = new QLabel(QStringLiteral("容重γ="), frame);
        label->setGeometry(8, 16, 49, 17);
        auto* box = new QLineEdit(QStringLiteral("18"), frame);
        box->setGeometry(64, 16, 33, 18);
        if (!someDisabled) return;
        auto* greyLabel = new QLabel(QStringLiteral("kN/m"), frame);
        greyLabel->setGeometry(104, 16, 33, 17);
        greyLabel->setEnabled(false);
        auto* greyBox = new QLineEdit(QStringLiteral("30"), frame);
        greyBox->setGeometry(8, 34, 33, 18);
        greyBox->setEnabled(false);
    }

    // The client area drawn at the device pixel ratio.
    QImage Drawn(qreal ratio) {
        QImage image(root.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        root.render(&image);
        return image;
    }
};

// The client area as the designs' style sheet drew it.
std::unique_ptr<ClientArea> StyledBySheet() {
    auto area = std::make_unique<ClientArea>([](const QString& name, const QString& title, QWidget* parent) {
        auto* frame = new QGroupBox(title, parent);
        frame->setObjectName(name);
        return frame;
    });
    area->root.setStyleSheet(kStyleSheet);
    return area;
}

// The client area with GroupFrames and greyed disabled texts.
std::unique_ptr<ClientArea> DrawnByFrames() {
    auto area = std::make_unique<ClientArea>([](const QString& name, const QString& title, QWidget* parent) {
        auto* frame = new GroupFrame(title, parent);
        frame->setObjectName(name);
        if (name == QLatin1String("Frame2") || name == QLatin1String("Frame5")) frame->setTitleColor(kMagenta);
        if (name == QLatin1String("Frame3")) frame->setInsideFilled(true);
        return frame;
    });
    walls::gui::ShowDisabledTextsIn(&area->root, walls::gui::kGreyedText);
    return area;
}

int CountPixels(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

// Where the two pictures differ: how many pixels, and the first of them.
QString Differences(const QImage& expected, const QImage& actual) {
    if (expected.size() != actual.size()) return QStringLiteral("the sizes differ");
    int count = 0;
    QPoint first;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (expected.pixel(x, y) == actual.pixel(x, y)) continue;
            if (count++ == 0) first = QPoint(x, y);
        }
    }
    return QStringLiteral("%1 pixels differ, the first at (%2, %3): %4 drawn, %5 expected")
        .arg(count)
        .arg(first.x())
        .arg(first.y())
        .arg(actual.pixelColor(first).name(), expected.pixelColor(first).name());
}

}  // namespace

class GroupFrameTest : public QObject {
    Q_OBJECT

private slots:
    void drawsAsTheStyleSheetDid_data();
    void drawsAsTheStyleSheetDid();
    void disabledTextsTakeTheGreyInTheirPalette();
    void leavesTheOtherColoursAlone();
};

void GroupFrameTest::drawsAsTheStyleSheetDid_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("one device pixel to the pixel") << qreal(1);
    QTest::newRow("two device pixels to the pixel") << qreal(2);
}

void GroupFrameTest::drawsAsTheStyleSheetDid() {
    QFETCH(qreal, ratio);
    const QImage expected = StyledBySheet()->Drawn(ratio);
    const QImage drawn = DrawnByFrames()->Drawn(ratio);
    // What the picture must hold, so that it shows the frames at all: the
    // groove's two greys, the coloured titles, the greyed texts and the red
    // label beside the filled frame.
    QVERIFY(CountPixels(expected, QColor(160, 160, 160)) > 1000 * ratio);
    QVERIFY(CountPixels(expected, QColor(240, 240, 240)) > 1000 * ratio);
    QVERIFY(CountPixels(expected, kMagenta) > 20 * ratio);
    QVERIFY(CountPixels(expected, QColor(128, 128, 128)) > 20 * ratio);
    QVERIFY(CountPixels(expected, QColor(255, 0, 0)) > 1000 * ratio);
    QVERIFY2(drawn == expected, qPrintable(Differences(expected, drawn)));
}

void GroupFrameTest::disabledTextsTakeTheGreyInTheirPalette() {
    const auto area = DrawnByFrames();
    for (QWidget* widget : area->root.findChildren<QWidget*>()) {
        if (!qobject_cast<QLabel*>(widget) && !qobject_cast<QLineEdit*>(widget)) continue;
        const QPalette palette = widget->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            QCOMPARE(palette.color(QPalette::Disabled, role), QColor(128, 128, 128));
        }
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::PlaceholderText), QColor(128, 128, 128, 128));
    }
    // The frames themselves keep the application's colours.
    for (QGroupBox* frame : area->root.findChildren<QGroupBox*>()) {
        QCOMPARE(frame->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    }
}

void GroupFrameTest::leavesTheOtherColoursAlone() {
    // A box's own colours, and the enabled ones, stay as they were.
    QWidget root;
    auto* box = new QLineEdit(&root);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(192, 255, 192));
    box->setPalette(palette);
    walls::gui::ShowDisabledTextsIn(&root, walls::gui::kGreyedText);
    QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), QColor(192, 255, 192));
    QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text),
             QApplication::palette().color(QPalette::Active, QPalette::Text));
    QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text), QColor(128, 128, 128));
}

QTEST_MAIN(GroupFrameTest)
#include "group_frame_test.moc"
