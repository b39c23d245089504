#pragma once
// Copying from a report box: the selected text goes to the clipboard as plain
// text with the private-use characters as their real characters (common/
// real_characters.h), so that a report pasted into another program reads
// right there without the report font.

#include <QString>

class QPlainTextEdit;

namespace walls::gui {

// Makes the copy keys (Ctrl+C and the platform's others) and the context
// menu's copy of the box put the selection on the clipboard so. The box keeps
// everything else of its own behaviour; call once per box.
void CopyWithRealCharacters(QPlainTextEdit* box);

// The box's selection as the clipboard gets it: plain text, line ends as LF,
// the private-use characters replaced.
QString SelectionWithRealCharacters(const QPlainTextEdit* box);

}  // namespace walls::gui
