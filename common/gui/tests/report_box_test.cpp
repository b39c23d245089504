// A report written into a report box leaves the box as setPlainText leaves
// it: the same lines, pixels, scroll bars, cursor and history, whichever
// lines change and however the box stood before; a report the box shows
// already is not laid out again.

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

#include <functional>

#include "common/gui/report_box.h"

using walls::gui::SetReportBoxText;

namespace {

// A report box as the windows have them: no wrapping, both scroll bars.
struct Boxes {
    QWidget root;
    QPlainTextEdit* written = new QPlainTextEdit(&root);
    QPlainTextEdit* whole = new QPlainTextEdit(&root);

    Boxes() {
        for (QPlainTextEdit* box : {written, whole}) {
            box->setLineWrapMode(QPlainTextEdit::NoWrap);
            box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            box->resize(220, 120);
            // Neither draws a text cursor, so that their pixels compare.
            box->setFocusPolicy(Qt::NoFocus);
        }
        // The two boxes stand one above the other, so neither covers the other: 120 pixels of
        // height and a gap of 10, ending at 250 within the root's 260.
        whole->move(0, 130);
        root.resize(230, 260);
        // Scroll bar ranges and visible lines depend on the size the boxes really get, so the
        // window is shown and its pending events are handled before a test writes text.
        root.show();
        QApplication::processEvents();
    }

    // Both boxes stand as the earlier text left them.
    void Start(const QString& earlier) {
        written->setPlainText(earlier);
        whole->setPlainText(earlier);
        QApplication::processEvents();
    }

    // The box under test goes through SetReportBoxText and its twin through setPlainText, which
    // serves as the reference. Events are handled afterwards so that delayed layout or scroll bar
    // updates are in place before the two are compared.
    void Write(const QString& text) {
        SetReportBoxText(written, text);
        whole->setPlainText(text);
        QApplication::processEvents();
    }
};

// Line numbers in the text count from 1 but changedLine counts from 0, so Report(30, changed, 4)
// replaces the line that would read 第5行 As=1028 mm². The default of -1 matches no line. Every line
// ends with CR LF, the last one too, so the box holds one empty block more than `lines`.
QString Report(int lines, const QString& changed = {}, int changedLine = -1) {
    QString text;
    for (int i = 0; i < lines; ++i) {
        text += i == changedLine ? changed : QStringLiteral("第%1行 As=%2 mm²").arg(i + 1).arg(1000 + 7 * i);
        text += QStringLiteral("\r\n");
    }
    return text;
}

// A failing QCOMPARE returns from this helper only: the test is marked as failed, but its caller
// goes on with the next statement.
void CompareBoxes(const Boxes& b) {
    QPlainTextEdit* x = b.written;
    QPlainTextEdit* y = b.whole;
    // Equal block counts come first, because the walk below ends with the first box's blocks and
    // takes for granted that the second has as many.
    QCOMPARE(x->blockCount(), y->blockCount());
    for (QTextBlock i = x->document()->firstBlock(), j = y->document()->firstBlock(); i.isValid();
         i = i.next(), j = j.next()) {
        // The blocks are compared one by one because toPlainText gives a newline both for a
        // block's end and for a line separator inside a block; the full text alone could not tell
        // the two apart.
        QCOMPARE(i.text(), j.text());
    }
    QCOMPARE(x->toPlainText(), y->toPlainText());
    QCOMPARE(x->textCursor().position(), y->textCursor().position());
    QCOMPARE(x->textCursor().hasSelection(), y->textCursor().hasSelection());
    QCOMPARE(x->horizontalScrollBar()->maximum(), y->horizontalScrollBar()->maximum());
    QCOMPARE(x->horizontalScrollBar()->value(), y->horizontalScrollBar()->value());
    QCOMPARE(x->verticalScrollBar()->maximum(), y->verticalScrollBar()->maximum());
    QCOMPARE(x->verticalScrollBar()->value(), y->verticalScrollBar()->value());
    QCOMPARE(x->document()->isUndoAvailable(), y->document()->isUndoAvailable());
    QCOMPARE(x->document()->isModified(), y->document()->isModified());
    // The picture takes in the scroll bars as well, and catches stale pixels or a wrong scroll
    // offset that the values above would not show.
    QCOMPARE(x->grab().toImage(), y->grab().toImage());
}

}  // namespace

class ReportBoxTest : public QObject {
    Q_OBJECT

private slots:
    void changedLinesAsSetPlainText_data();
    void changedLinesAsSetPlainText();
    void cursorScrollAndHistoryAsSetPlainText();
    void theSameTextChangesNothing();
    void theSameTextAfterTheEngineerLookedIsWrittenAnew();
};

void ReportBoxTest::changedLinesAsSetPlainText_data() {
    QTest::addColumn<QString>("earlier");
    QTest::addColumn<QString>("text");
    const QString wide = QStringLiteral("一条很长很长的行，比方框宽得多：Mk=0.8*Q*L²/15=107.21kN.m，σsk=226.5N/mm²");
    QTest::newRow("one number changes") << Report(30) << Report(30, QStringLiteral("第5行 As=1283 mm²"), 4);
    QTest::newRow("the widest line narrows") << Report(30, wide, 12) << Report(30);
    QTest::newRow("a line widens") << Report(30) << Report(30, wide, 29);
    // mid(12) cuts inside the first line and leaves its "mm²" as a line of its own after the new
    // heading. With the "x" in place of the empty last block, the new text has 10 blocks against 9
    // before.
    QTest::newRow("first and last lines")
        << Report(8) << QStringLiteral("计 算 书\r\n") + Report(8).mid(12) + QStringLiteral("x");
    QTest::newRow("fewer lines") << Report(30) << Report(12);
    QTest::newRow("more lines") << Report(12) << Report(30);
    QTest::newRow("an empty line filled") << QStringLiteral("a\r\n\r\nc\r\n") << QStringLiteral("a\r\nb\r\nc\r\n");
    QTest::newRow("LF line ends") << QStringLiteral("a\nb\nc") << QStringLiteral("a\nB\nc");
    // A lone CR ends a block just as CR LF does, so both texts have three blocks.
    QTest::newRow("a lone CR") << QStringLiteral("a\r\nb\r\nc") << QStringLiteral("a\rb\r\nc");
    // U+2028 breaks the line on screen but stays inside its block, so the block count remains
    // three while the middle block becomes taller.
    QTest::newRow("a line separator") << QStringLiteral("a\r\nb\r\nc") << QStringLiteral("a\r\nb\u2028d\r\nc");
    QTest::newRow("private-use characters") << Report(3) << QStringLiteral("\uE001 14@120\r\nm\uE011\r\n\uE030\r\n");
}

void ReportBoxTest::changedLinesAsSetPlainText() {
    QFETCH(QString, earlier);
    QFETCH(QString, text);
    Boxes b;
    b.Start(earlier);
    b.Write(text);
    CompareBoxes(b);
}

void ReportBoxTest::cursorScrollAndHistoryAsSetPlainText() {
    const QString report = Report(40, QStringLiteral("一条很长很长的行，比方框宽得多，滚动条因它而有"), 20);
    // The first pass writes the very text the box was given before the typing, so equality with
    // the last written text must not be enough to skip the write. The second pass also changes one
    // line.
    for (const QString& text : {report, Report(40, QStringLiteral("第21行"), 20)}) {
        Boxes b;
        b.Start(report);
        // The engineer scrolls to the end, selects a word and types over it.
        for (QPlainTextEdit* box : {b.written, b.whole}) {
            box->moveCursor(QTextCursor::End);
            box->moveCursor(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
            QTest::keyClicks(box, QStringLiteral("x"));
            box->horizontalScrollBar()->setValue(box->horizontalScrollBar()->maximum());
            // These two checks make sure the typing reached the document; otherwise the comparison
            // of undo and modified states below would prove nothing.
            QVERIFY(box->document()->isUndoAvailable());
            QVERIFY(box->document()->isModified());
        }
        QVERIFY(b.written->verticalScrollBar()->value() > 0);
        b.Write(text);
        CompareBoxes(b);
        // The expected end state is also checked outright, so that two boxes agreeing on a wrong
        // state would not pass.
        QCOMPARE(b.written->textCursor().position(), 0);
        QVERIFY(!b.written->document()->isUndoAvailable());
        QCOMPARE(b.written->toPlainText(), QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void ReportBoxTest::theSameTextChangesNothing() {
    // Written twice with nothing between: the second write leaves the
    // document alone.
    Boxes b;
    const QString report = Report(30, QStringLiteral("一条很长很长的行，比方框宽得多，滚动条因它而有"), 12);
    b.Write(report);
    // The spies are attached after the first write, so they count signals of the second one only.
    QSignalSpy changes(b.written, &QPlainTextEdit::textChanged);
    QSignalSpy layoutChanges(b.written->document(), &QTextDocument::contentsChange);
    // The reference box is filled anew here all the same, so the comparison below shows that
    // skipping the write ends in the same state as doing it.
    b.Write(report);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(layoutChanges.count(), 0);
    CompareBoxes(b);
    // One changed line writes the box anew.
    b.Write(Report(30));
    QVERIFY(changes.count() > 0);
    CompareBoxes(b);
}

void ReportBoxTest::theSameTextAfterTheEngineerLookedIsWrittenAnew() {
    const QString report = Report(30, QStringLiteral("一条很长很长的行，比方框宽得多，滚动条因它而有"), 12);
    // Scrolling down lays out the wide line, which widens the horizontal
    // scroll bar's range until the next write.
    const auto scroll = [](QPlainTextEdit* box) { box->verticalScrollBar()->setValue(10); };
    const auto scrollRight = [](QPlainTextEdit* box) { box->horizontalScrollBar()->setValue(20); };
    const auto select = [](QPlainTextEdit* box) {
        box->moveCursor(QTextCursor::End);
        box->moveCursor(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
    };
    // Each lambda has a type of its own; std::function gives the list one element type. None of
    // the three edits the text: they change only the view or the cursor, and even that has to make
    // the next write a full one.
    for (const auto& look :
         {std::function<void(QPlainTextEdit*)>(scroll), std::function<void(QPlainTextEdit*)>(scrollRight),
          std::function<void(QPlainTextEdit*)>(select)}) {
        Boxes b;
        b.Write(report);
        for (QPlainTextEdit* box : {b.written, b.whole}) look(box);
        QApplication::processEvents();
        b.Write(report);
        CompareBoxes(b);
        QCOMPARE(b.written->textCursor().position(), 0);
        QVERIFY(!b.written->textCursor().hasSelection());
    }
}

QTEST_MAIN(ReportBoxTest)
#include "report_box_test.moc"
