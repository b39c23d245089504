// Telquist's window as the engineer uses it, on the offscreen platform: the
// design at start, the option pair, the tab order, and presses of "验     算"
// through the real widgets.

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/gui/report_font.h"
#include "common/gui/testing/window_test_support.h"
#include "common/real_characters.h"
#include "side_wall/side_wall_check.h"
#include "side_wall/side_wall_report.h"
#include "side_wall/side_wall_window.h"
#include "side_wall/tests/design_form.h"

namespace {

using namespace walls::gui::testing;
using walls::gui::ClientArea;

// Every element of the window design.
const DesignElement kDesign[] = {
    {"Picture1", "centralwidget", "QLabel", {120, 240, 5535, 3735}, nullptr},
    {"Frame6", "centralwidget", "QGroupBox", {120, 4080, 5415, 1815}, "人防部分"},
    {"Text33", "centralwidget", "QPlainTextEdit", {120, 6000, 9975, 4335}, "计算书"},
    {"Frame1", "centralwidget", "QGroupBox", {5640, 240, 5415, 5655}, " "},
    {"Command1", "centralwidget", "WrappingPushButton", {10320, 6480, 615, 3375}, "验     算"},
    {"Frame2", "Frame1", "QGroupBox", {0, 0, 5415, 975}, "土质条件"},
    {"Label2", "Frame2", "QLabel", {120, 240, 735, 255}, "容重γ="},
    {"Text1", "Frame2", "QLineEdit", {960, 240, 375, 270}, "18"},
    {"Label3", "Frame2", "QLabel", {1440, 240, 3015, 255}, "kN/m ；浮容重γ`=       kN/m ；"},
    {"Label4", "Frame2", "QLabel", {1800, 200, 135, 135}, "3"},
    {"Text2", "Frame2", "QLineEdit", {3000, 240, 375, 270}, "11"},
    {"Label5", "Frame2", "QLabel", {3960, 200, 135, 135}, "3"},
    {"Label6", "Frame2", "QLabel", {120, 600, 2295, 255}, "土侧压力系数Ko="},
    {"Text3", "Frame2", "QLineEdit", {1560, 600, 495, 270}, "0.5"},
    {"Frame3", "Frame1", "QGroupBox", {0, 1080, 5415, 1335}, "地下室条件："},
    {"Label7", "Frame3", "QLabel", {120, 240, 4935, 375}, "Lo=       mm；L1=       mm；L2=      mm；L3=      mm；"},
    {"Text4", "Frame3", "QLineEdit", {450, 240, 495, 270}, "500"},
    {"Text5", "Frame3", "QLineEdit", {1680, 240, 495, 270}, "3500"},
    {"Text6", "Frame3", "QLineEdit", {2920, 240, 495, 270}, "3500"},
    {"Text7", "Frame3", "QLineEdit", {4080, 240, 495, 270}, "3200"},
    {"Label8", "Frame3", "QLabel", {120, 600, 4935, 255}, "d1=       mm；d2=      mm；d3=      mm；"},
    {"Text8", "Frame3", "QLineEdit", {480, 600, 375, 270}, "350"},
    {"Text9", "Frame3", "QLineEdit", {1680, 600, 375, 270}, "450"},
    {"Text10", "Frame3", "QLineEdit", {2880, 600, 375, 270}, "500"},
    {"Label9", "Frame3", "QLabel", {120, 960, 4815, 255}, "H1=       mm；H2=       mm；地面堆载p=      kN/m"},
    {"Text11", "Frame3", "QLineEdit", {480, 960, 495, 270}, "1000"},
    {"Text12", "Frame3", "QLineEdit", {1680, 960, 495, 270}, " "},
    {"Text13", "Frame3", "QLineEdit", {3600, 960, 375, 270}, "10"},
    {"Label10", "Frame3", "QLabel", {4440, 920, 135, 135}, "2"},
    {"Frame4", "Frame1", "QGroupBox", {0, 2520, 5415, 615}, "材料"},
    {"Label11", "Frame4", "QLabel", {240, 240, 4575, 255}, "混凝土强度等级为C     ；钢筋抗拉强度fy=      N/mm"},
    {"Text14", "Frame4", "QLineEdit", {1800, 240, 375, 270}, "30"},
    {"Text15", "Frame4", "QLineEdit", {3840, 240, 375, 270}, "300"},
    {"Label12", "Frame4", "QLabel", {4640, 195, 135, 135}, "2"},
    {"Frame5", "Frame1", "QGroupBox", {0, 3240, 5415, 2415}, "侧壁实配钢筋"},
    {"Label13",
     "Frame5",
     "QLabel",
     {120, 240, 5175, 375},
     "一层\uE001     @     钢筋面积As1=      mm；配筋率ρ1=       %"},
    {"Text16", "Frame5", "QLineEdit", {720, 240, 375, 270}, "14"},
    {"Text17", "Frame5", "QLineEdit", {1200, 240, 375, 270}, "120"},
    {"Text18", "Frame5", "QLineEdit", {2760, 240, 495, 270}, " "},
    {"Text19", "Frame5", "QLineEdit", {4560, 240, 495, 270}, " "},
    {"Label16", "Frame5", "QLabel", {1680, 600, 2895, 255}, "裂缝宽度=          mm；"},
    {"Text28", "Frame5", "QLineEdit", {2760, 600, 495, 270}, " "},
    {"Text29", "Frame5", "QLineEdit", {3840, 600, 1215, 270}, " "},
    {"Label14",
     "Frame5",
     "QLabel",
     {120, 960, 5175, 255},
     "二层\uE001     @     钢筋面积As2=      mm；配筋率ρ2=       %"},
    {"Text20", "Frame5", "QLineEdit", {720, 960, 375, 270}, "16"},
    {"Text21", "Frame5", "QLineEdit", {1200, 960, 375, 270}, "120"},
    {"Text22", "Frame5", "QLineEdit", {2760, 960, 495, 270}, " "},
    {"Text23", "Frame5", "QLineEdit", {4560, 960, 495, 270}, " "},
    {"Label17", "Frame5", "QLabel", {1680, 1320, 3375, 255}, "裂缝宽度=          mm；    "},
    {"Text34", "Frame5", "QLineEdit", {2760, 1320, 495, 270}, " "},
    {"Text30", "Frame5", "QLineEdit", {3840, 1320, 1215, 270}, " "},
    {"Label15",
     "Frame5",
     "QLabel",
     {120, 1680, 5175, 255},
     "三层\uE001     @     钢筋面积As3=      mm；配筋率ρ3=       %"},
    {"Text24", "Frame5", "QLineEdit", {720, 1680, 375, 270}, "16"},
    {"Text25", "Frame5", "QLineEdit", {1200, 1680, 375, 270}, "100"},
    {"Text26", "Frame5", "QLineEdit", {2760, 1680, 495, 270}, " "},
    {"Text27", "Frame5", "QLineEdit", {4560, 1680, 495, 270}, " "},
    {"Label18", "Frame5", "QLabel", {1680, 2040, 2775, 255}, "裂缝宽度=          mm；"},
    {"Text31", "Frame5", "QLineEdit", {2760, 2040, 495, 270}, " "},
    {"Text32", "Frame5", "QLineEdit", {3840, 2040, 1215, 270}, " "},
    {"Option1", "Frame6", "QRadioButton", {960, 0, 1335, 255}, "人防地下室"},
    {"Option2", "Frame6", "QRadioButton", {2160, 0, 1575, 255}, "非人防地下室"},
    {"Label19", "Frame6", "QLabel", {120, 360, 5055, 255}, "负     层为人防地下室；查《人防规》50038-94表4.5.3-1外墙"},
    {"Text35", "Frame6", "QLineEdit", {360, 360, 255, 270}, "3"},
    {"Label20", "Frame6", "QLabel", {120, 720, 3015, 255}, "等效静荷载标准值=     kN/m"},
    {"Text36", "Frame6", "QLineEdit", {1680, 720, 375, 270}, "30"},
    {"Label21", "Frame6", "QLabel", {2480, 680, 135, 135}, "2"},
    {"Label22", "Frame6", "QLabel", {120, 1080, 4215, 255}, "计算配筋面积顶端=       mm ；配筋率=      %"},
    {"Text37", "Frame6", "QLineEdit", {1680, 1080, 495, 270}, " "},
    {"Label23", "Frame6", "QLabel", {2480, 1035, 135, 135}, "2"},
    {"Text38", "Frame6", "QLineEdit", {3360, 1080, 495, 270}, " "},
    {"Label24", "Frame6", "QLabel", {1200, 1440, 3855, 255}, "底端=       mm ；配筋率=      %"},
    {"Text39", "Frame6", "QLineEdit", {1680, 1440, 495, 270}, " "},
    {"Label25", "Frame6", "QLabel", {2480, 1380, 135, 135}, "2"},
    {"Text40", "Frame6", "QLineEdit", {3360, 1440, 495, 270}, " "},
    {"Label26", "Frame6", "QLabel", {4080, 1200, 1215, 375}, ""},
};

// The civil-air-defence controls that the option pair switches.
const char* const kCivilDefenceControls[] = {"Text35",  "Text36",  "Text37",  "Text38",  "Text39",
                                             "Text40",  "Label19", "Label20", "Label21", "Label22",
                                             "Label23", "Label24", "Label25", "Label26"};

// Where the characters of a label's caption are drawn: x of the left edge of
// character i (i = size: the end), in the label's parent.
std::vector<qreal> CharacterEdges(QLabel* label) {
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<qreal> edges;
    for (int i = 0; i <= label->text().size(); ++i) edges.push_back(label->x() + line.cursorToX(i));
    return edges;
}

// Rows of the image that hold dark ink, grouped into runs of consecutive rows.
int InkRowRuns(const QImage& image, int margin) {
    int runs = 0;
    bool inRun = false;
    for (int y = margin; y < image.height() - margin; ++y) {
        bool ink = false;
        for (int x = margin; x < image.width() - margin && !ink; ++x) {
            const QColor c = image.pixelColor(x, y);
            ink = c.red() + c.green() + c.blue() < 200;
        }
        if (ink && !inRun) ++runs;
        inRun = ink;
    }
    return runs;
}

}  // namespace

class SideWallWindowTest : public QObject, private WindowDriver<SideWallWindow> {
    Q_OBJECT

public:
    // The windows open on the screens of a desktop.
    static void initMain() { walls::gui::UseDesktopOffscreenScreens(); }

private slots:
    void init();
    void cleanup();

    void everyElementAsDesigned();
    void windowAsDesigned();
    void coloursAndFonts();
    void boxesSitOverTheirBlankRuns();
    void superscriptsStandOverTheirUnits();
    void reportBoxShowsLinesAsTheyAre();
    void commandCaptionStandsAsTwoCharacters();
    void statesAtStart();
    void optionButtonsSwitchTheFourteenControls();
    void optionButtonsByKeyboard();
    void tabOrderAsDesigned();
    void tabOrderWithCivilDefence();
    void pressWithDefaultsFillsTheBoxes();
    void pressShowsTheReportLineByLine();
    void pressWithEmptyGradeWritesOnlyText12();
    void lowGradeKeepsTheEarlierNote();
    void gradeWithAStrayCommaStops();
    void copyFromTheReportBox();
    void civilResultsStayGreyedAfterOption2();
    void stoppedPressGreysTheEarlierResults();
    void smallerScreenScrollsTheClientArea();
    void reportBoxTakesTheRoomOfATallerWindow();
    void enterOnTheButtonPressesIt();
    void failingVerdictIsRed();
    void clippedResultShowsItsTextAsTooltip();

private:
    QStringList ReportLines() const { return Find<QPlainTextEdit>("Text33")->toPlainText().split(QLatin1Char('\n')); }
};

void SideWallWindowTest::init() { OpenWindow(); }

void SideWallWindowTest::cleanup() { DeleteWindow(); }

void SideWallWindowTest::everyElementAsDesigned() {
    for (const DesignElement& e : kDesign) {
        QWidget* widget = Find(e.name);
        // The note label keeps its place and width and grows downward to
        // hold two lines of the window's font, inside its frame.
        const bool note = QByteArray(e.name) == "Label26";
        CheckAgainstDesign(widget, e, note ? DesignedPlace::kGrownToTwoLines : DesignedPlace::kExact);
        if (QTest::currentTestFailed()) return;
        if (note) QVERIFY(widget->geometry().bottom() < widget->parentWidget()->height() - 2);
    }
}

void SideWallWindowTest::windowAsDesigned() {
    // No maximise button; it opens at the design size, the status bar below
    // the client area, every element in view.
    QCOMPARE(window_->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("Telquist"));
    // The design's icon, drawn from its SVG.
    QVERIFY(!window_->windowIcon().pixmap(32, 32).isNull());
    QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window_->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(ClientArea(window_)->size(), QSize(737, 705));
    CheckEveryElementInView(window_);
    if (QTest::currentTestFailed()) return;

    // The diagram at its own pixel size, inside the white picture box.
    auto* picture = Find<QLabel>("Picture1");
    const QPixmap diagram = picture->pixmap();
    QVERIFY(!diagram.isNull());
    QCOMPARE(diagram.deviceIndependentSize().width(), 348.0);
    QCOMPARE(diagram.deviceIndependentSize().height(), qreal(std::min(257, picture->contentsRect().height())));
    const QImage drawn = diagram.toImage();
    const int blue = CountPixels(drawn, [](QColor c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; });
    const int black = CountPixels(drawn, [](QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; });
    QVERIFY2(black > 500 && blue > 500, "the diagram is a black and blue drawing");
}

void SideWallWindowTest::coloursAndFonts() {
    const QColor magenta(255, 0, 255), lightGreen(192, 255, 192), silver(192, 192, 192), green(0, 255, 0);
    // Frame captions in magenta, Frame4's in the default colour: read off the
    // drawn caption.
    auto captionHasMagenta = [](QGroupBox* frame) {
        const QImage image = frame->grab(QRect(0, 0, frame->width(), 14)).toImage();
        return CountPixels(image, [](QColor c) { return c == QColor(255, 0, 255); }) > 0;
    };
    for (const char* name : {"Frame2", "Frame3", "Frame5", "Frame6"})
        QVERIFY2(captionHasMagenta(Find<QGroupBox>(name)), name);
    QVERIFY(!captionHasMagenta(Find<QGroupBox>("Frame4")));

    for (const char* name : {"Text18", "Text19", "Text22", "Text23", "Text26", "Text27", "Text28", "Text29", "Text30",
                             "Text31", "Text32", "Text34", "Text37", "Text38", "Text39", "Text40"}) {
        QVERIFY2(Find(name)->palette().color(QPalette::Active, QPalette::Base) == lightGreen, name);
        QVERIFY2(Find(name)->palette().color(QPalette::Disabled, QPalette::Base) == lightGreen, name);
    }
    for (const char* name : {"Text1", "Text14", "Text35"})
        QVERIFY2(Find(name)->palette().color(QPalette::Base) != lightGreen, name);
    QCOMPARE(Find("Text12")->palette().color(QPalette::Disabled, QPalette::Base), silver);
    QCOMPARE(Find("Text33")->palette().color(QPalette::Base), silver);
    QCOMPARE(Find("Command1")->palette().color(QPalette::Button), green);
    QCOMPARE(Find("Picture1")->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(Find("Picture1")->autoFillBackground());

    // The window's font, the superscripts and the button's.
    QCOMPARE(window_->font().family(), QStringLiteral("宋体"));
    QCOMPARE(window_->font().pointSizeF(), 9.0);
    QCOMPARE(Find("Label2")->font().pointSizeF(), 9.0);
    for (const char* name : {"Label4", "Label5", "Label10", "Label12", "Label21", "Label23", "Label25"}) {
        QCOMPARE(Find(name)->font().family(), QStringLiteral("宋体"));
        QCOMPARE(Find(name)->font().pointSizeF(), 6.75);
    }
    QCOMPARE(Find("Command1")->font().family(), QStringLiteral("宋体"));
    QCOMPARE(Find("Command1")->font().pointSizeF(), 21.75);

    // The blank runs are laid out for half-width blanks and Latin letters and
    // full-width Chinese characters: a blank is half a Chinese character.
    const QFontMetricsF metrics(Find("Label7")->font());
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("       ")), 7 * metrics.horizontalAdvance(QStringLiteral("m")));
    QCOMPARE(2 * metrics.horizontalAdvance(QStringLiteral(" ")), metrics.horizontalAdvance(QStringLiteral("层")));
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("层")), 12.0);

    // The private-use characters come from the report font.
    const QString reportFamily = walls::gui::LoadReportFont();
    QVERIFY(!reportFamily.isEmpty());
    for (const char* name : {"Label13", "Label14", "Label15"})
        QCOMPARE(FamilyDrawing(Find(name)->font(), 0xE001), reportFamily);
    for (char32_t c : {0xE010, 0xE011, 0xE017, 0xE029, 0xE033, 0xE034, 0xE035}) {
        QCOMPARE(FamilyDrawing(Find("Text33")->font(), c), reportFamily);
    }
    // ... and the rest of the report from the half-width CJK font after it.
    const QFontMetricsF reportMetrics(Find("Text33")->font());
    QCOMPARE(2 * reportMetrics.horizontalAdvance(QStringLiteral(" ")),
             reportMetrics.horizontalAdvance(QStringLiteral("计")));
}

void SideWallWindowTest::boxesSitOverTheirBlankRuns() {
    // Each box on a label's row stands over the label's blanks only, so the
    // row reads as one sentence with the boxes in it and no box hides a
    // character of the label.
    int boxesChecked = 0;
    for (const DesignElement& l : kDesign) {
        auto* label = qobject_cast<QLabel*>(Find(l.name));
        if (label == nullptr || l.place[3] <= 135 || label->text().isEmpty()) continue;
        const QString text = label->text();
        const std::vector<qreal> edges = CharacterEdges(label);
        for (QLineEdit* box : label->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
            const qreal left = box->x(), right = box->x() + box->width();
            if (box->y() != label->y() || left >= edges.back() || right <= edges.front()) continue;
            for (int i = 0; i < text.size(); ++i) {
                const bool hidden = text[i] != QLatin1Char(' ') && edges[i] < right && left < edges[i + 1];
                QVERIFY2(!hidden,
                         qPrintable(box->objectName() + " hides \"" + text[i] + "\" of " + label->objectName()));
            }
            ++boxesChecked;
        }
    }
    QCOMPARE(boxesChecked, 35);  // every input and result box that stands in a caption
}

void SideWallWindowTest::superscriptsStandOverTheirUnits() {
    // A superscript starts where its unit "m" ends, over the blank after it
    // when the caption has one there.
    for (const char* name : {"Label4", "Label5", "Label10", "Label12", "Label21", "Label23", "Label25"}) {
        QWidget* superscript = Find(name);
        bool overAUnit = false;
        for (QLabel* label : superscript->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label == superscript || label->text().size() < 2) continue;
            if (superscript->y() > label->y() || label->y() - superscript->y() > 5) continue;
            const QString text = label->text();
            const std::vector<qreal> edges = CharacterEdges(label);
            for (int i = 1; i <= text.size(); ++i) {
                if (text[i - 1] == QLatin1Char('m') && (i == text.size() || text[i] != QLatin1Char('m')) &&
                    edges[i] - 1.5 <= superscript->x() && superscript->x() <= edges[i] + 6.5) {
                    overAUnit = true;
                }
            }
        }
        QVERIFY2(overAUnit, name);
    }
}

void SideWallWindowTest::reportBoxShowsLinesAsTheyAre() {
    auto* report = Find<QPlainTextEdit>("Text33");
    CheckReportBoxAsDesigned(report);
    if (QTest::currentTestFailed()) return;
    // The engineer may edit the report.
    report->setFocus();
    QTest::keyClick(report, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(report, QStringLiteral(" 2"));
    QCOMPARE(report->toPlainText(), QStringLiteral("计算书 2"));
}

void SideWallWindowTest::commandCaptionStandsAsTwoCharacters() {
    auto* command = Find<QPushButton>("Command1");
    QCOMPARE(command->text(), QStringLiteral("验     算"));
    // Drawn wrapped: two separate rows of ink, one character above the other.
    const QImage image = command->grab().toImage();
    QCOMPARE(InkRowRuns(image, 4), 2);
    // The count tells one line from two: the same button made wide draws
    // the caption on one line.
    const QSize designed = command->size();
    command->resize(200, designed.height());
    QCOMPARE(InkRowRuns(command->grab().toImage(), 4), 1);
    command->resize(designed);
}

void SideWallWindowTest::statesAtStart() {
    QVERIFY(Find<QRadioButton>("Option2")->isChecked());
    QVERIFY(!Find<QRadioButton>("Option1")->isChecked());
    for (const char* name : kCivilDefenceControls) {
        QVERIFY2(Find(name)->isEnabled() == (QByteArray(name) == "Label25"), name);
    }
    QVERIFY(!Find("Text12")->isEnabled());
    QVERIFY(Find<QLineEdit>("Text12")->isReadOnly());
    QCOMPARE(Text("Text33"), QStringLiteral("计算书"));
    for (const char* name : {"Option1", "Option2", "Command1", "Text1", "Text11", "Text13", "Text18", "Text33"}) {
        QVERIFY2(Find(name)->isEnabled(), name);
    }
    QCOMPARE(Status(), QString());
}

void SideWallWindowTest::optionButtonsSwitchTheFourteenControls() {
    auto enabledCount = [this] {
        int n = 0;
        for (const char* name : kCivilDefenceControls) n += Find(name)->isEnabled() ? 1 : 0;
        return n;
    };
    Click("Option1");
    QCOMPARE(enabledCount(), 14);
    Click("Option1");
    QCOMPARE(enabledCount(), 14);
    QVERIFY(Find<QRadioButton>("Option1")->isChecked());
    Click("Option2");
    QCOMPARE(enabledCount(), 0);  // Label25 too, although it started enabled
    QVERIFY(!Find<QRadioButton>("Option1")->isChecked());
    Click("Option2");
    QCOMPARE(enabledCount(), 0);
    Click("Option1");
    QCOMPARE(enabledCount(), 14);

    // Neither click touches a text.
    for (const char* name : {"Text35", "Text36", "Text37", "Text40", "Label26"}) {
        const DesignElement* e = std::find_if(std::begin(kDesign), std::end(kDesign),
                                              [&](const DesignElement& d) { return QByteArray(d.name) == name; });
        QCOMPARE(Text(name), Q(e->text));
    }
    // Once enabled, the storey box takes typing.
    TypeInto("Text35", QStringLiteral("2"));
    QCOMPARE(Text("Text35"), QStringLiteral("2"));
}

void SideWallWindowTest::optionButtonsByKeyboard() {
    auto* option2 = Find<QRadioButton>("Option2");
    option2->setFocus();
    QTest::keyClick(option2, Qt::Key_Left);
    QVERIFY(Find<QRadioButton>("Option1")->isChecked());
    QVERIFY(Find("Text35")->isEnabled());
    QVERIFY(Find("Label26")->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(option2->isChecked());
    QVERIFY(!Find("Text35")->isEnabled());
    QVERIFY(!Find("Label25")->isEnabled());
}

// Tab reaches the option pair once, at Option1, whichever is selected: the
// arrow keys move within the pair (optionButtonsByKeyboard).
void SideWallWindowTest::tabOrderAsDesigned() {
    // The focus starts on the picture box, the first stop.
    QCOMPARE(QApplication::focusWidget(), Find("Picture1"));
    // Text12 and the greyed civil-air-defence boxes are passed over.
    QStringList expected{QStringLiteral("Picture1")};
    for (int i = 1; i <= 33; ++i) {
        if (i != 12) expected << QStringLiteral("Text%1").arg(i);
    }
    expected << QStringLiteral("Command1") << QStringLiteral("Text34") << QStringLiteral("Option1");
    QCOMPARE(TabCycle(), expected);
}

void SideWallWindowTest::tabOrderWithCivilDefence() {
    Click("Option1");
    QStringList expected{QStringLiteral("Picture1")};
    for (int i = 1; i <= 33; ++i) {
        if (i != 12) expected << QStringLiteral("Text%1").arg(i);
    }
    expected << QStringLiteral("Command1") << QStringLiteral("Text34") << QStringLiteral("Text35")
             << QStringLiteral("Text36") << QStringLiteral("Text37") << QStringLiteral("Text38")
             << QStringLiteral("Option1") << QStringLiteral("Text39") << QStringLiteral("Text40");
    QCOMPARE(TabCycle(), expected);
}

void SideWallWindowTest::pressWithDefaultsFillsTheBoxes() {
    Click("Command1");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("Text12"), QStringLiteral("9700"));
    QCOMPARE(Text("Label26"), QStringLiteral("受弯构件最小配筋率为0.25%"));
    QCOMPARE(Text("Text18"), QStringLiteral("1282.81591666667"));
    QCOMPARE(Text("Text19"), QStringLiteral("0.43"));
    QCOMPARE(Text("Text28"), QStringLiteral("0.20"));
    QCOMPARE(Text("Text29"), QStringLiteral("满足要求"));
    // A result longer than its box shows from its start.
    QCOMPARE(Find<QLineEdit>("Text18")->cursorPosition(), 0);
    // Storey 3's width from the worked example, its verdict with it.
    QCOMPARE(Text("Text31"), QStringLiteral("0.11"));
    QCOMPARE(Text("Text32"), QStringLiteral("满足要求"));
    for (const char* name : {"Text22", "Text23", "Text26", "Text27", "Text34", "Text30"}) {
        QVERIFY2(Text(name).trimmed().size() > 0, name);
    }
    // The civil-air-defence part is off: its results keep the design's blank.
    for (const char* name : {"Text37", "Text38", "Text39", "Text40"}) QCOMPARE(Text(name), QStringLiteral(" "));
}

void SideWallWindowTest::pressShowsTheReportLineByLine() {
    Click("Command1");
    auto* report = Find<QPlainTextEdit>("Text33");
    // 96 lines, each ended by CR LF, and the empty line after the last.
    QCOMPARE(report->blockCount(), 97);
    const QString shown = report->toPlainText();
    QVERIFY(!shown.contains(QLatin1Char('\r')));
    QCOMPARE(shown.count(QLatin1Char('\n')), 96);

    // Exactly the lines of the press's report, the engineer's view of them.
    walls::MapForm form = side_wall::SideWallDesignForm();
    side_wall::RunSideWallCheck(form);
    const QStringList expected = QString::fromStdString(form.Text("Text33")).split(QStringLiteral("\r\n"));
    QCOMPARE(expected.size(), 97);
    const QStringList lines = ReportLines();
    QCOMPARE(lines, expected);
    QCOMPARE(lines[0], QStringLiteral("                地 下 室 侧 壁 计 算 书"));
    QCOMPARE(lines[1], QStringLiteral("  "));
    QVERIFY(lines[2].startsWith(QStringLiteral("条件：1、土质参数：容重γ=18kN/m\uE011")));
    QVERIFY(lines[2].endsWith(QStringLiteral("mm；(在负一层)")));
    QVERIFY(!lines[74].isEmpty());
    for (int line = 76; line <= 96; ++line) QVERIFY2(lines[line - 1].isEmpty(), qPrintable(QString::number(line)));
    for (int block = 0; block < report->blockCount(); ++block) {
        QCOMPARE(report->document()->findBlockByNumber(block).text(), lines[block]);
    }
}

void SideWallWindowTest::pressWithEmptyGradeWritesOnlyText12() {
    TypeInto("Text4", QStringLiteral("600"));
    TypeInto("Text14", QString());
    QCOMPARE(Text("Text14"), QString());
    Click("Command1");
    QCOMPARE(Text("Text12"), QStringLiteral("9800"));
    QVERIFY(!Status().isEmpty());
    for (const char* name : {"Text18", "Text19", "Text28", "Text29", "Text31", "Text32"})
        QCOMPARE(Text(name), QStringLiteral(" "));
    QCOMPARE(Text("Label26"), QString());
    QCOMPARE(Text("Text33"), QStringLiteral("计算书"));

    // The engineer mends the grade; the next press clears the reason and runs through.
    TypeInto("Text14", QStringLiteral("30"));
    Click("Command1");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("Label26"), QStringLiteral("受弯构件最小配筋率为0.25%"));
    QCOMPARE(Find<QPlainTextEdit>("Text33")->blockCount(), 97);
}

void SideWallWindowTest::gradeWithAStrayCommaStops() {
    Click("Command1");
    QCOMPARE(Status(), QString());
    const QString report = Text("Text33");
    // "3,0" is not C30: a comma stands only between groups of three digits.
    TypeInto("Text14", QStringLiteral("3,0"));
    Click("Command1");
    QCOMPARE(Status(), QStringLiteral("混凝土强度等级不是数字"));
    QCOMPARE(Text("Text33"), report);
}

void SideWallWindowTest::copyFromTheReportBox() {
    Click("Command1");
    auto* report = Find<QPlainTextEdit>("Text33");
    report->setFocus();
    // Line 11 of the report, selected by the keyboard and copied: the
    // exponent and the superscript 2 as real characters.
    QTest::keyClick(report, Qt::Key_Home, Qt::ControlModifier);
    for (int line = 1; line < 11; ++line) QTest::keyClick(report, Qt::Key_Down);
    QTest::keyClick(report, Qt::Key_End, Qt::ShiftModifier);
    const QString line11 = report->textCursor().selectedText();
    QVERIFY(line11.contains(QStringLiteral("×10\uE017")));
    QApplication::clipboard()->clear();
    QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, QString::fromStdString(walls::glyph::WithRealCharacters(line11.toStdString())));
    QVERIFY(copied.contains(QStringLiteral("×10⁻³=9.00kN/m")));
    // The whole report: no private-use character reaches the clipboard.
    QTest::keyClick(report, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(report, Qt::Key_C, Qt::ControlModifier);
    const QString all = QApplication::clipboard()->text();
    QCOMPARE(all, QString::fromStdString(walls::glyph::WithRealCharacters(report->toPlainText().toStdString())));
    for (QChar c : all) QVERIFY(c.category() != QChar::Other_PrivateUse);
    QVERIFY(report->toPlainText().contains(QChar(0xE010)));
}

void SideWallWindowTest::lowGradeKeepsTheEarlierNote() {
    TypeInto("Text14", QStringLiteral("40"));
    Click("Command1");
    QCOMPARE(Text("Label26"), QStringLiteral("受弯构件最小配筋率为0.3%"));
    TypeInto("Text14", QStringLiteral("25"));
    Click("Command1");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("Label26"), QStringLiteral("受弯构件最小配筋率为0.3%"));
    // The press ran with C25's strengths.
    QVERIFY(ReportLines()[6].contains(QStringLiteral("混凝土强度等级为C25，fc=11.9 N/mm\uE010")));
}

void SideWallWindowTest::civilResultsStayGreyedAfterOption2() {
    Click("Option1");
    Click("Command1");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("Text37"), QStringLiteral("773"));
    QCOMPARE(Text("Text39"), QStringLiteral("861"));
    // Ratios 0.1·As/ho with ho = 450 mm of storey 3.
    QCOMPARE(Text("Text38"), QStringLiteral("0.17"));
    QCOMPARE(Text("Text40"), QStringLiteral("0.19"));
    QStringList lines = ReportLines();
    QCOMPARE(lines[75], QStringLiteral("      3、人防计算："));
    QVERIFY(lines[86].endsWith(QStringLiteral("=773mm\uE010")));
    QVERIFY(lines[89].isEmpty());

    Click("Option2");
    Click("Command1");
    QCOMPARE(Status(), QString());
    const std::vector<std::pair<const char*, const char*>> kept = {
        {"Text37", "773"}, {"Text38", "0.17"}, {"Text39", "861"}, {"Text40", "0.19"}};
    for (const auto& [name, text] : kept) {
        QCOMPARE(Text(name), Q(text));
        QVERIFY2(!Find(name)->isEnabled(), name);
    }
    lines = ReportLines();
    QCOMPARE(lines.size(), 97);
    for (int line = 76; line <= 89; ++line) QVERIFY2(lines[line - 1].isEmpty(), qPrintable(QString::number(line)));
}

void SideWallWindowTest::stoppedPressGreysTheEarlierResults() {
    // The result and report boxes of a press; H2 comes first and is written
    // before the grade is looked up.
    const std::vector<const char*> results = {"Text18", "Text19", "Text22", "Text23", "Text26", "Text27", "Text28",
                                              "Text29", "Text34", "Text30", "Text31", "Text32", "Text33"};
    const std::vector<const char*> civil = {"Text37", "Text38", "Text39", "Text40", "Label26"};
    Click("Command1");
    QCOMPARE(Status(), QString());
    std::map<std::string, QString> texts;
    std::map<std::string, QColor> colours;
    for (const std::vector<const char*>& names : {results, civil, std::vector<const char*>{"Text12"}}) {
        for (const char* name : names) {
            texts[name] = Text(name);
            colours[name] = TextColour(Find(name));
        }
    }
    for (const char* name : results) QVERIFY2(colours[name] != kGreyedText, name);
    QVERIFY(BlackTextPixels(Find("Text18")) > 20);

    // Grade 70 is not in the table: the press stops after H2.
    TypeInto("Text14", QStringLiteral("70"));
    TypeInto("Text11", QStringLiteral("1200"));
    Click("Command1");
    QCOMPARE(Status(), QStringLiteral("混凝土强度等级C70不在C20～C60之内"));
    QCOMPARE(Text("Text12"), QStringLiteral("9500"));
    // H2 keeps its disabled look on silver.
    QCOMPARE(TextColour(Find("Text12")), colours["Text12"]);
    // The three verdicts "满足要求" and the whole C30 report stay as they
    // were, greyed.
    for (const char* name : results) {
        QCOMPARE(Text(name), texts[name]);
        QVERIFY2(TextColour(Find(name)) == kGreyedText, name);
    }
    for (const char* name : {"Text29", "Text30", "Text32"}) QCOMPARE(Text(name), QStringLiteral("满足要求"));
    QVERIFY(Text("Text33").contains(QStringLiteral("C30")));
    for (const char* name : {"Text29", "Text33"}) {
        QVERIFY2(BlackTextPixels(Find(name)) == 0, name);
        QVERIFY2(GreyedTextPixels(Find(name)) > 20, name);
    }
    // The civil-air-defence part is off: its results and the grade's note
    // look disabled as before, and greyed once it is on.
    for (const char* name : civil) QVERIFY2(TextColour(Find(name)) == colours[name], name);
    Click("Option1");
    for (const char* name : civil) QVERIFY2(TextColour(Find(name)) == kGreyedText, name);
    Click("Option2");

    // The reason stays while the engineer mends the grade; the next press
    // runs to its end and shows everything as before.
    TypeInto("Text14", QStringLiteral("30"));
    QCOMPARE(Status(), QStringLiteral("混凝土强度等级C70不在C20～C60之内"));
    Click("Command1");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("Text12"), QStringLiteral("9500"));
    for (const std::vector<const char*>& names : {results, civil}) {
        for (const char* name : names) QVERIFY2(TextColour(Find(name)) == colours[name], name);
    }
    QVERIFY(BlackTextPixels(Find("Text18")) > 20);
    QVERIFY(BlackTextPixels(Find("Text33")) > 20);
    Click("Option1");
    for (const char* name : civil) QVERIFY2(TextColour(Find(name)) != kGreyedText, name);
}

void SideWallWindowTest::smallerScreenScrollsTheClientArea() {
    // 1920 x 1080 at 200 % gives a window 960 x 540: the design is taller.
    const auto scaled = OpenOnScreen<SideWallWindow>(walls::gui::kDoubleScaledDesktopScreen);
    QCOMPARE(scaled->screen()->name(), walls::gui::kDoubleScaledDesktopScreen);
    QWidget* const report = FindChild(scaled.get(), "Text33");
    CheckClientAreaScrolls(scaled.get(), report);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(report->geometry(), QRect(8, 400, 665, 289));
}

void SideWallWindowTest::reportBoxTakesTheRoomOfATallerWindow() {
    QWidget* const report = Find("Text33");
    const QRect designed = report->geometry();
    const auto others = PlacesOfAllBut(window_, kDesign, "Text33");
    // The button right of the report box keeps its place, so the box grows
    // downward only.
    window_->resize(window_->size() + QSize(120, 240));
    QApplication::processEvents();
    CheckEveryElementInView(window_);
    QCOMPARE(report->geometry(), QRect(designed.topLeft(), designed.size() + QSize(0, 240)));
    for (const auto& [name, place] : others) QCOMPARE(Find(name)->geometry(), place);
}

void SideWallWindowTest::enterOnTheButtonPressesIt() {
    auto* command = Find<QPushButton>("Command1");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        Find<QPlainTextEdit>("Text33")->clear();
        command->setFocus();
        QTest::keyClick(command, key);
        QCOMPARE(ReportLines().size(), 97);
        QCOMPARE(Text("Text18"), QStringLiteral("1282.81591666667"));
    }
}

void SideWallWindowTest::failingVerdictIsRed() {
    const QColor red(255, 0, 0);
    const QColor designed = TextColour(Find("Text29"));
    QVERIFY(designed != red);
    // Sparse bars at level -1 fail the crack-width check.
    TypeInto("Text17", QStringLiteral("250"));
    Click("Command1");
    QCOMPARE(Text("Text29"), QString::fromUtf8(side_wall::VerdictFail));
    QCOMPARE(TextColour(Find("Text29")), red);
    QCOMPARE(Text("Text30"), QString::fromUtf8(side_wall::VerdictPass));
    QCOMPARE(TextColour(Find("Text30")), designed);
    // Back to the design's bars, it passes and reads as designed.
    TypeInto("Text17", QStringLiteral("120"));
    Click("Command1");
    QCOMPARE(Text("Text29"), QString::fromUtf8(side_wall::VerdictPass));
    QCOMPARE(TextColour(Find("Text29")), designed);
}

void SideWallWindowTest::clippedResultShowsItsTextAsTooltip() {
    auto* steel = Find<QLineEdit>("Text18");
    QCOMPARE(steel->toolTip(), QString());
    Click("Command1");
    QCOMPARE(steel->text(), QStringLiteral("1282.81591666667"));
    QVERIFY(steel->fontMetrics().horizontalAdvance(steel->text()) > steel->contentsRect().width() - 4);
    QCOMPARE(steel->toolTip(), steel->text());
    // A result that fits has none.
    QCOMPARE(Text("Text19"), QStringLiteral("0.43"));
    QCOMPARE(Find("Text19")->toolTip(), QString());
}

QTEST_MAIN(SideWallWindowTest)
#include "side_wall_window_test.moc"
