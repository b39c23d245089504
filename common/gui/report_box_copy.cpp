/*
 * Makes copying from a report box go through SelectionWithRealCharacters, by key and by context
 * menu. CopyWithRealCharacters installs one CopyFilter on both the box and its viewport. The
 * filter consumes the events it handles, so the box's own handling does not follow, and lets the
 * others pass.
 */
#include "common/gui/report_box_copy.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "common/real_characters.h"

namespace walls::gui {

namespace {

void CopySelection(const QPlainTextEdit* box) {
    // Without a selection the clipboard keeps what it held.
    if (!box->textCursor().hasSelection()) return;
    QGuiApplication::clipboard()->setText(SelectionWithRealCharacters(box));
}

// Watches the box for the copy keys and the viewport (and the box, for a
// menu asked for from the keyboard) for the context menu.
class CopyFilter : public QObject {
public:
    // The box is also the filter's parent and deletes it, so the filter needs no other owner.
    explicit CopyFilter(QPlainTextEdit* box) : QObject(box), box_(box) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && watched == box_ &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            CopySelection(box_);
            return true;
        }
        if (event->type() == QEvent::ContextMenu) {
            ShowContextMenu(static_cast<QContextMenuEvent*>(event));
            return true;
        }
        return false;
    }

private:
    // The box's own menu, its copy action going through the replacement.
    void ShowContextMenu(const QContextMenuEvent* event) {
        QMenu* menu = box_->createStandardContextMenu(event->pos());
        // popup returns at once, so the menu has to outlive this call and delete itself when
        // closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"))) {
            // Drops the action's built-in connections first; otherwise the plain copy would run as
            // well as the replacement.
            QObject::disconnect(copy, &QAction::triggered, nullptr, nullptr);
            QPlainTextEdit* const box = box_;
            // With the box as context, the connection ends if the box is destroyed first.
            QObject::connect(copy, &QAction::triggered, box, [box] { CopySelection(box); });
        }
        menu->popup(event->globalPos());
    }

    QPlainTextEdit* box_;
};

}  // namespace

void CopyWithRealCharacters(QPlainTextEdit* box) {
    auto* filter = new CopyFilter(box);
    box->installEventFilter(filter);
    box->viewport()->installEventFilter(filter);
}

QString SelectionWithRealCharacters(const QPlainTextEdit* box) {
    // Going through a fragment gives line feeds between paragraphs, where the cursor's
    // selectedText would give U+2029.
    const QString selection = QTextDocumentFragment(box->textCursor()).toPlainText();
    return QString::fromStdString(glyph::WithRealCharacters(selection.toStdString()));
}

}  // namespace walls::gui
