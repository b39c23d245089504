#pragma once
// The frames of the window designs: group boxes with a grooved border and
// their title set into the border's top line.

#include <QColor>
#include <QGroupBox>
#include <QString>

class QPaintEvent;
class QWidget;

namespace walls::gui {

// A group box drawn as the designs' frames are, whatever the application's
// style: a groove two pixels wide in grey (160, 160, 160) and its lighter
// shade, 7 px below the box's top; its title in the box's font, 6 px in from
// the left, with one pixel kept free of the groove on either side of the
// text. The title takes the colour the style gives group-box titles unless the
// design gives it one. Where the design asks for it, the inside of the border
// takes the box's window colour, so that nothing placed under the box shows
// through.
//
// Its children keep the application's style and the palette they inherit.
class GroupFrame : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QColor titleColor READ titleColor WRITE setTitleColor)
    Q_PROPERTY(bool insideFilled READ insideFilled WRITE setInsideFilled)

public:
    explicit GroupFrame(QWidget* parent = nullptr);
    explicit GroupFrame(const QString& title, QWidget* parent = nullptr);

    // The design's colour of the title; an invalid colour (the default) leaves
    // the style's.
    QColor titleColor() const { return titleColor_; }
    void setTitleColor(const QColor& colour);

    // Whether the inside of the border is filled with the window colour.
    bool insideFilled() const { return insideFilled_; }
    void setInsideFilled(bool filled);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor titleColor_;
    bool insideFilled_ = false;
};

}  // namespace walls::gui
