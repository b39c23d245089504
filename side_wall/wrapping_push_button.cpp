#include "side_wall/wrapping_push_button.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

WrappingPushButton::WrappingPushButton(QWidget* parent) : QPushButton(parent) {}

void WrappingPushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The style draws the bevel and the focus frame; the caption follows,
    // wrapped, in the button's contents.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(contents, Qt::AlignCenter | Qt::TextWordWrap, option.palette, isEnabled(), caption,
                         QPalette::ButtonText);
}
