// The Form over real widgets and the status line of a handler, on the
// offscreen platform.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QWidget>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/calculation_stopped.h"
#include "common/gui/qt_translation.h"
#include "common/gui/status_line.h"
#include "common/gui/testing/window_test_support.h"
#include "common/gui/widget_form.h"
#include "common/gui/window_parts.h"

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

public:
    // The windows open on the screens of a desktop.
    static void initMain() { walls::gui::UseDesktopOffscreenScreens(); }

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
    void boxesAStopDidNotWriteAreGreyedUntilTheNextPress();
    void greyedTextIsDrawnGrey();
    void aNoticeStandsAfterAPressThatReturns();
    void reportCommandsKeepTheLastPressMessage();
    void leavingAMenuKeepsTheMessage();
    void fixedWindowOpensWholeWhereTheScreenHasRoom();
    void fixedWindowLargerThanTheScreenScrolls();
    void qtTextsInChineseWhereTheTranslationIsInstalled();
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
        QVERIFY2(what.find("Command1") != std::string::npos && what.find("QPushButton") != std::string::npos, e.what());
    }
}

void GuiTests::stopReasonStandsInStatusBarUntilNextRun() {
    QMainWindow window;
    window.show();
    QStatusBar* status = window.statusBar();

    int runs = 0;
    walls::gui::RunHandler(&window, {}, [&](walls::Form&) {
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
    walls::gui::RunHandler(&window, {}, [&](walls::Form&) {
        ++runs;
        seenDuringRun = status->currentMessage();
    });
    QCOMPARE(runs, 2);
    QCOMPARE(seenDuringRun, QString());
    QCOMPARE(status->currentMessage(), QString());

    // A second stop shows its own reason, not the earlier one.
    walls::gui::RunHandler(&window, {},
                           [](walls::Form&) { throw walls::CalculationStopped("混凝土强度等级C不是数字"); });
    walls::gui::RunHandler(&window, {}, [](walls::Form&) { throw walls::CalculationStopped("钢筋间距为0"); });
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

    walls::gui::RunHandler(&window, {}, [](walls::Form& form) {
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
    QVERIFY_THROWS_EXCEPTION(
        std::logic_error, walls::gui::RunHandler(&window, {}, [](walls::Form& form) { form.SetText("Text99", "1"); }));
    QCOMPARE(window.statusBar()->currentMessage(), QString());
}

namespace {

// A window with result boxes of each kind: two line edits, a label, a report
// box, and a line edit that starts disabled.
struct ResultWindow {
    QMainWindow window;
    QWidget* central = new QWidget(&window);
    QLineEdit* text18 = new QLineEdit(QStringLiteral(" "), central);
    QLineEdit* text19 = new QLineEdit(QStringLiteral(" "), central);
    QLabel* label26 = new QLabel(QStringLiteral("受弯构件最小配筋率为0.2%"), central);
    QPlainTextEdit* text33 = new QPlainTextEdit(QStringLiteral("计算书"), central);
    QLineEdit* text37 = new QLineEdit(QStringLiteral(" "), central);
    const walls::gui::ResultBoxes boxes{"Text18", "Text19", "Label26", "Text33", "Text37"};

    ResultWindow() {
        window.setCentralWidget(central);
        text18->setObjectName(QStringLiteral("Text18"));
        text19->setObjectName(QStringLiteral("Text19"));
        label26->setObjectName(QStringLiteral("Label26"));
        text33->setObjectName(QStringLiteral("Text33"));
        text37->setObjectName(QStringLiteral("Text37"));
        text18->setGeometry(0, 0, 120, 20);
        text19->setGeometry(0, 25, 120, 20);
        label26->setGeometry(0, 50, 200, 20);
        text33->setGeometry(0, 75, 300, 100);
        text37->setGeometry(0, 180, 120, 20);
        text37->setEnabled(false);
        window.resize(320, 240);
        window.show();
    }

    // A press that writes every box and runs to its end.
    void GoodPress() {
        walls::gui::RunHandler(&window, boxes, [](walls::Form& form) {
            form.SetText("Text18", "1282.8");
            form.SetText("Text19", "0.43");
            form.SetText("Label26", "受弯构件最小配筋率为0.2%");
            form.SetText("Text37", "1,530");
            form.SetText("Text33", "计算书\r\n");
        });
    }
    // A press that writes Text18 and stops.
    void StoppedPress() {
        walls::gui::RunHandler(&window, boxes, [](walls::Form& form) {
            form.SetText("Text18", "1500");
            throw walls::CalculationStopped("钢筋间距为0");
        });
    }
};

// The colour of the box's text in one colour group.
QColor ColourIn(const QWidget* box, QPalette::ColorGroup group) {
    return box->palette().color(group, qobject_cast<const QLabel*>(box) ? QPalette::WindowText : QPalette::Text);
}

using walls::gui::testing::BlackTextPixels;
using walls::gui::testing::GreyedTextPixels;
using walls::gui::testing::kGreyedText;
using walls::gui::testing::TextColour;

}  // namespace

void GuiTests::boxesAStopDidNotWriteAreGreyedUntilTheNextPress() {
    ResultWindow w;
    const QColor normal = TextColour(w.text19);
    const QColor normalLabel = TextColour(w.label26);
    const QColor disabled = ColourIn(w.text37, QPalette::Disabled);
    QVERIFY(normal != kGreyedText);
    QVERIFY(normalLabel != kGreyedText);
    w.GoodPress();

    w.StoppedPress();
    QCOMPARE(w.window.statusBar()->currentMessage(), QStringLiteral("钢筋间距为0"));
    // Written before the stop: new text, normal look.
    QCOMPARE(w.text18->text(), QStringLiteral("1500"));
    QCOMPARE(TextColour(w.text18), normal);
    // Not written: the earlier press's text, greyed, active or not.
    QCOMPARE(w.text19->text(), QStringLiteral("0.43"));
    QCOMPARE(w.text33->toPlainText(), QStringLiteral("计算书\n"));
    QCOMPARE(w.label26->text(), QStringLiteral("受弯构件最小配筋率为0.2%"));
    for (QWidget* box : std::initializer_list<QWidget*>{w.text19, w.label26, w.text33, w.text37}) {
        QCOMPARE(ColourIn(box, QPalette::Active), kGreyedText);
        QCOMPARE(ColourIn(box, QPalette::Inactive), kGreyedText);
    }
    // A disabled box keeps the look of a disabled box; enabled, it shows greyed.
    QCOMPARE(ColourIn(w.text37, QPalette::Disabled), disabled);
    w.text37->setEnabled(true);
    QCOMPARE(TextColour(w.text37), kGreyedText);

    // A second stop greys by what it wrote itself, not by the first.
    walls::gui::RunHandler(&w.window, w.boxes, [](walls::Form& form) {
        form.SetText("Text19", "0.51");
        throw walls::CalculationStopped("截面有效高度为0");
    });
    QCOMPARE(TextColour(w.text18), kGreyedText);
    QCOMPARE(TextColour(w.text19), normal);
    QCOMPARE(w.window.statusBar()->currentMessage(), QStringLiteral("截面有效高度为0"));

    // The next press that runs to its end shows everything as before.
    w.GoodPress();
    QCOMPARE(w.window.statusBar()->currentMessage(), QString());
    for (QWidget* box : std::initializer_list<QWidget*>{w.text18, w.text19, w.text33, w.text37}) {
        QCOMPARE(TextColour(box), normal);
    }
    QCOMPARE(TextColour(w.label26), normalLabel);
    w.text37->setEnabled(false);
    QCOMPARE(ColourIn(w.text37, QPalette::Disabled), disabled);

    // Even a press that writes nothing and returns restores the look.
    w.StoppedPress();
    walls::gui::RunHandler(&w.window, w.boxes, [](walls::Form&) {});
    QCOMPARE(TextColour(w.text19), normal);

    // A name the window lacks is a fault of the program, found on any press.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, walls::gui::RunHandler(&w.window, {"Text99"}, [](walls::Form&) {}));
}

void GuiTests::greyedTextIsDrawnGrey() {
    // What the engineer sees: the box's text drawn in grey, no longer black.
    ResultWindow w;
    w.text19->setText(QStringLiteral("8888888888"));
    w.text33->setPlainText(QStringLiteral("计算书\n8888888888"));
    QVERIFY(BlackTextPixels(w.text19) > 20);
    QVERIFY(BlackTextPixels(w.text33) > 20);
    w.StoppedPress();
    QCOMPARE(BlackTextPixels(w.text19), 0);
    QVERIFY(GreyedTextPixels(w.text19) > 20);
    QCOMPARE(BlackTextPixels(w.text33), 0);
    QVERIFY(GreyedTextPixels(w.text33) > 20);
}

void GuiTests::aNoticeStandsAfterAPressThatReturns() {
    ResultWindow w;
    walls::gui::RunHandler(&w.window, w.boxes, [](walls::Form& form) {
        form.SetText("Text18", "1282.8");
        form.Notify("截面超筋");
        form.Notify("抗滑移、抗倾覆验算不满足");
    });
    // The last notice stands; a notice greys nothing.
    QCOMPARE(w.window.statusBar()->currentMessage(), QStringLiteral("抗滑移、抗倾覆验算不满足"));
    QVERIFY(TextColour(w.text19) != kGreyedText);

    // The next press clears it, and shows its own when it leaves one.
    w.GoodPress();
    QCOMPARE(w.window.statusBar()->currentMessage(), QString());
    // A stop's reason goes before a notice left earlier in the same press.
    walls::gui::RunHandler(&w.window, w.boxes, [](walls::Form& form) {
        form.Notify("截面超筋");
        throw walls::CalculationStopped("钢筋间距为0");
    });
    QCOMPARE(w.window.statusBar()->currentMessage(), QStringLiteral("钢筋间距为0"));
}

void GuiTests::reportCommandsKeepTheLastPressMessage() {
    ResultWindow w;
    QStatusBar* status = w.window.statusBar();
    // Before any press: a failure stands alone, and the next report command
    // that goes well clears it.
    walls::gui::RunReportCommand(&w.window,
                                 [](walls::Form&) { throw walls::CalculationStopped("无法写入计算书文件"); });
    QCOMPARE(status->currentMessage(), QStringLiteral("无法写入计算书文件"));
    walls::gui::RunReportCommand(&w.window, [](walls::Form&) {});
    QCOMPARE(status->currentMessage(), QString());

    w.GoodPress();
    w.StoppedPress();
    // A report command that goes well leaves the reason and the greying.
    QString seenDuringRun;
    walls::gui::RunReportCommand(&w.window, [&](walls::Form& form) {
        seenDuringRun = status->currentMessage();
        QCOMPARE(form.Text("Text19"), std::string("0.43"));
    });
    QCOMPARE(seenDuringRun, QStringLiteral("钢筋间距为0"));
    QCOMPARE(status->currentMessage(), QStringLiteral("钢筋间距为0"));
    QCOMPARE(TextColour(w.text19), kGreyedText);

    // One that fails or leaves a notice says so after the reason.
    walls::gui::RunReportCommand(
        &w.window, [](walls::Form&) { throw walls::CalculationStopped("尚无完整的计算结果，计算书未保存"); });
    QCOMPARE(status->currentMessage(), QStringLiteral("钢筋间距为0；尚无完整的计算结果，计算书未保存"));
    QCOMPARE(TextColour(w.text19), kGreyedText);
    walls::gui::RunReportCommand(&w.window, [](walls::Form& form) { form.Notify("计算书已交给LibreOffice Writer"); });
    QCOMPARE(status->currentMessage(), QStringLiteral("钢筋间距为0；计算书已交给LibreOffice Writer"));
    // The next report command shows its own outcome, not the earlier one's.
    walls::gui::RunReportCommand(&w.window, [](walls::Form&) {});
    QCOMPARE(status->currentMessage(), QStringLiteral("钢筋间距为0"));

    // The next press clears all of it.
    w.GoodPress();
    QCOMPARE(status->currentMessage(), QString());
    QVERIFY(TextColour(w.text19) != kGreyedText);
    walls::gui::RunReportCommand(&w.window, [](walls::Form&) {});
    QCOMPARE(status->currentMessage(), QString());
}

void GuiTests::leavingAMenuKeepsTheMessage() {
    ResultWindow w;
    QMenu* menu = w.window.menuBar()->addMenu(QStringLiteral("文件"));
    QAction* save = menu->addAction(QStringLiteral("保存"));
    save->setStatusTip(QStringLiteral("保存计算书"));
    w.StoppedPress();

    // A menu shows an item's status tip while the pointer is on it and sends
    // an empty one when it goes: the reason comes back.
    QStatusTipEvent tip(QStringLiteral("保存计算书"));
    QApplication::sendEvent(&w.window, &tip);
    QStatusTipEvent gone{QString()};
    QApplication::sendEvent(&w.window, &gone);
    QCOMPARE(w.window.statusBar()->currentMessage(), QStringLiteral("钢筋间距为0"));

    // Through a real menu opened and left.
    menu->popup(w.window.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseMove(menu, menu->actionGeometry(save).center());
    menu->setActiveAction(save);
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(w.window.statusBar()->currentMessage(), QStringLiteral("钢筋间距为0"));
}

namespace {

using walls::gui::testing::CheckClientAreaScrolls;
using walls::gui::testing::CheckEveryElementInView;
using walls::gui::testing::OpenOnScreen;

// A main window whose client area of the given size has a box in its far
// corner, set up as a window of fixed size.
struct FixedWindow : QMainWindow {
    explicit FixedWindow(QSize client) {
        auto* area = new QWidget;
        area->setObjectName(QStringLiteral("centralwidget"));
        farBox = new QLineEdit(area);
        farBox->setObjectName(QStringLiteral("Text1"));
        farBox->setGeometry(client.width() - 60, client.height() - 30, 50, 20);
        setCentralWidget(area);
        menuBar()->addMenu(QStringLiteral("文件"));
        walls::gui::FitWindowToClientArea(this, client, walls::gui::WindowSizing::kFixed);
    }
    QLineEdit* farBox;
};
struct FixedWindowOfDesignSize : FixedWindow {
    FixedWindowOfDesignSize() : FixedWindow(QSize(579, 272)) {}
};
struct FixedWindowLargerThanTheScreen : FixedWindow {
    FixedWindowLargerThanTheScreen() : FixedWindow(QSize(1500, 900)) {}
};

}  // namespace

void GuiTests::fixedWindowOpensWholeWhereTheScreenHasRoom() {
    const auto window = OpenOnScreen<FixedWindowOfDesignSize>(walls::gui::kDesktopScreen);
    CheckEveryElementInView(window.get());
    if (QTest::currentTestFailed()) return;
    QCOMPARE(walls::gui::ClientArea(window.get())->size(), QSize(579, 272));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->height(), 272 + window->menuBar()->height() + window->statusBar()->height());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void GuiTests::fixedWindowLargerThanTheScreenScrolls() {
    // 1500 x 900 on a screen of 960 x 540.
    const auto window = OpenOnScreen<FixedWindowLargerThanTheScreen>(walls::gui::kDoubleScaledDesktopScreen);
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->width() < 1500);
    CheckClientAreaScrolls(window.get(), window->farBox);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(window->farBox->geometry(), QRect(1440, 870, 50, 20));
}

void GuiTests::qtTextsInChineseWhereTheTranslationIsInstalled() {
    // Without the translation in the folder: nothing is installed and Qt's
    // texts stay English.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QVERIFY(!walls::gui::InstallQtTranslation(empty.path()));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    // The setup installs Qt's translations: the dialogs' buttons and the
    // boxes' context menus read in Chinese.
    QVERIFY(walls::gui::InstallQtTranslation());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QStringLiteral("复制(&C)"));
}

QTEST_MAIN(GuiTests)
#include "gui_tests.moc"
