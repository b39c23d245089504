#pragma once
// Writing a report into a report box (a QPlainTextEdit). A press that runs
// again on the same texts writes the report the box already shows; laying
// out the whole document anew for it is most of such a press's time in the
// window.

#include <QString>

class QPlainTextEdit;

namespace walls::gui {

// Leaves the box as box->setPlainText(text) leaves it: the lines of the text,
// the cursor at the start without a selection, scrolled to the top left, no
// undo history, not modified. When the box shows exactly these lines and
// nobody has touched it since the last write (no edit, no cursor move, no
// scrolling), setPlainText would leave it as it stands, so it is left so.
void SetReportBoxText(QPlainTextEdit* box, const QString& text);

}  // namespace walls::gui
