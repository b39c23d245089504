#include "common/gui/group_frame.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace walls::gui {

namespace {

// The room above the border, in which the title stands.
constexpr int kTopMargin = 7;
// Where the room kept free for the title starts, from the box's left edge,
// and what it keeps free on either side of the text.
constexpr int kTitleLeft = 6;
constexpr int kTitlePadding = 1;

const QColor kGrooveColour(160, 160, 160);

// The groove: each edge two lines of one pixel, along the top and the left a
// dark line outside a light one, along the bottom and the right a light line
// outside a dark one. Drawn in this order, so that at the corners the later
// lines stand over the earlier ones.
void DrawGroove(QPainter& painter, const QRect& border) {
    const QColor dark = kGrooveColour;
    const QColor light = kGrooveColour.lighter();
    const int left = border.left(), top = border.top(), right = border.right(), bottom = border.bottom();
    const int width = border.width(), height = border.height();
    painter.fillRect(QRect(left, bottom, width, 1), light);
    painter.fillRect(QRect(left + 1, bottom - 1, width - 2, 1), dark);
    painter.fillRect(QRect(right, top, 1, height), light);
    painter.fillRect(QRect(right - 1, top + 1, 1, height - 2), dark);
    painter.fillRect(QRect(left, top, 1, height), dark);
    painter.fillRect(QRect(left + 1, top + 1, 1, height - 2), light);
    painter.fillRect(QRect(left, top, width, 1), dark);
    painter.fillRect(QRect(left + 1, top + 1, width - 2, 1), light);
}

}  // namespace

GroupFrame::GroupFrame(QWidget* parent) : QGroupBox(parent) {}

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void GroupFrame::setTitleColor(const QColor& colour) {
    titleColor_ = colour;
    update();
}

void GroupFrame::setInsideFilled(bool filled) {
    insideFilled_ = filled;
    update();
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);

    const QRect border = rect().adjusted(0, kTopMargin, 0, 0);
    if (insideFilled_) painter.fillRect(border, option.palette.brush(QPalette::Window));

    // The title's text at the top, as high as a line of the box's font and as
    // wide as the text with a blank after it (its mnemonic marks not counted),
    // or as the text itself where that is wider; the groove keeps clear of it
    // and of a pixel on either side of it.
    const bool titled = !option.text.isEmpty();
    const QFontMetrics& metrics = option.fontMetrics;
    const int textWidth = std::max(metrics.horizontalAdvance(option.text),
                                   metrics.size(Qt::TextShowMnemonic, option.text + QLatin1Char(' ')).width());
    const QRect text(kTitleLeft + kTitlePadding, 0, textWidth, metrics.height());
    painter.save();
    if (titled) painter.setClipRegion(QRegion(rect()).subtracted(text.adjusted(-kTitlePadding, 0, kTitlePadding, 0)));
    DrawGroove(painter, border);
    painter.restore();
    if (!titled) return;

    QPalette palette = option.palette;
    palette.setColor(QPalette::WindowText, titleColor_.isValid() ? titleColor_ : option.textColor);
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) alignment |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, text, alignment, palette, option.state & QStyle::State_Enabled, option.text,
                          QPalette::WindowText);
}

}  // namespace walls::gui
