// The Form over real widgets and the status line of a handler, on the
// offscreen platform.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include <memory>
#include <stdexcept>
#include <string>

#include "calculation_stopped.h"
#include "status_line.h"
#include "widget_form.h"

namespace {

// A window such as the calculators have: boxes and labels inside a frame, an
// option pair, a report box, a list and a button.
struct SmallWindow {
    QWidget root;
    QGroupBox* frame = new QGroupBox(QStringLiteral("土质条件"), &root);
    QLineEdit* text1 = new QLineEdit(QStringLiteral("18"), frame);
    QLabel* label2 = new QLabel(QStringLiteral("容重γ="), frame);
    QPlainTextEdit* report = new QPlainTextEdit(QStringLiteral("计算书"), &root);
    QComboBox* editableList = new QComboBox(&root);
    QComboBox* fixedList = new QComboBox(&root);
    QRadioButton* option1 = new QRadioButton(QStringLiteral("人防地下室"), &root);
    QRadioButton* option2 = new QRadioButton(QStringLiteral("非人防地下室"), &root);
    QPushButton* command1 = new QPushButton(QStringLiteral("验     算"), &root);
    walls::gui::WidgetForm form{&root};

    SmallWindow() {
        frame->setObjectName(QStringLiteral("Frame2"));
        text1->setObjectName(QStringLiteral("Text1"));
        label2->setObjectName(QStringLiteral("Label2"));
        report->setObjectName(QStringLiteral("Text33"));
        editableList->setObjectName(QStringLiteral("cbohz"));
        editableList->setEditable(true);
        editableList->addItems({QStringLiteral(" 1"), QStringLiteral(" 2")});
        fixedList->setObjectName(QStringLiteral("cbofixed"));
        fixedList->addItems({QStringLiteral("汽车-10级"), QStringLiteral("汽车-15级")});
        option1->setObjectName(QStringLiteral("Option1"));
        option2->setObjectName(QStringLiteral("Option2"));
        option2->setChecked(true);
        command1->setObjectName(QStringLiteral("Command1"));

        frame->setGeometry(0, 0, 300, 60);
        text1->setGeometry(64, 16, 25, 18);
        label2->setGeometry(8, 16, 49, 17);
        report->setGeometry(0, 70, 300, 100);
        editableList->setGeometry(0, 180, 120, 22);
        fixedList->setGeometry(130, 180, 120, 22);
        option1->setGeometry(0, 210, 100, 17);
        option2->setGeometry(110, 210, 110, 17);
        command1->setGeometry(0, 240, 80, 30);
        root.resize(320, 280);
        root.show();
    }
};

}  // namespace

class GuiTests : public QObject {
    Q_OBJECT

private slots:
    void lineEditInAFrameReadsAndWritesUtf8();
    void plainTextEditTakesCrLfAsOneLineEnd();
    void labelCaption();
    void editableComboBoxEditText();
    void optionButtonSelection();
    void unknownNameFailsLoudly();
    void wrongKindFailsLoudly();
    void stopReasonStandsInStatusBarUntilNextRun();
    void boxesWrittenBeforeAStopKeepTheirTexts();
    void programmingErrorsAreNotSwallowed();
};

void GuiTests::lineEditInAFrameReadsAndWritesUtf8() {
    SmallWindow w;
    QCOMPARE(w.form.Text("Text1"), std::string("18"));

    w.form.SetText("Text1", "γ`=1,282.82 ");
    QCOMPARE(w.text1->text(), QStringLiteral("γ`=1,282.82 "));
    QCOMPARE(w.form.Text("Text1"), std::string("γ`=1,282.82 "));

    // What the engineer types is what the handler reads.
    w.text1->clear();
    QTest::keyClicks(w.text1, QStringLiteral("19.5"));
    QCOMPARE(w.form.Text("Text1"), std::string("19.5"));

    // A text longer than the box shows from its start, not its end.
    w.form.SetText("Text1", "1282.81591666667");
    QCOMPARE(w.text1->cursorPosition(), 0);
    QCOMPARE(w.form.Text("Text1"), std::string("1282.81591666667"));

    // A single blank, as the result boxes start, stays a single blank.
    w.form.SetText("Text1", " ");
    QCOMPARE(w.form.Text("Text1"), std::string(" "));
}

void GuiTests::plainTextEditTakesCrLfAsOneLineEnd() {
    SmallWindow w;
    QCOMPARE(w.form.Text("Text33"), std::string("计算书"));

    // A report joins its lines with CR LF, the last one included.
    w.form.SetText("Text33", "第一行\r\n\r\n  第三行 \uE010\r\n");
    QCOMPARE(w.report->blockCount(), 4);  // three lines and the empty one after the last line end
    QCOMPARE(w.report->document()->findBlockByNumber(0).text(), QStringLiteral("第一行"));
    QCOMPARE(w.report->document()->findBlockByNumber(1).text(), QString());
    QCOMPARE(w.report->document()->findBlockByNumber(2).text(), QStringLiteral("  第三行 \uE010"));
    QCOMPARE(w.report->document()->findBlockByNumber(3).text(), QString());
    // The box reads back with LF line ends only: no CR stays behind, no line doubles.
    QCOMPARE(w.form.Text("Text33"), std::string("第一行\n\n  第三行 \uE010\n"));

    // The whole text is replaced, not appended to.
    w.form.SetText("Text33", "x");
    QCOMPARE(w.form.Text("Text33"), std::string("x"));
    QCOMPARE(w.report->blockCount(), 1);
}

void GuiTests::labelCaption() {
    SmallWindow w;
    QCOMPARE(w.form.Text("Label2"), std::string("容重γ="));
    w.form.SetText("Label2", "受弯构件最小配筋率为0.25%");
    QCOMPARE(w.label2->text(), QStringLiteral("受弯构件最小配筋率为0.25%"));
    w.form.SetText("Label2", "");
    QCOMPARE(w.form.Text("Label2"), std::string());
}

void GuiTests::editableComboBoxEditText() {
    SmallWindow w;
    QCOMPARE(w.form.Text("cbohz"), std::string(" 1"));
    w.form.SetText("cbohz", "挂车-80");
    QCOMPARE(w.editableList->currentText(), QStringLiteral("挂车-80"));
    QCOMPARE(w.form.Text("cbohz"), std::string("挂车-80"));
    QCOMPARE(w.editableList->count(), 2);  // the edit text adds no item

    w.editableList->setCurrentIndex(1);
    QCOMPARE(w.form.Text("cbohz"), std::string(" 2"));
}

void GuiTests::optionButtonSelection() {
    SmallWindow w;
    QVERIFY(!w.form.IsSelected("Option1"));
    QVERIFY(w.form.IsSelected("Option2"));

    QTest::mouseClick(w.option1, Qt::LeftButton);
    QVERIFY(w.form.IsSelected("Option1"));
    QVERIFY(!w.form.IsSelected("Option2"));

    QTest::mouseClick(w.option2, Qt::LeftButton);
    QVERIFY(!w.form.IsSelected("Option1"));
    QVERIFY(w.form.IsSelected("Option2"));
}

void GuiTests::unknownNameFailsLoudly() {
    SmallWindow w;
    // "text1" is not "Text1": names are exact.
    for (const char* name : {"Text99", "text1", ""}) {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.form.Text(name));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.form.SetText(name, "1"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.form.IsSelected(name));
    }
    try {
        w.form.SetText("Text99", "1");
        QFAIL("an unknown name was accepted");
    } catch (const std::logic_error& e) {
        QVERIFY2(std::string(e.what()).find("Text99") != std::string::npos, e.what());
    }
    QCOMPARE(w.text1->text(), QStringLiteral("18"));
}

void GuiTests::wrongKindFailsLoudly() {
    SmallWindow w;
    // Elements without a text of their own, and lists whose text cannot be
    // set, are not read or written as texts.
    for (const char* name : {"Option1", "Command1", "Frame2", "cbofixed"}) {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.form.Text(name));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.form.SetText(name, "1"));
    }
    QCOMPARE(w.option1->text(), QStringLiteral("人防地下室"));
    QCOMPARE(w.command1->text(), QStringLiteral("验     算"));
    QCOMPARE(w.fixedList->currentText(), QStringLiteral("汽车-10级"));

    // Only buttons that can be selected have a selection.
    for (const char* name : {"Text1", "Label2", "Text33", "Command1", "cbohz"}) {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, w.form.IsSelected(name));
    }
    try {
        (void)w.form.IsSelected("Command1");
        QFAIL("a push button was taken for an option button");
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        QVERIFY2(what.find("Command1") != std::string::npos && what.find("QPushButton") != std::string::npos,
                 e.what());
    }
}

void GuiTests::stopReasonStandsInStatusBarUntilNextRun() {
    QMainWindow window;
    window.show();
    QStatusBar* status = window.statusBar();

    int runs = 0;
    walls::gui::RunHandler(&window, [&] {
        ++runs;
        throw walls::CalculationStopped("层高L2为0，无法计算线刚度");
    });
    QCOMPARE(runs, 1);
    QCOMPARE(status->currentMessage(), QStringLiteral("层高L2为0，无法计算线刚度"));

    // It stays: nothing times it out.
    QTest::qWait(50);
    QCOMPARE(status->currentMessage(), QStringLiteral("层高L2为0，无法计算线刚度"));

    // The next command clears it before it runs, whatever it then does.
    QString seenDuringRun = QStringLiteral("not run");
    walls::gui::RunHandler(&window, [&] {
        ++runs;
        seenDuringRun = status->currentMessage();
    });
    QCOMPARE(runs, 2);
    QCOMPARE(seenDuringRun, QString());
    QCOMPARE(status->currentMessage(), QString());

    // A second stop shows its own reason, not the earlier one.
    walls::gui::RunHandler(&window, [] { throw walls::CalculationStopped("混凝土强度等级C不是数字"); });
    walls::gui::RunHandler(&window, [] { throw walls::CalculationStopped("钢筋间距为0"); });
    QCOMPARE(status->currentMessage(), QStringLiteral("钢筋间距为0"));
}

void GuiTests::boxesWrittenBeforeAStopKeepTheirTexts() {
    QMainWindow window;
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    auto* text12 = new QLineEdit(QStringLiteral(" "), central);
    text12->setObjectName(QStringLiteral("Text12"));
    auto* text18 = new QLineEdit(QStringLiteral(" "), central);
    text18->setObjectName(QStringLiteral("Text18"));
    text18->move(0, 30);
    window.show();

    walls::gui::WidgetForm form(&window);
    walls::gui::RunHandler(&window, [&] {
        form.SetText("Text12", "9700");
        walls::CheckedStrictNumber("C30", "混凝土强度等级不是数字");
        form.SetText("Text18", "1282.81591666667");
    });
    QCOMPARE(text12->text(), QStringLiteral("9700"));
    QCOMPARE(text18->text(), QStringLiteral(" "));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("混凝土强度等级不是数字"));
}

void GuiTests::programmingErrorsAreNotSwallowed() {
    // An unknown element name is a fault of the program, not a stop of the
    // calculation: it must not pass for one in the status bar.
    QMainWindow window;
    walls::gui::WidgetForm form(&window);
    QVERIFY_THROWS_EXCEPTION(std::logic_error,
                             walls::gui::RunHandler(&window, [&] { form.SetText("Text99", "1"); }));
    QCOMPARE(window.statusBar()->currentMessage(), QString());
}

QTEST_MAIN(GuiTests)
#include "gui_tests.moc"
