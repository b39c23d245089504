#pragma once
// A push button whose caption wraps at its blanks to the button's width, as
// a tall, narrow button of the window design shows it: "验     算" stands as
// its two characters one above the other. text() stays the caption as given.

#include <QPushButton>

class WrappingPushButton : public QPushButton {
    Q_OBJECT

public:
    explicit WrappingPushButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
