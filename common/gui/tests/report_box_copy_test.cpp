// Copying from a report box on the offscreen platform: the copy keys and the
// context menu's copy put the selection on the clipboard as plain text with
// the private-use characters as real characters.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include <memory>

#include "common/gui/report_box_copy.h"
#include "common/gui/testing/window_test_support.h"

namespace {

using walls::gui::testing::ChooseFromContextMenu;

// Two report lines with private-use characters, as a report box holds them.
const QString kReport = QStringLiteral(
    "          受压区高度x\uE020＝ho-(ho\uE010-2*γo*M/α\uE020/fc/b)\uE030 =32.04mm\r\n"
    "          实配筋为\uE00116@100钢筋面积As=2010.618mm\uE010\r\n");

// The same lines as another program gets them.
const QString kCopied = QStringLiteral(
    "          受压区高度x₁＝ho-(ho²-2*γo*M/α₁/fc/b)^(1/2) =32.04mm\n"
    "          实配筋为Φ16@100钢筋面积As=2010.618mm²\n");

}  // namespace

class ReportBoxCopyTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyKeysPutTheRealCharacters_data();
    void copyKeysPutTheRealCharacters();
    void partOfALine();
    void contextMenuCopy();
    void nothingSelectedLeavesTheClipboard();
    void theBoxStaysEditable();

private:
    void SelectAll() {
        QTextCursor cursor = box_->textCursor();
        cursor.select(QTextCursor::Document);
        box_->setTextCursor(cursor);
    }

    std::unique_ptr<QPlainTextEdit> box_;
};

void ReportBoxCopyTest::init() {
    box_ = std::make_unique<QPlainTextEdit>();
    box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    box_->setPlainText(kReport);
    walls::gui::CopyWithRealCharacters(box_.get());
    box_->show();
    QVERIFY(QTest::qWaitForWindowExposed(box_.get()));
    box_->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("before"));
}

void ReportBoxCopyTest::cleanup() { box_.reset(); }

void ReportBoxCopyTest::copyKeysPutTheRealCharacters_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier);
}

void ReportBoxCopyTest::copyKeysPutTheRealCharacters() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    SelectAll();
    QTest::keyClick(box_.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::clipboard()->text(), kCopied);
    // Plain text only: no rich text that would carry the characters along.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr);
    QVERIFY(!data->hasHtml());
    // The box itself keeps its characters.
    QCOMPARE(box_->toPlainText(), QString(kReport).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void ReportBoxCopyTest::partOfALine() {
    // From "ho-(" to the end of the first line, by the keyboard.
    QTextCursor cursor = box_->textCursor();
    cursor.setPosition(int(kReport.indexOf(QStringLiteral("(ho"))));
    box_->setTextCursor(cursor);
    QTest::keyClick(box_.get(), Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(box_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("(ho²-2*γo*M/α₁/fc/b)^(1/2) =32.04mm"));
}

void ReportBoxCopyTest::contextMenuCopy() {
    SelectAll();
    QVERIFY(ChooseFromContextMenu(box_.get(), QStringLiteral("edit-copy")));
    QCOMPARE(QApplication::clipboard()->text(), kCopied);
}

void ReportBoxCopyTest::nothingSelectedLeavesTheClipboard() {
    QVERIFY(!box_->textCursor().hasSelection());
    QTest::keyClick(box_.get(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
}

void ReportBoxCopyTest::theBoxStaysEditable() {
    box_->moveCursor(QTextCursor::End);
    QTest::keyClicks(box_.get(), QStringLiteral("ok"));
    QVERIFY(box_->toPlainText().endsWith(QStringLiteral("\nok")));
    // Select all and paste still work as the box's own.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(box_.get(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box_.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box_->toPlainText(), QStringLiteral("pasted"));
}

QTEST_MAIN(ReportBoxCopyTest)
#include "report_box_copy_test.moc"
