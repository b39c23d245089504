/*
 * Reads and writes the widgets of a window by their object names, turning the callers' UTF-8
 * strings into Qt's and back. Each call first looks the widget up below root_, then tries the
 * kinds it can handle by qobject_cast. An unknown name or an unsuitable kind throws
 * std::logic_error that names the element.
 */
#include "common/gui/widget_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

#include "common/gui/report_box.h"

namespace walls::gui {

namespace {

// The length is passed along because a string_view need not end with a null character.
QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Being noreturn, it lets Text and IsSelected end with this call and no return value.
[[noreturn]] void WrongKind(std::string_view what, std::string_view name, const QWidget* widget) {
    throw std::logic_error("WidgetForm: \"" + std::string(name) + "\" is a " + widget->metaObject()->className() +
                           ", not " + std::string(what));
}

}  // namespace

// The search goes through all levels below the root but does not consider the root itself.
QWidget* WidgetForm::Find(std::string_view name) const {
    QWidget* const widget = root_->findChild<QWidget*>(ToQString(name));
    if (widget == nullptr) {
        throw std::logic_error("WidgetForm: no element named \"" + std::string(name) + "\"");
    }
    return widget;
}

std::string WidgetForm::Text(std::string_view name) const {
    QWidget* const widget = Find(name);
    if (const auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
    // Line ends come back as a plain newline, even where the text was set with CR LF.
    if (const auto* box = qobject_cast<QPlainTextEdit*>(widget)) return box->toPlainText().toStdString();
    if (const auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
    // A combo box that only offers a choice is refused like any other unsuitable widget.
    if (const auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->isEditable()) {
        return combo->currentText().toStdString();
    }
    WrongKind("an element with a text", name, widget);
}

void WidgetForm::SetText(std::string_view name, std::string_view text) {
    QWidget* const widget = Find(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(ToQString(text));
        // A box too narrow for its text shows the text's start, as the
        // engineer reads a number (1282.8... rather than ...1666667).
        edit->setCursorPosition(0);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        SetReportBoxText(box, ToQString(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(ToQString(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo != nullptr && combo->isEditable()) {
        combo->setEditText(ToQString(text));
    } else {
        WrongKind("an element with a text", name, widget);
    }
}

bool WidgetForm::IsSelected(std::string_view name) const {
    QWidget* const widget = Find(name);
    // A button that cannot be checked, such as an ordinary push button, ends in WrongKind and does
    // not count as unselected.
    if (const auto* button = qobject_cast<QAbstractButton*>(widget); button != nullptr && button->isCheckable()) {
        return button->isChecked();
    }
    WrongKind("an option button or check box", name, widget);
}

}  // namespace walls::gui
