#pragma once
// The Form over a window's widgets, found by objectName: line edits,
// plain-text edits, labels, editable combo boxes (texts) and option buttons or
// check boxes (selection). An unknown name, or a name of another kind of
// widget, throws std::logic_error.

#include "common/form.h"

class QWidget;

namespace walls::gui {

class WidgetForm : public Form {
public:
    explicit WidgetForm(QWidget* root) : root_(root) {}

    std::string Text(std::string_view name) const override;
    void SetText(std::string_view name, std::string_view text) override;
    bool IsSelected(std::string_view name) const override;

private:
    QWidget* Find(std::string_view name) const;
    QWidget* root_;
};

}  // namespace walls::gui
