// Morvane's window as the engineer uses it, on the offscreen platform: the
// design at start, the window that opens with its whole layout, the tab
// order, the four commands pressed through the real widgets, and the
// hand-over of the report to a stand-in Writer.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "basement_wall/basement_wall_check.h"
#include "basement_wall/basement_wall_report.h"
#include "basement_wall/basement_wall_window.h"
#include "basement_wall/tests/design_form.h"
#include "basement_wall/tests/fake_writer.h"
#include "basement_wall/tests/worked_example.h"
#include "common/gui/report_font.h"
#include "common/gui/testing/window_test_support.h"
#include "common/gui/twips.h"
#include "common/real_characters.h"

namespace {

using basement_wall::testing::FakeWriter;
using basement_wall::testing::kCrackWidthOfTheDesignTexts;
using basement_wall::testing::kStrengthOfTheDesignTexts;
using basement_wall::testing::ReadParagraphs;
using basement_wall::testing::ScopedEnvironment;
using basement_wall::testing::ScopedTmpdir;
using basement_wall::testing::WriterRun;
using walls::gui::ClientArea;
using walls::gui::TwipsToPixels;
using namespace walls::gui::testing;

// Every element of the window design. The labels' places within their rows
// are this window's own; the report box shows its design text "计算书" and
// CR LF as one line and the empty line after it.
const DesignElement kDesign[] = {
    {"Label9", "centralwidget", "QLabel", {3000, 1080, 255, 150}, "3"},
    {"Label47", "centralwidget", "QLabel", {1920, 0, 5895, 375}, "Ostrevin"},
    {"Frame1", "centralwidget", "QGroupBox", {240, 600, 2895, 2175}, "土质条件"},
    {"Label1", "Frame1", "QLabel", {120, 240, 1095, 255}, "容重按18kN/m"},
    {"Label2", "Frame1", "QLabel", {1200, 210, 135, 150}, "3"},
    {"Label3", "Frame1", "QLabel", {120, 600, 1095, 255}, "内摩擦角取30"},
    {"Label4", "Frame1", "QLabel", {1200, 510, 135, 255}, "o"},
    {"Label5", "Frame1", "QLabel", {120, 960, 1455, 255}, "有效容重按11kN/m"},
    {"Label6", "Frame1", "QLabel", {1560, 930, 135, 150}, "3"},
    {"Label7", "Frame1", "QLabel", {120, 1320, 1995, 255}, "按静止土压力计算Ka=0.5"},
    {"Label8", "Frame1", "QLabel", {120, 1680, 2535, 255}, "分项系数:堆载取1.4;其余取1.2"},
    {"Frame2", "centralwidget", "QGroupBox", {240, 2880, 2895, 3495}, "条件输入"},
    {"Label10", "Frame2", "QLabel", {135, 360, 930, 270}, "地面堆载q="},
    {"Text1", "Frame2", "QLineEdit", {1080, 360, 495, 270}, "10"},
    {"Label11", "Frame2", "QLabel", {1605, 360, 375, 270}, "kN/m"},
    {"Label12", "Frame2", "QLabel", {1965, 330, 135, 150}, "2"},
    {"Label13", "Frame2", "QLabel", {105, 840, 1200, 270}, "设防水位高h1="},
    {"Text2", "Frame2", "QLineEdit", {1320, 840, 495, 270}, "0.5"},
    {"Label14", "Frame2", "QLabel", {1845, 840, 105, 270}, "m"},
    {"Label15", "Frame2", "QLabel", {135, 1320, 930, 270}, "底板埋深h="},
    {"Text3", "Frame2", "QLineEdit", {1080, 1320, 495, 270}, "5"},
    {"Label17", "Frame2", "QLabel", {1605, 1320, 105, 270}, "m"},
    {"Label18", "Frame2", "QLabel", {105, 1800, 480, 270}, "墙厚="},
    {"Text4", "Frame2", "QLineEdit", {600, 1800, 495, 270}, "300"},
    {"Label19", "Frame2", "QLabel", {1125, 1800, 1725, 270}, "mm,外侧保护层厚50mm"},
    {"Label20", "Frame2", "QLabel", {165, 2280, 1020, 270}, "地下室高度="},
    {"Text9", "Frame2", "QLineEdit", {1200, 2280, 495, 270}, "4500"},
    {"Label21", "Frame2", "QLabel", {1725, 2280, 195, 270}, "mm"},
    {"Label22", "Frame2", "QLabel", {105, 2760, 1560, 270}, "混凝土强度等级为C"},
    {"Text10", "Frame2", "QLineEdit", {1680, 2760, 375, 270}, "30"},
    {"Label23", "Frame2", "QLabel", {2085, 2760, 645, 270}, "C25~C40"},
    {"Label24", "Frame2", "QLabel", {165, 3120, 1380, 270}, "钢筋抗拉强度fy="},
    {"Text13", "Frame2", "QLineEdit", {1560, 3120, 495, 270}, "300"},
    {"Text28", "Frame2", "QLineEdit", {2280, 3000, 495, 375}, "Text28"},
    {"Picture1", "centralwidget", "QLabel", {3240, 500, 6660, 4935}, nullptr},
    {"Label16",
     "centralwidget",
     "QLabel",
     {3480, 5880, 6135, 495},
     "按单跨梁计算，考虑塑性内力重分布，支座弯距调幅系数取0.8。查静力计算手册，支座弯距系数为1/15、跨中弯距系数为0.0298。"},
    {"Frame5", "centralwidget", "QGroupBox", {240, 6480, 9375, 615}, "荷载计算"},
    {"Label25", "Frame5", "QLabel", {195, 240, 390, 270}, "KaP="},
    {"Text19", "Frame5", "QLineEdit", {600, 240, 615, 270}, "10"},
    {"Label26", "Frame5", "QLabel", {1245, 240, 375, 270}, "kN；"},
    {"Label27", "Frame5", "QLabel", {1830, 240, 675, 270}, "Kaγ`h1="},
    {"Text20", "Frame5", "QLineEdit", {2520, 240, 615, 270}, "10"},
    {"Label28", "Frame5", "QLabel", {3165, 240, 375, 270}, "kN；"},
    {"Label29", "Frame5", "QLabel", {3750, 240, 675, 270}, "Kaγ`h2="},
    {"Text21", "Frame5", "QLineEdit", {4440, 240, 735, 270}, "10"},
    {"Label30", "Frame5", "QLabel", {5205, 240, 375, 270}, "kN；"},
    {"Label31", "Frame5", "QLabel", {5730, 240, 495, 270}, "γwh2="},
    {"Text22", "Frame5", "QLineEdit", {6240, 240, 615, 270}, "10"},
    {"Label32", "Frame5", "QLabel", {6885, 240, 375, 270}, "kN；"},
    {"Label33", "Frame5", "QLabel", {7335, 240, 930, 270}, "荷载组合Q="},
    {"Text23", "Frame5", "QLineEdit", {8280, 240, 735, 270}, "10"},
    {"Label34", "Frame5", "QLabel", {9045, 240, 195, 270}, "kN"},
    {"Frame3", "centralwidget", "QGroupBox", {240, 7200, 7695, 975}, "强度输出"},
    {"Label35", "Frame3", "QLabel", {135, 240, 930, 270}, "支座弯距为"},
    {"Text5", "Frame3", "QLineEdit", {1080, 240, 735, 270}, "100"},
    {"Label36", "Frame3", "QLabel", {1845, 240, 375, 270}, "kN.m"},
    {"Label37", "Frame3", "QLabel", {2475, 240, 1110, 270}, "受压区高度x="},
    {"Text11", "Frame3", "QLineEdit", {3600, 240, 615, 270}, "100"},
    {"Label38", "Frame3", "QLabel", {4245, 240, 195, 270}, "mm"},
    {"Label39", "Frame3", "QLabel", {4665, 240, 1200, 270}, "计算钢筋面积="},
    {"Text7", "Frame3", "QLineEdit", {5880, 240, 855, 270}, "1000"},
    {"Label40", "Frame3", "QLabel", {6765, 240, 195, 270}, "mm"},
    {"Label41", "Frame3", "QLabel", {6945, 210, 135, 150}, "2"},
    {"Label42", "Frame3", "QLabel", {135, 600, 930, 270}, "跨中弯距为"},
    {"Text6", "Frame3", "QLineEdit", {1080, 600, 735, 270}, "100"},
    {"Label43", "Frame3", "QLabel", {1845, 600, 375, 270}, "kN.m"},
    {"Label44", "Frame3", "QLabel", {2475, 600, 1110, 270}, "受压区高度x="},
    {"Text12", "Frame3", "QLineEdit", {3600, 600, 615, 270}, "100"},
    {"Label45", "Frame3", "QLabel", {4245, 600, 195, 270}, "mm"},
    {"Label46", "Frame3", "QLabel", {4665, 600, 1200, 270}, "计算钢筋面积="},
    {"Text8", "Frame3", "QLineEdit", {5880, 600, 855, 270}, "1000"},
    {"Label48", "Frame3", "QLabel", {6765, 600, 195, 270}, "mm"},
    {"Label49", "Frame3", "QLabel", {6945, 570, 135, 150}, "2"},
    {"Command1", "centralwidget", "QPushButton", {8040, 7440, 1455, 615}, "强度计算"},
    {"Frame4", "centralwidget", "QGroupBox", {240, 8280, 7695, 1335}, "裂缝计算"},
    {"Label50", "Frame4", "QLabel", {45, 240, 1020, 270}, "弯距标准值="},
    {"Text24", "Frame4", "QLineEdit", {1080, 240, 615, 270}, "100"},
    {"Label51", "Frame4", "QLabel", {1725, 240, 375, 270}, "kN.m"},
    {"Label52", "Frame4", "QLabel", {2235, 240, 390, 300}, "配筋"},
    {"Combo1", "Frame4", "QComboBox", {2640, 240, 615, 300}, " 1"},
    {"Label53", "Frame4", "QLabel", {3375, 240, 570, 270}, "级直径"},
    {"Text17", "Frame4", "QLineEdit", {3960, 240, 375, 270}, "16"},
    {"Label54", "Frame4", "QLabel", {4395, 240, 390, 270}, "间距"},
    {"Text25", "Frame4", "QLineEdit", {4800, 240, 495, 270}, "100"},
    {"Label55", "Frame4", "QLabel", {5505, 240, 840, 270}, "钢筋面积="},
    {"Text14", "Frame4", "QLineEdit", {6360, 240, 735, 270}, "1000"},
    {"Label56", "Frame4", "QLabel", {7125, 240, 195, 270}, "mm"},
    {"Label57", "Frame4", "QLabel", {7305, 210, 135, 150}, "2"},
    {"Label58", "Frame4", "QLabel", {315, 840, 750, 270}, "配筋率p="},
    {"Text16", "Frame4", "QLineEdit", {1080, 840, 615, 270}, "0.5"},
    {"Label59", "Frame4", "QLabel", {1725, 840, 105, 270}, "%"},
    {"Label60", "Frame4", "QLabel", {1995, 840, 390, 270}, "pte="},
    {"Text26", "Frame4", "QLineEdit", {2400, 840, 855, 270}, "0.01"},
    {"Label61", "Frame4", "QLabel", {3345, 840, 840, 270}, "裂缝宽度="},
    {"Text15", "Frame4", "QLineEdit", {4200, 840, 735, 270}, "0.2"},
    {"Label62", "Frame4", "QLabel", {4965, 840, 195, 270}, "mm"},
    {"Text18", "Frame4", "QLineEdit", {5640, 720, 1815, 495}, "满足要求"},
    {"Text27", "Frame4", "QLineEdit", {1920, 480, 495, 270}, "Text27"},
    {"Command2", "centralwidget", "QPushButton", {8040, 8640, 1455, 615}, "裂缝计算"},
    {"Command4", "centralwidget", "QPushButton", {1800, 10080, 2535, 495}, "生成计算书"},
    {"Command3", "centralwidget", "QPushButton", {5640, 10080, 2295, 495}, "计算书保存"},
    {"Text29", "centralwidget", "QPlainTextEdit", {10200, 480, 4815, 10455}, "计算书\n"},
};

// The first client area and the whole layout, in twips.
constexpr int kFirstWidth = 9930, kFirstHeight = 9600;
constexpr int kLayoutWidth = 15015, kLayoutHeight = 10935;

const QColor kBlue(0, 0, 255), kWhite(255, 255, 255), kLightYellow(255, 255, 128), kYellow(255, 255, 0),
    kLightBlue(192, 192, 255), kGreen(0, 192, 0), kBlack(0, 0, 0), kRed(255, 0, 0);

// A line of the report box as it leaves the program, raised runs inline.
QString WithRealCharacters(const QString& line) {
    QString text;
    for (const walls::glyph::TextRun& run : walls::glyph::WithRealCharacterRuns(line.toStdString())) {
        text += QString::fromStdString(run.text);
    }
    return text;
}

bool IsHidden(const char* name) { return QByteArray(name) == "Text27" || QByteArray(name) == "Text28"; }

// The report that the three commands make of the design texts, line by line
// as the report box shows it.
QStringList ExpectedReportLines() {
    walls::MapForm form = basement_wall::BasementWallDesignForm();
    basement_wall::RunStrengthCalculation(form);
    basement_wall::RunCrackWidthCheck(form);
    basement_wall::BuildCalculationReport(form);
    return QString::fromStdString(form.Text("Text29")).split(QStringLiteral("\r\n"));
}

}  // namespace

class BasementWallWindowTest : public QObject, private WindowDriver<BasementWallWindow> {
    Q_OBJECT

public:
    // The windows open on the screens of a desktop.
    static void initMain() { walls::gui::UseDesktopOffscreenScreens(); }

private slots:
    void init();
    void cleanup();

    void everyElementAsDesigned();
    void windowOpensShowingEveryElement();
    void smallerScreenScrollsTheClientArea();
    void reportBoxTakesTheRoomOfALargerWindow();
    void enterOnAFocusedButtonPressesIt();
    void failingVerdictIsRed();
    void clippedResultShowsItsTextAsTooltip();
    void enlargedWindowShowsEveryElement();
    void coloursAndFonts();
    void captionsAndUnitsStandBesideTheirBoxes();
    void diagramKeepsWithinThePictureBox();
    void reportBoxAndBarGradeList();
    void tabOrderAsDesigned();
    void strengthCalculationFillsTheBoxes();
    void crackWidthCheckAfterStrength();
    void crackWidthCheckReadsTheTypedMoment();
    void barGradeTypedIntoTheList();
    void stopShowsItsReasonUntilTheNextCommand();
    void reportStopsOnAStrayComma();
    void reportBeforeAnyCrackCheckStops();
    void stoppedStrengthCalculationGreysTheEarlierResults();
    void reportShowsTheFiftyFiveLines();
    void reportPrintsATypedResultAsTyped();
    void garbageInEveryBoxNeverShowsANonFiniteNumber_data();
    void garbageInEveryBoxNeverShowsANonFiniteNumber();
    void copyFromTheReportBox();
    void handOverOfTheDesignText();
    void handOverOfTheEditedReport();
    void handOverWithoutWriter();
    void twoHandOversTwoDocuments();

private:
    // Typing any text, Chinese included, one character a key press, as the
    // keyboard delivers it once the input method has composed it.
    static void TypeComposedKeys(QWidget* widget, const QString& text) {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QString Report() const { return Find<QPlainTextEdit>("Text29")->toPlainText(); }
    // "强度计算", "裂缝计算" and "生成计算书" in turn, as the engineer builds a report.
    void CalculateAndReport() {
        Click("Command1");
        Click("Command2");
        Click("Command4");
    }
    // The window enlarged until its client area holds the whole layout.
    void Enlarge() {
        window_->resize(TwipsToPixels(kLayoutWidth), TwipsToPixels(kLayoutHeight) + window_->statusBar()->height());
        QApplication::processEvents();
    }
    // The report of the design texts after the three commands, in the
    // enlarged window, with the focus and the cursor at its start.
    QPlainTextEdit* ReportOfTheDesignTexts() {
        Enlarge();
        CalculateAndReport();
        auto* report = Find<QPlainTextEdit>("Text29");
        report->setFocus();
        QTest::keyClick(report, Qt::Key_Home, Qt::ControlModifier);
        return report;
    }
    // The files in the temporary directory that the hand-over writes into.
    QStringList HandedOverFiles() const { return QDir(temp_->path()).entryList(QDir::Files | QDir::Hidden); }

    std::unique_ptr<ScopedTmpdir> temp_;
};

void BasementWallWindowTest::init() {
    // The hand-over writes its documents here, so each test starts with none.
    temp_ = std::make_unique<ScopedTmpdir>();
    QVERIFY(temp_->isValid());
    OpenWindow();
}

void BasementWallWindowTest::cleanup() {
    DeleteWindow();
    temp_.reset();
}

void BasementWallWindowTest::everyElementAsDesigned() {
    for (const DesignElement& e : kDesign) {
        QWidget* widget = Find(e.name);
        // The model sentence keeps its place and width and grows downward
        // to hold two lines of the window's font, short of the frame below it.
        const bool sentence = QByteArray(e.name) == "Label16";
        CheckAgainstDesign(widget, e, sentence ? DesignedPlace::kGrownToTwoLines : DesignedPlace::kExact);
        if (QTest::currentTestFailed()) return;
        if (sentence) QVERIFY(widget->geometry().bottom() < Find("Frame5")->y());
        QCOMPARE(widget->isVisible(), !IsHidden(e.name));
    }
    // Nothing else of a kind the engineer sees or types into.
    int elements = 0;
    for (QWidget* widget : window_->centralWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget) || qobject_cast<QGroupBox*>(widget) ||
            qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QPlainTextEdit*>(widget)) {
            if (qobject_cast<QComboBox*>(widget->parentWidget())) continue;  // the list's own line edit
            ++elements;
        }
    }
    QCOMPARE(elements, int(std::size(kDesign)));
}

void BasementWallWindowTest::windowOpensShowingEveryElement() {
    QCOMPARE(window_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Morvane"));
    // The design's icon, drawn from its SVG.
    QVERIFY(!window_->windowIcon().pixmap(32, 32).isNull());
    QVERIFY(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(window_->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(window_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(window_->minimumSize().width() < TwipsToPixels(kFirstWidth));

    // On a 1920 x 1080 screen the window opens with the whole layout in
    // view: the report box and its two buttons too, the status bar below
    // them.
    QCOMPARE(window_->screen()->name(), walls::gui::kDesktopScreen);
    QCOMPARE(ClientArea(window_)->size(), QSize(TwipsToPixels(kLayoutWidth), TwipsToPixels(kLayoutHeight)));
    CheckEveryElementInView(window_);
    if (QTest::currentTestFailed()) return;
    for (const char* name : {"Text29", "Command4", "Command3"}) {
        QVERIFY2(Find(name)->isVisible(), name);
        QCOMPARE(InView(window_, Find(name)).size(), Find(name)->size());
        const QPoint bottom = Find(name)->mapTo(window_, QPoint(0, Find(name)->height()));
        QVERIFY2(bottom.y() <= window_->statusBar()->y(), name);
    }
    // The design's first client area holds neither the report box nor its
    // buttons: they lie right of it and below it.
    QVERIFY(Find("Text29")->x() >= TwipsToPixels(kFirstWidth));
    QVERIFY(Find("Command4")->y() >= TwipsToPixels(kFirstHeight));
    // The start leaves the status line empty and the focus on the picture.
    QCOMPARE(Status(), QString());
    QCOMPARE(QApplication::focusWidget(), Find("Picture1"));
}

void BasementWallWindowTest::smallerScreenScrollsTheClientArea() {
    // 1920 x 1080 at 150 % gives a window 1280 x 720: the layout is taller.
    const auto scaled = OpenOnScreen<BasementWallWindow>(walls::gui::kScaledDesktopScreen);
    QCOMPARE(scaled->screen()->name(), walls::gui::kScaledDesktopScreen);
    QVERIFY(scaled->height() < TwipsToPixels(kLayoutHeight));
    CheckClientAreaScrolls(scaled.get(), FindChild(scaled.get(), "Command3"));
    if (QTest::currentTestFailed()) return;
    // Scrolled, the elements keep their design places in the client area.
    QCOMPARE(FindChild(scaled.get(), "Command3")->geometry(),
             QRect(TwipsToPixels(5640), TwipsToPixels(10080), TwipsToPixels(2295), TwipsToPixels(495)));
}

void BasementWallWindowTest::reportBoxTakesTheRoomOfALargerWindow() {
    QWidget* const report = Find("Text29");
    const QRect designed = report->geometry();
    const auto others = PlacesOfAllBut(window_, kDesign, "Text29");
    window_->resize(window_->size() + QSize(300, 200));
    QApplication::processEvents();
    CheckEveryElementInView(window_);
    QCOMPARE(report->geometry(), QRect(designed.topLeft(), designed.size() + QSize(300, 200)));
    for (const auto& [name, place] : others) QCOMPARE(Find(name)->geometry(), place);
    // Back at the design size, the report box is too.
    window_->resize(window_->size() - QSize(300, 200));
    QApplication::processEvents();
    QCOMPARE(report->geometry(), designed);
}

void BasementWallWindowTest::enterOnAFocusedButtonPressesIt() {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        TypeInto("Text1", key == Qt::Key_Return ? QStringLiteral("24") : QStringLiteral("30"));
        auto* strength = Find<QPushButton>("Command1");
        strength->setFocus();
        QTest::keyClick(strength, key);
        // Ka*q with Ka = 0.5.
        QCOMPARE(Text("Text19"), key == Qt::Key_Return ? QStringLiteral("12") : QStringLiteral("15"));
    }
    // Return on "裂缝计算" does what its click does.
    Find("Command2")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const QString width = Text("Text15");
    QVERIFY(width != QStringLiteral("0.2"));
    TypeInto("Text15", QStringLiteral("0.2"));
    Click("Command2");
    QCOMPARE(Text("Text15"), width);
}

void BasementWallWindowTest::failingVerdictIsRed() {
    auto* verdict = Find<QLineEdit>("Text18");
    const QColor designed = TextColour(verdict);
    QVERIFY(designed != kRed);
    // The design's texts give 0.3427 mm, which fails.
    Click("Command1");
    Click("Command2");
    QCOMPARE(Text("Text18"), QString::fromUtf8(basement_wall::VerdictFail));
    QCOMPARE(TextColour(verdict), kRed);
    QCOMPARE(verdict->palette().color(QPalette::Base), kGreen);
    // Closer bars pass: the verdict is drawn as designed again.
    TypeInto("Text25", QStringLiteral("60"));
    Click("Command2");
    QCOMPARE(Text("Text18"), QString::fromUtf8(basement_wall::VerdictPass));
    QCOMPARE(TextColour(verdict), designed);
    // The colour follows the text, also one the engineer types.
    TypeInto("Text18", QString::fromUtf8(basement_wall::VerdictFail));
    QCOMPARE(TextColour(verdict), kRed);
}

void BasementWallWindowTest::clippedResultShowsItsTextAsTooltip() {
    auto* support = Find<QLineEdit>("Text5");
    QCOMPARE(support->toolTip(), QString());
    Click("Command1");
    // "107.2080" is wider than the box; the tooltip holds all of it.
    QCOMPARE(support->text(), QStringLiteral("107.2080"));
    QVERIFY(support->fontMetrics().horizontalAdvance(support->text()) > support->contentsRect().width() - 4);
    QCOMPARE(support->toolTip(), support->text());
    // A result that fits has none.
    QCOMPARE(Text("Text19"), QStringLiteral("5"));
    QCOMPARE(Find("Text19")->toolTip(), QString());
}

void BasementWallWindowTest::enlargedWindowShowsEveryElement() {
    Enlarge();
    QWidget* client = ClientArea(window_);
    QCOMPARE(client->size(), QSize(TwipsToPixels(kLayoutWidth), TwipsToPixels(kLayoutHeight)));
    for (const DesignElement& e : kDesign) {
        QWidget* widget = Find(e.name);
        if (IsHidden(e.name)) {
            QVERIFY2(!widget->isVisible(), e.name);
            continue;
        }
        const QRect inClient(widget->mapTo(client, QPoint(0, 0)), widget->size());
        QVERIFY2(client->rect().contains(inClient), e.name);
        QVERIFY2(widget->isVisible(), e.name);
    }
    // The report box and its buttons are drawn now.
    for (const char* name : {"Text29", "Command4", "Command3"}) {
        QCOMPARE(Find(name)->visibleRegion().boundingRect(), Find(name)->rect());
    }
    // The copy of the raised "3" lies under the soil frame, which hides it.
    QWidget* copy = Find("Label9");
    const QList<QWidget*> siblings = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QVERIFY(siblings.indexOf(copy) < siblings.indexOf(Find("Frame1")));
    QVERIFY(Find("Frame1")->geometry().contains(copy->geometry().topLeft()));
}

void BasementWallWindowTest::coloursAndFonts() {
    struct BoxColours {
        const char* name;
        QColor back;
        std::optional<QColor> text;  // none: the default text colour
    };
    // The window-background colour of the system, as the blue boxes use it.
    const QColor window = QApplication::palette().color(QPalette::Base);
    const std::vector<BoxColours> boxes = {
        {"Text1", kBlue, kWhite},     {"Text2", kBlue, kWhite},         {"Text3", kBlue, window},
        {"Text4", kBlue, window},     {"Text9", kBlue, kWhite},         {"Text10", kBlue, window},
        {"Text13", kBlue, window},    {"Text19", kLightYellow, {}},     {"Text20", kLightYellow, {}},
        {"Text21", kLightYellow, {}}, {"Text22", kLightYellow, {}},     {"Text23", kYellow, {}},
        {"Text5", kLightBlue, {}},    {"Text11", kLightBlue, {}},       {"Text7", kLightBlue, {}},
        {"Text6", kLightBlue, {}},    {"Text12", kLightBlue, {}},       {"Text8", kLightBlue, {}},
        {"Text24", kYellow, {}},      {"Combo1", kBlue, window},        {"Text17", kBlue, kWhite},
        {"Text25", kBlue, window},    {"Text14", kLightYellow, kBlack}, {"Text16", kYellow, kBlack},
        {"Text26", kYellow, {}},      {"Text15", kLightYellow, {}},     {"Text18", kGreen, {}},
    };
    const QColor defaultText = QApplication::palette().color(QPalette::Text);
    for (const BoxColours& box : boxes) {
        QWidget* widget = Find(box.name);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) widget = combo->lineEdit();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QVERIFY2(widget->palette().color(group, QPalette::Base) == box.back, box.name);
            QVERIFY2(widget->palette().color(group, QPalette::Text) == box.text.value_or(defaultText), box.name);
        }
    }
    QCOMPARE(Find("Label47")->palette().color(QPalette::WindowText), kRed);
    QCOMPARE(Find("Picture1")->palette().color(QPalette::Window), kWhite);
    QVERIFY(Find("Picture1")->autoFillBackground());

    // The window's font, the title's, the verdict's and the raised labels'.
    QCOMPARE(window_->font().family(), QStringLiteral("宋体"));
    QCOMPARE(window_->font().pointSizeF(), 9.0);
    QCOMPARE(Find("Label1")->font().pointSizeF(), 9.0);
    const QFont title = Find("Label47")->font();
    QCOMPARE(title.family(), QStringLiteral("新宋体"));
    QCOMPARE(title.pointSizeF(), 15.75);
    QVERIFY(title.bold());
    const QFont verdict = Find("Text18")->font();
    QCOMPARE(verdict.family(), QStringLiteral("楷体_GB2312"));
    QCOMPARE(verdict.pointSizeF(), 15.75);
    for (const char* name : {"Label2", "Label6", "Label9", "Label12", "Label41", "Label49", "Label57"}) {
        QCOMPARE(Find(name)->font().family(), QStringLiteral("宋体"));
        QCOMPARE(Find(name)->font().pointSizeF(), 5.25);
    }
    // The stand-in for "宋体" has the design's widths: a Chinese character
    // is two Latin ones.
    const QFontMetricsF metrics(Find("Label1")->font());
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("计")), 12.0);
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("m")), 6.0);
}

void BasementWallWindowTest::captionsAndUnitsStandBesideTheirBoxes() {
    // Every caption ends left of its box and every unit starts right of it,
    // on the box's row; no label hides under a box, and each holds its whole
    // text inside its frame.
    int rows = 0;
    for (QGroupBox* frame : window_->centralWidget()->findChildren<QGroupBox*>()) {
        const QList<QLabel*> labels = frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        QList<QWidget*> boxes;
        for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if ((qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)) && !child->isHidden())
                boxes << child;
        }
        for (QLabel* label : labels) {
            const qreal textWidth = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(textWidth <= label->width(), qPrintable(label->objectName()));
            QVERIFY2(label->geometry().right() < frame->width() - 2, qPrintable(label->objectName()));
            // The glyphs' extent: right-aligned captions end at the label's
            // right edge, the others start at its left.
            const bool right = label->alignment() & Qt::AlignRight;
            const qreal left = right ? label->x() + label->width() - textWidth : label->x();
            for (QWidget* box : boxes) {
                const bool sameRow = label->y() < box->y() + box->height() && box->y() < label->y() + label->height();
                const bool overlaps = left < box->x() + box->width() && box->x() < left + textWidth;
                QVERIFY2(!(sameRow && overlaps), qPrintable(label->objectName() + " under " + box->objectName()));
            }
        }
        for (QWidget* box : boxes) {
            for (QLabel* label : labels) {
                if (label->y() == box->y() && label->geometry().right() < box->x() &&
                    box->x() - label->geometry().right() <= 2) {
                    ++rows;
                }
            }
        }
    }
    // Each of the 26 visible boxes but the verdict has its caption just left of it.
    QCOMPARE(rows, 26);
}

void BasementWallWindowTest::diagramKeepsWithinThePictureBox() {
    auto* picture = Find<QLabel>("Picture1");
    QSvgRenderer renderer(QStringLiteral(":/basement_wall/basement_wall_diagram.svg"));
    QCOMPARE(renderer.defaultSize(), QSize(512, 384));
    // The box shows the drawing at its own size, as much as its inside holds.
    const QSize inside = picture->contentsRect().size();
    QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), inside);
    // All of the drawing stands in that part: nothing is cut off.
    QImage whole(renderer.defaultSize(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    {
        QPainter painter(&whole);
        renderer.render(&painter);
    }
    int inkInside = 0, inkOutside = 0;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (whole.pixel(x, y) == qRgb(255, 255, 255)) continue;
            if (x < inside.width() && y < inside.height()) {
                ++inkInside;
            } else {
                ++inkOutside;
            }
        }
    }
    QVERIFY(inkInside > 2000);
    QCOMPARE(inkOutside, 0);
    // Black line work with the water parts in blue.
    const QImage shown = picture->pixmap().toImage();
    const int blue = CountPixels(shown, [](QColor c) { return c.blue() > 150 && c.red() < 120 && c.green() < 120; });
    const int black = CountPixels(shown, [](QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; });
    QVERIFY(black > 1000 && blue > 200);
}

void BasementWallWindowTest::reportBoxAndBarGradeList() {
    auto* report = Find<QPlainTextEdit>("Text29");
    CheckReportBoxAsDesigned(report);
    if (QTest::currentTestFailed()) return;
    // "计算书" and its line end: the line and an empty line after it.
    QCOMPARE(report->blockCount(), 2);
    // The box, out of sight at start, draws its design text with the
    // half-width CJK font; with its first text it takes the report font,
    // whose private-use characters the reports carry, the rest coming from
    // the CJK font after it.
    QCOMPARE(report->font().families(), QStringList{QStringLiteral("宋体")});
    QTest::keyClick(report, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(report, QStringLiteral("x"));
    const QString reportFamily = walls::gui::LoadReportFont();
    QVERIFY(!reportFamily.isEmpty());
    for (char32_t c : {0xE001, 0xE010, 0xE011, 0xE020, 0xE021, 0xE030}) {
        QCOMPARE(FamilyDrawing(report->font(), c), reportFamily);
    }
    const QFontMetricsF metrics(report->font());
    QCOMPARE(2 * metrics.horizontalAdvance(QStringLiteral(" ")), metrics.horizontalAdvance(QStringLiteral("计")));
    QCOMPARE(report->toPlainText(), QStringLiteral("计算书\nx"));

    // No box is locked or disabled.
    for (QLineEdit* box : window_->findChildren<QLineEdit*>()) {
        QVERIFY2(box->isEnabled() && !box->isReadOnly(), qPrintable(box->objectName()));
    }

    auto* grade = Find<QComboBox>("Combo1");
    QVERIFY(grade->isEditable());
    QCOMPARE(grade->count(), 3);
    QCOMPARE((QStringList{grade->itemText(0), grade->itemText(1), grade->itemText(2)}), (QStringList{"1", "2", "3"}));
    QCOMPARE(grade->currentText(), QStringLiteral(" 1"));
    // The engineer picks from the list, or types any text.
    grade->showPopup();
    QTest::keyClick(grade->view(), Qt::Key_Down);
    QTest::keyClick(grade->view(), Qt::Key_Return);
    QCOMPARE(grade->currentText(), QStringLiteral("2"));
    TypeInto("Combo1", QStringLiteral("2a"));
    QCOMPARE(grade->currentText(), QStringLiteral("2a"));
    TypeComposedKeys(grade->lineEdit(), QStringLiteral("级"));
    QCOMPARE(grade->currentText(), QStringLiteral("2a级"));
}

void BasementWallWindowTest::tabOrderAsDesigned() {
    const QStringList expected = {"Picture1", "Text1",  "Text2",    "Text3",    "Text4",   "Command1", "Text5",
                                  "Text6",    "Text7",  "Text8",    "Command2", "Text9",   "Text10",   "Text11",
                                  "Text12",   "Text13", "Text14",   "Text15",   "Text16",  "Text17",   "Combo1",
                                  "Text18",   "Text19", "Text20",   "Text21",   "Text22",  "Text23",   "Text24",
                                  "Text25",   "Text26", "Command4", "Text29",   "Command3"};
    Enlarge();
    QCOMPARE(TabCycle(), expected);
}

void BasementWallWindowTest::strengthCalculationFillsTheBoxes() {
    Click("Command1");
    QCOMPARE(Status(), QString());
    for (const auto& [name, text] : kStrengthOfTheDesignTexts) QCOMPARE(Text(name), Q(text));
    // A result longer than its box shows from its start.
    QCOMPARE(Find<QLineEdit>("Text11")->cursorPosition(), 0);
    // The crack-width boxes keep their design texts.
    QCOMPARE(Text("Text15"), QStringLiteral("0.2"));
    QCOMPARE(Text("Text18"), QStringLiteral("满足要求"));
}

void BasementWallWindowTest::crackWidthCheckAfterStrength() {
    Click("Command1");
    Click("Command2");
    QCOMPARE(Status(), QString());
    for (const auto& [name, text] : kCrackWidthOfTheDesignTexts) QCOMPARE(Text(name), Q(text));
    // The verdict box stays green, the hidden boxes hidden.
    QCOMPARE(Find("Text18")->palette().color(QPalette::Base), kGreen);
    Enlarge();
    QVERIFY(!Find("Text27")->isVisible());
    QVERIFY(!Find("Text28")->isVisible());
}

void BasementWallWindowTest::crackWidthCheckReadsTheTypedMoment() {
    // Before any strength calculation, Mk is the design's "100".
    Click("Command2");
    QCOMPARE(Text("Text15"), QStringLiteral("0.2935"));
    QCOMPARE(Text("Text18"), QStringLiteral("不满足要求！"));

    // The engineer types over the characteristic moment after "强度计算".
    Click("Command1");
    QCOMPARE(Text("Text24"), QStringLiteral("110.2688"));
    TypeInto("Text24", QStringLiteral("80.49"));
    Click("Command2");
    QCOMPARE(Text("Text15"), QStringLiteral("0.2000"));
    QCOMPARE(Text("Text18"), QStringLiteral("满足要求"));
    QCOMPARE(Text("Text24"), QStringLiteral("80.49"));
    // A small moment: ψ is taken at its lower limit 0.2, never a negative width.
    TypeInto("Text24", QStringLiteral("20"));
    Click("Command2");
    QCOMPARE(Text("Text15"), QStringLiteral("0.0174"));
    QCOMPARE(Text("Text18"), QStringLiteral("满足要求"));
    // The report says where it takes the limit.
    Click("Command4");
    QCOMPARE(Status(), QString());
    const QStringList lines = Report().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(44),
             QString(10, QLatin1Char(' ')) + QStringLiteral("ψ＝1.1-0.65*ftk/ρte/σsk=0-1.0312472049295<0.2，取ψ=0.2"));
    QCOMPARE(lines.value(46),
             QString(10, QLatin1Char(' ')) + QStringLiteral("ωmax = αcr*ψ*σsk*(1.9*c+0.08*deq/ρte)/Es=0.0174mm"));
}

void BasementWallWindowTest::barGradeTypedIntoTheList() {
    Click("Command1");
    TypeInto("Combo1", QStringLiteral("2"));
    Click("Command2");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("Text27"), QStringLiteral("200000"));
    const QString width = Text("Text15");
    // Grade 4 has no modulus: the check stops at the width, after Es.
    TypeInto("Combo1", QStringLiteral("4"));
    Click("Command2");
    QVERIFY(!Status().isEmpty());
    QCOMPARE(Text("Text27"), QStringLiteral("0"));
    QCOMPARE(Text("Text15"), width);
    // The width, the verdict and the report are the earlier check's, greyed;
    // the steel written before the stop and the strength results are not.
    for (const char* name : {"Text15", "Text18", "Text29"}) QVERIFY2(TextColour(Find(name)) == kGreyedText, name);
    for (const char* name : {"Text14", "Text26", "Text16", "Text24", "Text8"}) {
        QVERIFY2(TextColour(Find(name)) != kGreyedText, name);
    }
}

void BasementWallWindowTest::stopShowsItsReasonUntilTheNextCommand() {
    // A wall of 150 mm is too thin for the moment: the strength calculation
    // stops at the support's compression zone.
    TypeInto("Text4", QStringLiteral("150"));
    Click("Command1");
    const QString reason = Status();
    QVERIFY(!reason.isEmpty());
    QVERIFY(!reason.contains(QLatin1String("nan")) && !reason.contains(QLatin1String("inf")));
    // The loads and moments were written before the stop, the rest not.
    QCOMPARE(Text("Text23"), QStringLiteral("96.1"));
    QCOMPARE(Text("Text24"), QStringLiteral("110.2688"));
    for (const char* name : {"Text11", "Text12"}) QCOMPARE(Text(name), QStringLiteral("100"));
    for (const char* name : {"Text7", "Text8"}) QCOMPARE(Text(name), QStringLiteral("1000"));
    // The reason stays while the engineer types, and the next command clears it.
    TypeInto("Text4", QStringLiteral("300"));
    QCOMPARE(Status(), reason);
    Click("Command1");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("Text8"), QStringLiteral("1196.843"));
}

void BasementWallWindowTest::reportStopsOnAStrayComma() {
    Click("Command1");
    Click("Command2");
    Click("Command4");
    QCOMPARE(Status(), QString());
    const QString report = Report();
    // "110,2688" is no number: a comma stands only between groups of three.
    TypeInto("Text24", QStringLiteral("110,2688"));
    Click("Command4");
    QCOMPARE(Status(), QStringLiteral("弯矩标准值不是数字，无法写出计算书"));
    QCOMPARE(Report(), report);
    // Grouped as the boxes write numbers, it converts.
    TypeInto("Text24", QStringLiteral("1,102.688"));
    Click("Command4");
    QCOMPARE(Status(), QString());
    QVERIFY(Report().contains(QStringLiteral("=1102688000/(0.87*")));
}

void BasementWallWindowTest::reportBeforeAnyCrackCheckStops() {
    Click("Command1");
    Click("Command4");
    QVERIFY(!Status().isEmpty());
    QCOMPARE(Report(), QStringLiteral("计算书\n"));
    QCOMPARE(Text("Text28"), QStringLiteral("Text28"));
    // Only the report box is greyed: the strength results are this moment's.
    QCOMPARE(TextColour(Find("Text29")), kGreyedText);
    for (const char* name : {"Text23", "Text5", "Text8", "Text24", "Text15"}) {
        QVERIFY2(TextColour(Find(name)) != kGreyedText, name);
    }
}

void BasementWallWindowTest::stoppedStrengthCalculationGreysTheEarlierResults() {
    FakeWriter writer;
    ScopedEnvironment path("PATH", writer.Path());
    Enlarge();
    CalculateAndReport();
    QCOMPARE(Status(), QString());
    // Written before the stop at the support's compression zone: the loads,
    // the moments and Mk. Not written: the depths and the steel, and the
    // crack check and report that follow from them.
    const std::vector<const char*> written = {"Text19", "Text20", "Text21", "Text22",
                                              "Text23", "Text5",  "Text6",  "Text24"};
    const std::vector<const char*> earlier = {"Text11", "Text7",  "Text12", "Text8",  "Text14",
                                              "Text26", "Text16", "Text15", "Text18", "Text29"};
    std::map<std::string, QString> texts;
    std::map<std::string, QColor> colours;
    for (const std::vector<const char*>& names : {written, earlier}) {
        for (const char* name : names) {
            texts[name] = Text(name);
            colours[name] = TextColour(Find(name));
            QVERIFY2(colours[name] != kGreyedText, name);
        }
    }
    QCOMPARE(Text("Text18"), QStringLiteral("不满足要求！"));
    QVERIFY(BlackTextPixels(Find("Text8")) > 20);

    // A 120 mm wall is too thin for the moment of the 300 mm wall.
    TypeInto("Text4", QStringLiteral("120"));
    Click("Command1");
    const QString reason = QStringLiteral("支座弯矩过大（超过fc·b·ho²/2），无法计算受压区高度");
    QCOMPARE(Status(), reason);
    for (const char* name : written) QVERIFY2(TextColour(Find(name)) == colours[name], name);
    // The 300 mm wall's results stay as they were, greyed.
    for (const char* name : earlier) {
        QCOMPARE(Text(name), texts[name]);
        QVERIFY2(TextColour(Find(name)) == kGreyedText, name);
    }
    QCOMPARE(Text("Text8"), QStringLiteral("1196.843"));
    for (const char* name : {"Text8", "Text18", "Text29"}) {
        QVERIFY2(BlackTextPixels(Find(name)) == 0, name);
        QVERIFY2(GreyedTextPixels(Find(name)) > 20, name);
    }

    // Handing the report over keeps the reason and the greying, and adds
    // its own notice or failure after the reason.
    Click("Command3");
    QVERIFY(writer.NextRun().has_value());
    QCOMPARE(Status(), reason + QStringLiteral("；计算书已交给LibreOffice Writer"));
    QCOMPARE(TextColour(Find("Text29")), kGreyedText);
    {
        QTemporaryDir empty;
        ScopedEnvironment noWriter("PATH", QFile::encodeName(empty.path()));
        Click("Command3");
        QCOMPARE(Status(), reason + QStringLiteral("；未找到文字处理程序LibreOffice Writer（soffice），计算书未交出"));
    }
    QCOMPARE(TextColour(Find("Text8")), kGreyedText);

    // The 300 mm wall again: the press runs to its end and everything looks
    // as before.
    TypeInto("Text4", QStringLiteral("300"));
    Click("Command1");
    QCOMPARE(Status(), QString());
    for (const std::vector<const char*>& names : {written, earlier}) {
        for (const char* name : names) QVERIFY2(TextColour(Find(name)) == colours[name], name);
    }
    QVERIFY(BlackTextPixels(Find("Text8")) > 20);
    QVERIFY(BlackTextPixels(Find("Text29")) > 20);
}

void BasementWallWindowTest::reportShowsTheFiftyFiveLines() {
    Enlarge();
    Click("Command1");
    Click("Command2");
    Click("Command4");
    QCOMPARE(Status(), QString());
    auto* report = Find<QPlainTextEdit>("Text29");
    // 55 lines, each ended by CR LF, and the empty line after the last.
    QCOMPARE(report->blockCount(), 56);
    const QString shown = report->toPlainText();
    QVERIFY(!shown.contains(QLatin1Char('\r')));
    QCOMPARE(shown.count(QLatin1Char('\n')), 55);
    const QStringList lines = shown.split(QLatin1Char('\n'));
    QCOMPARE(lines, ExpectedReportLines());
    QCOMPARE(lines[0], QStringLiteral("                    计 算 书"));
    QCOMPARE(lines[1], QStringLiteral("条件：1、土容重γ=18kN/m\uE011；浮容重γ`=11kN/m\uE011；"));
    QCOMPARE(lines[47], QStringLiteral("          不满足要求！"));
    for (int line = 49; line <= 55; ++line) QVERIFY2(lines[line - 1].isEmpty(), qPrintable(QString::number(line)));
    for (int block = 0; block < report->blockCount(); ++block) {
        QCOMPARE(report->document()->findBlockByNumber(block).text(), lines[block]);
    }
    // Its cubic metres are drawn with the report font.
    QCOMPARE(FamilyDrawing(report->font(), 0xE011), walls::gui::LoadReportFont());
    // The report command changes no other box.
    QCOMPARE(Text("Text15"), QStringLiteral("0.3427"));
}

void BasementWallWindowTest::reportPrintsATypedResultAsTyped() {
    Click("Command1");
    Click("Command2");
    TypeInto("Text5", QStringLiteral("107.21"));
    Click("Command4");
    const QStringList lines = Report().split(QLatin1Char('\n'));
    QVERIFY(lines[18].endsWith(QStringLiteral("/15=107.21kN.m")));
    QVERIFY(lines[18].startsWith(QStringLiteral("          支座弯距M1=0.8*Q*L\uE010/15=0.8* 96.1*4.5\uE010")));
}

void BasementWallWindowTest::garbageInEveryBoxNeverShowsANonFiniteNumber_data() {
    QTest::addColumn<QString>("text");
    for (const char* text : {"",
                             " ",
                             "abc",
                             "-",
                             ".",
                             ",",
                             "1,,0",
                             "0",
                             "-0",
                             "1e",
                             "1e-320",
                             "1e-45",
                             "3.5e38",
                             "1e39",
                             "-1e39",
                             "1e308",
                             "-1e308",
                             "1e309",
                             "99999999999999999999",
                             "0.0000001",
                             "12abc",
                             "--5",
                             "+7"}) {
        QTest::newRow(text[0] ? text : "empty") << QString::fromLatin1(text);
    }
}

void BasementWallWindowTest::garbageInEveryBoxNeverShowsANonFiniteNumber() {
    // The same text in every box the engineer can type into, then the three
    // calculating commands: each runs through or stops with a reason, and
    // no box and no report line shows nan or inf.
    QFETCH(QString, text);
    Enlarge();
    for (QLineEdit* box : window_->centralWidget()->findChildren<QLineEdit*>()) {
        if (box->isVisible() && !qobject_cast<QComboBox*>(box->parentWidget()))
            TypeInto(qPrintable(box->objectName()), text);
    }
    TypeInto("Combo1", text);
    for (const char* command : {"Command1", "Command2", "Command4", "Command1", "Command2", "Command4"}) {
        Click(command);
        for (QLineEdit* box : window_->findChildren<QLineEdit*>()) {
            const QString shown = box->text().toLower();
            QVERIFY2(!shown.contains(QLatin1String("nan")) && !shown.contains(QLatin1String("inf")),
                     qPrintable(QString::fromLatin1(command) + " " + box->objectName() + ": " + box->text()));
        }
        const QString report = Report().toLower();
        QVERIFY2(!report.contains(QLatin1String("nan")) && !report.contains(QLatin1String("inf")), command);
        QVERIFY2(!Status().toLower().contains(QLatin1String("nan")), command);
    }
}

void BasementWallWindowTest::copyFromTheReportBox() {
    QPlainTextEdit* report = ReportOfTheDesignTexts();
    // The engineer selects the two lines of the support's steel by the
    // keyboard (lines 20 and 21) and copies them.
    for (int line = 1; line < 20; ++line) QTest::keyClick(report, Qt::Key_Down);
    QTest::keyClick(report, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(report, Qt::Key_End, Qt::ShiftModifier);
    QApplication::clipboard()->clear();
    QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("          受压区高度x₁＝ho-(ho²-2*γo*M/α₁/fc/b)^(1/2) =32.0415766705536mm\n"
                            "          As₁＝α₁*fc*b*x₁/fy=1527.315mm²"));
    // The whole report through the context menu's copy: the box's text with
    // every private-use character replaced.
    QTest::keyClick(report, Qt::Key_A, Qt::ControlModifier);
    QVERIFY(ChooseFromContextMenu(report, QStringLiteral("edit-copy")));
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, QString::fromStdString(walls::glyph::WithRealCharacters(Report().toStdString())));
    for (QChar c : copied) QVERIFY(c.category() != QChar::Other_PrivateUse);
    QVERIFY(Report().contains(QChar(0xE001)));
}

void BasementWallWindowTest::handOverOfTheDesignText() {
    FakeWriter writer;
    ScopedEnvironment path("PATH", writer.Path());
    Enlarge();
    Click("Command3");
    // Writer takes seconds to show: the status line says the press worked.
    QCOMPARE(Status(), QStringLiteral("计算书已交给LibreOffice Writer"));
    const std::optional<WriterRun> run = writer.NextRun();
    QVERIFY(run.has_value());
    QCOMPARE(run->program, writer.Bin() + QStringLiteral("/soffice"));
    QCOMPARE(run->arguments.size(), 3);
    QCOMPARE(run->arguments.mid(0, 2), (QStringList{"--writer", "-n"}));
    QCOMPARE(QFileInfo(run->arguments[2]).absolutePath(), temp_->path());
    QCOMPARE(ReadParagraphs(run->copy), std::optional<QStringList>(QStringList{QStringLiteral("计算书")}));
    // The report box is only read.
    QCOMPARE(Report(), QStringLiteral("计算书\n"));
}

void BasementWallWindowTest::handOverOfTheEditedReport() {
    FakeWriter writer;
    ScopedEnvironment path("PATH", writer.Path());
    // The engineer edits the report: a note before the title, a line at
    // the end.
    QPlainTextEdit* report = ReportOfTheDesignTexts();
    TypeComposedKeys(report, QStringLiteral("（已校核）"));
    QTest::keyClick(report, Qt::Key_End, Qt::ControlModifier);
    TypeComposedKeys(report, QStringLiteral("  结论：加大配筋"));
    Click("Command3");
    QCOMPARE(Status(), QStringLiteral("计算书已交给LibreOffice Writer"));

    QStringList expected;
    for (const QString& line : ExpectedReportLines()) expected.append(WithRealCharacters(line));
    expected[0].prepend(QStringLiteral("（已校核）"));
    expected[55] = QStringLiteral("  结论：加大配筋");
    const std::optional<WriterRun> run = writer.NextRun();
    QVERIFY(run.has_value());
    QCOMPARE(run->arguments.size(), 3);
    const std::optional<QStringList> paragraphs = ReadParagraphs(run->copy);
    QVERIFY(paragraphs.has_value());
    // One paragraph per line, the blanks kept, the private-use characters
    // as real ones (the exponent ½ in a raised span, read here inline).
    QCOMPARE(paragraphs->size(), 56);
    QCOMPARE(*paragraphs, expected);
    QCOMPARE(paragraphs->at(0), QStringLiteral("（已校核）                    计 算 书"));
    QVERIFY(paragraphs->at(33).contains(QStringLiteral("实配筋为Φ16@100钢筋面积As=2010.618mm²")));
    QCOMPARE(paragraphs->at(19),
             QStringLiteral("          受压区高度x₁＝ho-(ho²-2*γo*M/α₁/fc/b)1/2 =32.0415766705536mm"));
    QCOMPARE(paragraphs->at(47), QStringLiteral("          不满足要求！"));
    // The file is the engineer's alone.
    const QFileInfo file(run->arguments[2]);
    QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void BasementWallWindowTest::handOverWithoutWriter() {
    QTemporaryDir empty;
    ScopedEnvironment path("PATH", QFile::encodeName(empty.path()));
    Enlarge();
    Click("Command3");
    QCOMPARE(Status(), QStringLiteral("未找到文字处理程序LibreOffice Writer（soffice），计算书未交出"));
    QCOMPARE(Report(), QStringLiteral("计算书\n"));
    QCOMPARE(HandedOverFiles(), QStringList());
    // The next command clears the reason.
    Click("Command1");
    QCOMPARE(Status(), QString());
}

void BasementWallWindowTest::twoHandOversTwoDocuments() {
    FakeWriter writer;
    ScopedEnvironment path("PATH", writer.Path());
    Enlarge();
    Click("Command3");
    const std::optional<WriterRun> first = writer.NextRun();
    Click("Command1");
    Click("Command2");
    Click("Command4");
    Click("Command3");
    const std::optional<WriterRun> second = writer.NextRun();
    QVERIFY(first.has_value() && second.has_value());
    QVERIFY(first->arguments.value(2) != second->arguments.value(2));
    const std::optional<QStringList> firstParagraphs = ReadParagraphs(first->copy);
    const std::optional<QStringList> secondParagraphs = ReadParagraphs(second->copy);
    QVERIFY(firstParagraphs.has_value() && secondParagraphs.has_value());
    QCOMPARE(firstParagraphs->size(), 1);
    QCOMPARE(secondParagraphs->size(), 55);
    QCOMPARE(HandedOverFiles().size(), 2);
    QCOMPARE(writer.RunCount(), 2);
}

QTEST_MAIN(BasementWallWindowTest)
#include "basement_wall_window_test.moc"
