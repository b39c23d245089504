#include "common/gui/status_line.h"

#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QString>
#include <QWidget>

#include <set>
#include <stdexcept>
#include <string>

#include "common/calculation_stopped.h"
#include "common/gui/widget_form.h"

namespace walls::gui {

namespace {

QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The window's Form, remembering the names the handler wrote.
class RecordingForm final : public Form {
public:
    explicit RecordingForm(QWidget* root) : widgets_(root) {}

    std::string Text(std::string_view name) const override { return widgets_.Text(name); }
    void SetText(std::string_view name, std::string_view text) override {
        widgets_.SetText(name, text);
        written_.emplace(name);
    }
    bool IsSelected(std::string_view name) const override { return widgets_.IsSelected(name); }

    bool Wrote(std::string_view name) const { return written_.find(name) != written_.end(); }

private:
    WidgetForm widgets_;
    std::set<std::string, std::less<>> written_;
};

// What the last press left in a window: its message (a stop's reason or a
// notice) and the boxes it greyed with their palettes before. It lives as a
// child of the window and keeps the message in the status bar when a menu
// clears it on its way out.
class PressRecord final : public QObject {
public:
    explicit PressRecord(QMainWindow* window) : QObject(window), window_(window) {
        setObjectName(kName);
        window->installEventFilter(this);
    }

    static PressRecord& Of(QMainWindow* window) {
        for (QObject* child : window->findChildren<QObject*>(kName, Qt::FindDirectChildrenOnly)) {
            if (auto* record = dynamic_cast<PressRecord*>(child)) return *record;
        }
        return *new PressRecord(window);
    }

    const QString& Message() const { return message_; }
    void SetMessage(const QString& message) { message_ = message; }

    // Shows the text in the status bar until the next command.
    void Show(const QString& text) {
        shown_ = text;
        if (text.isEmpty()) {
            window_->statusBar()->clearMessage();
        } else {
            window_->statusBar()->showMessage(text);
        }
    }

    void Grey(QWidget* box) {
        greyed_.push_back({box, box->palette()});
        QPalette palette = box->palette();
        // A disabled box keeps the look of a disabled box; once enabled it
        // shows greyed.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Text, kGreyedText);
            palette.setColor(group, QPalette::WindowText, kGreyedText);
        }
        box->setPalette(palette);
    }

    void RestoreGreyed() {
        for (const Greyed& greyed : greyed_) {
            if (greyed.box != nullptr) greyed.box->setPalette(greyed.palette);
        }
        greyed_.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Leaving a menu sends an empty status tip, which would clear the
        // status bar: what stands there stays until the next command.
        if (watched == window_ && event->type() == QEvent::StatusTip &&
            static_cast<QStatusTipEvent*>(event)->tip().isEmpty()) {
            Show(shown_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr const char* kName = "wallsPressRecord";

    struct Greyed {
        QPointer<QWidget> box;
        QPalette palette;
    };

    QMainWindow* window_;
    QString message_;
    QString shown_;
    std::vector<Greyed> greyed_;
};

QWidget* FindBox(QMainWindow* window, std::string_view name) {
    QWidget* const box = window->findChild<QWidget*>(FromUtf8(name));
    if (box == nullptr) throw std::logic_error("RunHandler: no result box named \"" + std::string(name) + "\"");
    return box;
}

// Two messages in one status line, the earlier first.
QString Joined(const QString& first, const QString& second) {
    if (first.isEmpty()) return second;
    if (second.isEmpty()) return first;
    return first + QStringLiteral("；") + second;
}

}  // namespace

void RunHandler(QMainWindow* window, const ResultBoxes& resultBoxes, const std::function<void(walls::Form&)>& handler) {
    PressRecord& record = PressRecord::Of(window);
    record.RestoreGreyed();
    record.SetMessage(QString());
    record.Show(QString());
    // Every name is found before the handler runs, so a wrong one fails on
    // the first press, not only on a stop.
    std::vector<QWidget*> boxes;
    boxes.reserve(resultBoxes.size());
    for (std::string_view name : resultBoxes) boxes.push_back(FindBox(window, name));

    RecordingForm form(window);
    try {
        handler(form);
    } catch (const CalculationStopped& stop) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (!form.Wrote(resultBoxes[i])) record.Grey(boxes[i]);
        }
        record.SetMessage(FromUtf8(stop.Reason()));
        record.Show(record.Message());
        return;
    }
    record.SetMessage(FromUtf8(form.Notice()));
    record.Show(record.Message());
}

void RunReportCommand(QMainWindow* window, const std::function<void(walls::Form&)>& handler) {
    PressRecord& record = PressRecord::Of(window);
    record.Show(record.Message());
    WidgetForm form(window);
    try {
        handler(form);
    } catch (const CalculationStopped& stop) {
        record.Show(Joined(record.Message(), FromUtf8(stop.Reason())));
        return;
    }
    record.Show(Joined(record.Message(), FromUtf8(form.Notice())));
}

}  // namespace walls::gui
