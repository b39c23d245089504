#include "common/gui/report_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVariant>

namespace walls::gui {

namespace {

// Whether the document's blocks are the lines of the text, one block a line
// as setPlainText makes them; a text with line ends other than LF and CR LF
// (a lone CR, U+2028, U+2029) or a frame mark never counts as shown.
bool ShowsTheLines(const QTextDocument& document, const QString& text) {
    QTextBlock block = document.firstBlock();
    qsizetype start = 0;
    for (;;) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        const bool last = end < 0;
        if (last) end = text.size();
        qsizetype lineEnd = end;
        if (!last && lineEnd > start && text.at(lineEnd - 1) == QLatin1Char('\r')) --lineEnd;
        const QStringView line = QStringView(text).sliced(start, lineEnd - start);
        for (QChar c : line) {
            const char16_t u = c.unicode();
            if (u == u'\r' || u == u'\u2028' || u == u'\u2029' || u == u'\uFDD0' || u == u'\uFDD1') return false;
        }
        if (!block.isValid() || block.text() != line) return false;
        block = block.next();
        if (last) return !block.isValid();
        start = end + 1;
    }
}

}  // namespace

// The box's property that holds whether it stands as the last write left it.
constexpr char kAsWritten[] = "wallsReportAsWritten";

void SetReportBoxText(QPlainTextEdit* box, const QString& text) {
    QTextDocument* const document = box->document();
    if (box->property(kAsWritten).toBool() && !document->isModified() && !document->isUndoAvailable() &&
        !document->isRedoAvailable() && ShowsTheLines(*document, text)) {
        return;
    }
    if (!box->property(kAsWritten).isValid()) {
        // Whatever the engineer does in the box after a write (typing,
        // moving the cursor, scrolling) ends its standing as written.
        const auto touched = [box] { box->setProperty(kAsWritten, false); };
        QObject::connect(box, &QPlainTextEdit::cursorPositionChanged, box, touched);
        QObject::connect(box, &QPlainTextEdit::selectionChanged, box, touched);
        QObject::connect(box->horizontalScrollBar(), &QScrollBar::valueChanged, box, touched);
        QObject::connect(box->verticalScrollBar(), &QScrollBar::valueChanged, box, touched);
    }
    box->setPlainText(text);
    box->setProperty(kAsWritten, true);
}

}  // namespace walls::gui
