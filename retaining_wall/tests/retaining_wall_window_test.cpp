// Brandock's windows as the engineer uses them, on the offscreen platform: the
// design at start, the road-load list, the menus, runs of the check, the
// instructions window, saving the report through the save dialog and
// printing it to a PDF file that pdftotext reads back.

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <iconv.h>
#include <sys/stat.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/calculation_stopped.h"
#include "common/gui/testing/window_test_support.h"
#include "retaining_wall/instructions_window.h"
#include "retaining_wall/report_printer.h"
#include "retaining_wall/retaining_wall_check.h"
#include "retaining_wall/retaining_wall_report.h"
#include "retaining_wall/retaining_wall_window.h"

namespace {

using namespace walls::gui::testing;

// Every element of Form1 as it stands once the window has loaded.
const DesignElement kDesign[] = {
    {"Picture1", "centralwidget", "QLabel", {0, 100, 3735, 3015}, nullptr},
    {"Frame2", "centralwidget", "QGroupBox", {0, 3240, 3735, 855}, "计算结果："},
    {"Frame1", "centralwidget", "QGroupBox", {3770, 0, 4935, 4095}, "原始数据："},
    {"Label1", "Frame1", "QLabel", {120, 360, 1320, 255}, "墙面高度(m)H＝"},
    {"txth", "Frame1", "QLineEdit", {1440, 360, 1095, 270}, " "},
    {"Label2", "Frame1", "QLabel", {120, 720, 1320, 255}, "墙背坡度(±)N="},
    {"txtn", "Frame1", "QLineEdit", {1440, 720, 1095, 270}, " "},
    {"Label3", "Frame1", "QLabel", {120, 1080, 1320, 255}, "墙面坡度M＝"},
    {"txtm", "Frame1", "QLineEdit", {1440, 1080, 1095, 270}, " "},
    {"Label4", "Frame1", "QLabel", {120, 1440, 1320, 255}, "墙顶宽度B1＝"},
    {"txtb1", "Frame1", "QLineEdit", {1440, 1440, 1095, 270}, " "},
    {"Label5", "Frame1", "QLabel", {120, 1800, 1320, 255}, "墙趾宽度T1＝"},
    {"txtt1", "Frame1", "QLineEdit", {1440, 1800, 1095, 270}, " "},
    {"Label6", "Frame1", "QLabel", {120, 2160, 1320, 255}, "墙趾宽度T2＝"},
    {"txtt2", "Frame1", "QLineEdit", {1440, 2160, 1095, 270}, " "},
    {"Label7", "Frame1", "QLabel", {120, 2520, 1320, 255}, "墙趾高度hd＝"},
    {"txthd", "Frame1", "QLineEdit", {1440, 2520, 1095, 270}, " "},
    {"Label8", "Frame1", "QLabel", {120, 2880, 1320, 255}, "墙底坡度N1="},
    {"txtn1", "Frame1", "QLineEdit", {1440, 2880, 1095, 270}, " "},
    {"Label9", "Frame1", "QLabel", {120, 3240, 1320, 255}, "砌体容重R1＝"},
    {"txtr1", "Frame1", "QLineEdit", {1440, 3240, 1095, 270}, " "},
    {"Label10", "Frame1", "QLabel", {120, 3600, 1320, 255}, "填土高度A1＝"},
    {"txta1", "Frame1", "QLineEdit", {1440, 3600, 1095, 270}, " "},
    {"Label11", "Frame1", "QLabel", {2640, 360, 1080, 255}, "路堤边坡M0＝"},
    {"txtm0", "Frame1", "QLineEdit", {3720, 360, 1095, 270}, " "},
    {"Label12", "Frame1", "QLabel", {2640, 720, 1080, 255}, "路基宽度BB＝"},
    {"txtbb", "Frame1", "QLineEdit", {3720, 720, 1095, 270}, " "},
    {"Label13", "Frame1", "QLabel", {2640, 1080, 1080, 255}, "路肩宽度D1＝"},
    {"txtd1", "Frame1", "QLineEdit", {3720, 1080, 1095, 270}, " "},
    {"Label14", "Frame1", "QLabel", {2640, 1440, 1080, 255}, "填料容重R＝"},
    {"txtr", "Frame1", "QLineEdit", {3720, 1440, 1095, 270}, " "},
    {"Label15", "Frame1", "QLabel", {2640, 1800, 1080, 255}, "内摩擦角Φ＝"},
    {"txtfa", "Frame1", "QLineEdit", {3720, 1800, 1095, 270}, " "},
    {"Label16", "Frame1", "QLabel", {2640, 2160, 1080, 255}, "外摩擦角δ＝"},
    {"txtdt", "Frame1", "QLineEdit", {3720, 2160, 1095, 270}, " "},
    {"Label17", "Frame1", "QLabel", {2640, 2520, 1080, 255}, "挡墙长度L1＝"},
    {"txtl1", "Frame1", "QLineEdit", {3720, 2520, 1095, 270}, " "},
    {"Label18", "Frame1", "QLabel", {2640, 2880, 1080, 255}, "摩擦系数FF＝"},
    {"txtff", "Frame1", "QLineEdit", {3720, 2880, 1095, 270}, " "},
    {"Label19", "Frame1", "QLabel", {2640, 3240, 1080, 255}, "承载力σo＝"},
    {"txts0", "Frame1", "QLineEdit", {3720, 3240, 1095, 270}, " "},
    {"Label20", "Frame1", "QLabel", {2640, 3600, 960, 255}, "设计荷载＝"},
    {"cbohz", "Frame1", "QComboBox", {3600, 3600, 1215, 300}, ""},
    {"Label21", "Frame2", "QLabel", {40, 360, 375, 255}, "Kc＝"},
    {"txtkc", "Frame2", "QLineEdit", {400, 360, 975, 270}, " "},
    {"Label22", "Frame2", "QLabel", {1440, 360, 375, 255}, "Ko＝"},
    {"txtk0", "Frame2", "QLineEdit", {1800, 360, 855, 270}, " "},
    {"Label23", "Frame2", "QLabel", {2680, 360, 375, 255}, "结论"},
    {"txtjl", "Frame2", "QLineEdit", {3140, 360, 495, 270}, " "},
};

// The nineteen input boxes in the order of the focus: down the left column,
// then down the right one.
const char* const kInputBoxes[] = {"txth",  "txtn",  "txtm",  "txtb1", "txtt1", "txtt2", "txthd",
                                   "txtn1", "txtr1", "txta1", "txtm0", "txtbb", "txtd1", "txtr",
                                   "txtfa", "txtdt", "txtl1", "txtff", "txts0"};

const char* const kResultBoxes[] = {"txtkc", "txtk0", "txtjl"};

// The guidance text of frmshm, line by line.
const char* const kGuidance[] = {
    "说明：                          ",
    "     1、本程序主要验算挡土墙的抗滑移稳定性、抗倾覆",
    "稳定性及地基承载力。                ",
    "     2、基底倾斜：土质（<=1：5）、石质（<=1：3.33） ",
    "     3、填料容重：填土（17.0～18.0）、填石（19.0～",
    "20.0）、填石灰土（17.5）       ",
    "     4、基底摩擦系数：粘性土（0.25～0.4）、砂（0.40",
    "）、砾（卵）石类土（0.40～0.50）、软质岩石（0.40～",
    "0.60）、表面粗糙的硬质岩石（0.60～0.70）",
    "     5、砌体容重：砖砌体（18.0）、干砌块石或片石（",
    "21.0）、浆砌片石（23.0）、浆砌块石或料石（24.0～",
    "25.0）、混凝土或片石混凝土（24）、钢筋混凝土（25.0",
    "～26.0）",
    "     6、内摩擦角：不易风化石块（45～50）；不易风化",
    "碎石、大卵石（40）；小卵石、砾石、砾砂、粗砂、石屑",
    "、碎石土（35）；中、细砂、卵（砾）石土、风化石料、",
    "一般土壤（30～35）；粉土（20）",
    "     7、外摩擦角：墙背光滑（δ＝0）；石砌墙身（δ＝φ/2～2*φ/3）；台阶型石砌墙身（δ＝2*φ/3）；假想墙背（δ＝φ）",
};

struct Input {
    const char* box;
    const char* text;
};

// The worked example of the stability check.
const Input kWorkedExample[] = {
    {"txth", "6"},    {"txtn", "0.25"}, {"txtm", "0.05"},  {"txtb1", "1.2"}, {"txtt1", "0.5"},
    {"txtt2", "0.3"}, {"txthd", "0.8"}, {"txtn1", "5"},    {"txtff", "0.4"}, {"txts0", "300"},
    {"txtr1", "23"},  {"txta1", "2"},   {"txtm0", "1.5"},  {"txtbb", "8.5"}, {"txtd1", "0.75"},
    {"txtr", "18"},   {"txtfa", "35"},  {"txtdt", "17.5"}, {"txtl1", "10"},
};

// The bytes of a UTF-8 text in GBK, through glibc's iconv.
QByteArray Gbk(const std::string& utf8) {
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) qFatal("no GBK converter");
    std::string in = utf8;
    QByteArray out(static_cast<qsizetype>(in.size() * 2 + 16), '\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    const size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (done == static_cast<size_t>(-1)) qFatal("text not in GBK");
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    return out;
}

// Answers every modal dialog of type D that opens while it lives, with
// `answer`, and counts them. On a busy machine an answer can be lost (a
// completer popup takes the Return key before the dialog is ready), so a
// dialog still open half a second later is answered again; one that never
// closes is cancelled after twenty seconds, so that the test fails instead of
// hanging.
template <typename D>
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<void(D*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            if (dialog != answered_) {
                answered_ = dialog;
                ++count_;
                ticksOpen_ = 0;
                answer_(dialog);
                return;
            }
            ++ticksOpen_;
            if (ticksOpen_ >= kTicksUntilCancel) {
                dialog->reject();
            } else if (ticksOpen_ % kTicksUntilRetry == 0) {
                answer_(dialog);
            }
        });
        timer_.start(kTickMs);
    }
    int Count() const { return count_; }
    // Answers no further dialog.
    void Stop() { timer_.stop(); }

private:
    static constexpr int kTickMs = 20;
    static constexpr int kTicksUntilRetry = 500 / kTickMs;
    static constexpr int kTicksUntilCancel = 20000 / kTickMs;
    std::function<void(D*)> answer_;
    QTimer timer_;
    QPointer<D> answered_;
    int ticksOpen_ = 0;
    int count_ = 0;
};

// How the application's event loop ended: its exit code, or that it ran for
// ten seconds without ending and was ended with code 1.
struct LoopEnd {
    int code;
    bool timedOut;
};

// Runs the application's event loop, in which `act` runs first, until the
// program ends it.
LoopEnd EventLoopAfter(QObject* context, const std::function<void()>& act) {
    bool timedOut = false;
    QTimer::singleShot(0, context, act);
    // Owned here, so that it cannot fire once the loop has ended.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    deadline.start(10000);
    const int code = QApplication::exec();
    return {code, timedOut};
}

// What the engineer does in the save dialog: put the name in, press Return.
void TypeFileName(QFileDialog* dialog, const QString& path) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr) {
        dialog->reject();
        QFAIL("the save dialog has no file name box");
    }
    // The path goes in at once, as pasted: typed key by key, the dialog's
    // completer may complete a folder name in between on a busy machine, and
    // Return then opens that folder instead of saving.
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    name->insert(path);
    QTest::keyClick(name, Qt::Key_Return);
}

// The text of a PDF as pdftotext lays it out; pages are separated by form
// feeds.
QString PdfText(const QString& pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("pdftotext: %s", process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One word of a PDF's text layer with its box, in points from the page's top
// left corner.
struct PdfWord {
    int page = 0;
    QRectF box;
    QString text;
};

// The words of a PDF as pdftotext -bbox reads them, and the pages' widths.
QList<PdfWord> PdfWords(const QString& pdf, QList<qreal>* pageWidths) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression item(QStringLiteral(
        R"re(<page width="([\d.]+)"|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    int page = -1;
    for (const QRegularExpressionMatch& m : item.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            ++page;
            pageWidths->append(m.captured(1).toDouble());
            continue;
        }
        PdfWord word;
        word.page = page;
        word.box = QRectF(QPointF(m.captured(2).toDouble(), m.captured(3).toDouble()),
                          QPointF(m.captured(4).toDouble(), m.captured(5).toDouble()));
        // The text layer escapes the characters XML reserves.
        word.text = m.captured(6)
                        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append(word);
    }
    return words;
}

// A printed line: its words in order, where it starts and ends.
struct PdfLine {
    QString text;  // the words without the blanks between them
    qreal left = 0, right = 0;
};

// The words grouped into printed lines: the same page and baseline.
QList<PdfLine> PdfLines(const QList<PdfWord>& words) {
    QList<PdfLine> lines;
    int page = -1;
    qreal bottom = -1;
    for (const PdfWord& word : words) {
        if (lines.isEmpty() || word.page != page || qAbs(word.box.bottom() - bottom) > 1.0) {
            lines.append(PdfLine{QString(), word.box.left(), word.box.right()});
            page = word.page;
            bottom = word.box.bottom();
        }
        lines.last().text += word.text;
        lines.last().left = qMin(lines.last().left, word.box.left());
        lines.last().right = qMax(lines.last().right, word.box.right());
    }
    return lines;
}

QString WithoutBlanks(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (!c.isSpace()) out += c;
    }
    return out;
}

// No character of the Kangxi radicals or the radicals supplement: the text
// layer names the ideographs printed.
bool HoldsNoRadical(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) return false;
    }
    return true;
}

// The lines of each page, every run of blanks written as one blank and
// empty lines dropped.
QList<QStringList> PdfPages(const QString& text) {
    QList<QStringList> pages;
    QStringList pageTexts = text.split(QLatin1Char('\f'));
    if (!pageTexts.isEmpty() && pageTexts.last().trimmed().isEmpty()) pageTexts.removeLast();
    for (const QString& page : pageTexts) {
        QStringList lines;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty()) lines.append(line.simplified());
        }
        pages.append(lines);
    }
    return pages;
}

QStringList Simplified(const QStringList& lines) {
    QStringList out;
    for (const QString& line : lines) out.append(line.simplified());
    return out;
}

// A printer that writes the PDF file, on a portrait page of the size with
// the same margin all round, in mm.
std::unique_ptr<QPrinter> PdfPrinter(const QString& pdf, QPageSize::PageSizeId size, qreal margin) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait,
                                       QMarginsF(margin, margin, margin, margin), QPageLayout::Millimeter));
    return printer;
}

// Prints the copies; nothing when they were printed, else the reason the
// print stopped with.
QString PrintFailure(QPrinter& printer, const QStringList& lines, int copies) {
    try {
        retaining_wall::PrintCopies(printer, lines, copies);
    } catch (const walls::CalculationStopped& stop) {
        return QString::fromStdString(stop.Reason());
    }
    return {};
}

}  // namespace

class RetainingWallWindowTest : public QObject, private WindowDriver<RetainingWallWindow> {
    Q_OBJECT

public:
    // The windows open on the screens of a desktop.
    static void initMain() { walls::gui::UseDesktopOffscreenScreens(); }

private slots:
    void init();
    void cleanup();

    void everyElementAsDesigned();
    void windowAsDesigned();
    void captionsFitTheirLabels();
    void tooltips();
    void listFilledWithNothingChosen();
    void menusAsDesigned();
    void tabOrderAsDesigned();

    void pickingAClassSetsLoadClass();
    void typingIntoTheListChoosesNothing();
    void runAsTheEngineerDoesIt_data();
    void runAsTheEngineerDoesIt();
    void stopShowsItsReasonUntilTheNextCommand();
    void stoppedRunGreysTheEarlierResults();
    void failingWallNamesItsChecksInTheStatusLine();
    void wallThatCannotSlideSaysSo();

    void instructionsWindowAsDesigned();
    void instructionsWindowDoesNotBlock();
    void instructionsHideAndShowAgainAsLeft();
    void instructionsCloseBoxDiscardsTheWindow();
    void closingForm1TakesTheInstructionsWindow();

    void cancelledSaveWritesNothing();
    void twoSavesAppendTwoReportsToTheChosenFile();
    void saveAppendsToAnExistingFileWithoutAsking();
    void saveNamesTheClassOfTheRun();
    void saveAndPrintNeedACompleteRun();
    void failedFirstSaveKeepsTheChosenFile();
    void failedSaveShowsItsReason();
    void saveRefusesANamedPipe();

    void printsCopiesInOneDocument();
    void printStartsANewPageOnlyWhenAPageIsFull();
    void printWrapsALineWiderThanThePage();
    void printFailureGivesAReason();
    void printThroughTheDialog();
    void cancelledPrintPrintsNothing();

    // Last: it runs and ends the application's event loop.
    void exitEndsTheProgramWithBothWindows();
    void shortcutsRunTheirCommands();
    void ctrlQEndsTheProgram();
    void failingConclusionIsRed();

private:
    void TypeWorkedExample() {
        for (const Input& input : kWorkedExample) TypeInto(input.box, Q(input.text));
    }
    // Opens the list with the mouse and clicks the item.
    void PickLoadClass(int index) {
        auto* list = Find<QComboBox>("cbohz");
        QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 6, list->height() / 2));
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        // The list takes no release right after it opened under the mouse
        // press; the engineer's hand is slower than that.
        QTest::qWait(QApplication::doubleClickInterval() + 20);
        const QRect item = view->visualRect(view->model()->index(index, 0));
        QTest::mouseMove(view->viewport(), item.center());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        QTRY_VERIFY(!view->isVisible());
    }
    // Clicks the menu in the menu bar, then its item.
    void ChooseMenuItem(const char* menuName, const char* actionName) {
        auto* menu = Find<QMenu>(menuName);
        auto* action = window_->findChild<QAction*>(Q(actionName));
        QVERIFY(action != nullptr);
        QMenuBar* bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QTRY_VERIFY(!menu->isVisible());
    }
    // The report of the window's run state with the class of its last
    // complete run (none before one), line by line.
    walls::CalculationReport ReportOfTheRun() const {
        return retaining_wall::FormatStabilityReport(
            window_->RunState(), retaining_wall::LoadClassItemText(window_->ReportLoadClass().value_or(0)));
    }
    QStringList ReportNow() const {
        const walls::CalculationReport report = ReportOfTheRun();
        QStringList lines;
        for (int slot = 1; slot <= report.SlotCount(); ++slot) lines.append(QString::fromStdString(report.Line(slot)));
        return lines;
    }
    QStringList PrintedLinesNow() const {
        QStringList lines;
        for (const std::string& line : retaining_wall::PrintedReportLines(ReportOfTheRun())) {
            lines.append(QString::fromStdString(line));
        }
        return lines;
    }
    // Saves through the menu; a dialog that opens gets the path typed in.
    int SaveViaMenu(const QString& pathForDialog) {
        DialogAnswerer<QFileDialog> answerer([&](QFileDialog* dialog) { TypeFileName(dialog, pathForDialog); });
        ChooseMenuItem("wenjian", "baoc");
        return answerer.Count();
    }
    // Chooses "打印" and cancels every print dialog that opens; how many
    // opened.
    int PrintViaMenuCancelled() {
        DialogAnswerer<QPrintDialog> answerer([](QPrintDialog* dialog) { dialog->reject(); });
        ChooseMenuItem("wenjian", "daying");
        return answerer.Count();
    }
};

void RetainingWallWindowTest::init() { OpenWindow(); }

void RetainingWallWindowTest::cleanup() { DeleteWindow(); }

void RetainingWallWindowTest::everyElementAsDesigned() {
    for (const DesignElement& e : kDesign) {
        QWidget* widget = Find(e.name);
        CheckAgainstDesign(widget, e);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(widget->isEnabled(), e.name);
        QVERIFY2(widget->isVisible(), e.name);
    }
    // Every input and result box is an ordinary editable box.
    for (const char* name : kInputBoxes) QVERIFY2(!Find<QLineEdit>(name)->isReadOnly(), name);
    for (const char* name : kResultBoxes) QVERIFY2(!Find<QLineEdit>(name)->isReadOnly(), name);
    // The two frames hold exactly these boxes.
    QCOMPARE(Find("Frame1")->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 19);
    QCOMPARE(Find("Frame2")->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 3);
}

void RetainingWallWindowTest::windowAsDesigned() {
    // No maximise button, a size the engineer cannot change, the status bar
    // below the client area...
    CheckFixedSizeWindow(window_, QStringLiteral("Brandock"), QSize(579, 272));
    if (QTest::currentTestFailed()) return;
    // ...and the menu bar above it.
    QVERIFY(window_->menuBar()->isVisible());
    QVERIFY(window_->menuBar()->geometry().bottom() < window_->centralWidget()->geometry().top());
    QCOMPARE(Status(), QString());

    // The window's default font is the design's "宋体" 9 pt.
    QCOMPARE(window_->font().family(), QStringLiteral("宋体"));
    QCOMPARE(window_->font().pointSizeF(), 9.0);

    // The diagram at its own pixel size, as much as the white picture box holds.
    auto* picture = Find<QLabel>("Picture1");
    QCOMPARE(picture->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(picture->autoFillBackground());
    const QPixmap diagram = picture->pixmap();
    QVERIFY(!diagram.isNull());
    const QSize inside = picture->contentsRect().size();
    QCOMPARE(diagram.deviceIndependentSize().toSize(),
             QSize(std::min(250, inside.width()), std::min(197, inside.height())));
    // The wall in grey, the embankment behind it, black outlines, blue
    // dimensions and loads.
    const QImage drawn = diagram.toImage();
    const int blue = CountPixels(drawn, [](QColor c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; });
    const int black = CountPixels(drawn, [](QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; });
    const int wall = CountPixels(drawn, [](QColor c) { return c == QColor(200, 200, 200); });
    const int fill = CountPixels(drawn, [](QColor c) { return c == QColor(240, 230, 200); });
    QVERIFY2(black > 300 && blue > 150, "outlines, symbols, dimensions");
    QVERIFY2(wall > 3000 && fill > 10000, "the wall and the embankment");

    // The run state holds no run yet, the report file is not chosen and the
    // instructions window does not exist.
    QVERIFY(!window_->RunState().H.has_value());
    QVERIFY(!window_->RunState().E2.has_value());
    QCOMPARE(window_->ReportFileName(), QString());
    QVERIFY(window_->Instructions() == nullptr);
}

void RetainingWallWindowTest::captionsFitTheirLabels() {
    // Each caption is drawn whole inside its label, and so left of the box
    // that follows it on its row.
    for (const DesignElement& e : kDesign) {
        auto* label = qobject_cast<QLabel*>(Find(e.name));
        if (label == nullptr || e.text == nullptr) continue;
        const qreal width = QFontMetricsF(label->font()).horizontalAdvance(label->text());
        QVERIFY2(width <= label->width(), qPrintable(label->objectName() + " " + QString::number(width)));
    }
    // The result labels are written in the design's half-width font: "Kc＝"
    // is one Latin pair and one full-width sign.
    const QFontMetricsF metrics(Find("Label21")->font());
    QCOMPARE(metrics.horizontalAdvance(QStringLiteral("Kc")), metrics.horizontalAdvance(QStringLiteral("＝")));
}

void RetainingWallWindowTest::tooltips() {
    QCOMPARE(Find("Frame1")->toolTip(),
             QStringLiteral("高度、宽度单位为：米；容重单位为：kN/m3；角度单位为：度；承载力单位为：KPa。"));
    QCOMPARE(Find("txtn1")->toolTip(), QStringLiteral("基底水平时，数值为999999999"));
    // No other element has one: the frame's tooltip stands for everything in it.
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        if (widget->objectName() == QStringLiteral("Frame1") || widget->objectName() == QStringLiteral("txtn1"))
            continue;
        QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
    }
}

void RetainingWallWindowTest::listFilledWithNothingChosen() {
    auto* list = Find<QComboBox>("cbohz");
    QVERIFY(list->isEditable());
    const QStringList expected{QStringLiteral("墙顶无荷载"), QStringLiteral("汽10,履带50"), QStringLiteral("汽15,挂80"),
                               QStringLiteral("汽20,挂100"), QStringLiteral("汽超20,挂120")};
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items.append(list->itemText(i));
    QCOMPARE(items, expected);
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(list->currentText(), QString());
    QCOMPARE(list->lineEdit()->text(), QString());
    QCOMPARE(window_->LoadClass(), 0);
    for (const char* name : kInputBoxes) QCOMPARE(Text(name), QStringLiteral(" "));
    for (const char* name : kResultBoxes) QCOMPARE(Text(name), QStringLiteral(" "));
}

void RetainingWallWindowTest::menusAsDesigned() {
    QMenuBar* bar = window_->menuBar();
    QStringList titles;
    for (QAction* action : bar->actions()) titles.append(action->menu()->objectName() + "=" + action->text());
    QCOMPARE(titles, (QStringList{QStringLiteral("wenjian=文件"), QStringLiteral("gongch=工程")}));

    struct Item {
        const char* name;
        const char* text;  // nullptr for a separator
        QKeySequence shortcut;
    };
    const std::vector<std::pair<const char*, std::vector<Item>>> menus = {
        {"wenjian",
         {{"baoc", "保存", QKeySequence(QStringLiteral("Ctrl+S"))},
          {"daying", "打印", QKeySequence(QStringLiteral("Ctrl+P"))},
          {"mn1", nullptr, {}},
          {"tchu", "退出", QKeySequence(QStringLiteral("Ctrl+Q"))}}},
        {"gongch",
         {{"yunxing", "运行", QKeySequence(QStringLiteral("F5"))}, {"mn2", nullptr, {}}, {"shuoming", "说明", {}}}},
    };
    for (const auto& [menuName, items] : menus) {
        const QList<QAction*> actions = Find<QMenu>(menuName)->actions();
        QCOMPARE(actions.size(), qsizetype(items.size()));
        for (size_t i = 0; i < items.size(); ++i) {
            QAction* action = actions[static_cast<qsizetype>(i)];
            QCOMPARE(action->objectName(), Q(items[i].name));
            QCOMPARE(action->isSeparator(), items[i].text == nullptr);
            if (items[i].text != nullptr) QCOMPARE(action->text(), Q(items[i].text));
            // No access keys, always enabled; the usual shortcut keys, shown
            // beside the captions.
            QVERIFY(!action->text().contains(QLatin1Char('&')));
            QCOMPARE(action->shortcut(), items[i].shortcut);
            QVERIFY(action->isEnabled());
        }
    }
}

void RetainingWallWindowTest::tabOrderAsDesigned() {
    // The focus starts on the picture box; then down the left column, down the
    // right one, the list, and the three result boxes.
    QCOMPARE(QApplication::focusWidget(), Find("Picture1"));
    QStringList expected{QStringLiteral("Picture1")};
    for (const char* name : kInputBoxes) expected << Q(name);
    expected << QStringLiteral("cbohz");
    for (const char* name : kResultBoxes) expected << Q(name);
    QCOMPARE(TabCycle(), expected);
}

void RetainingWallWindowTest::pickingAClassSetsLoadClass() {
    auto* list = Find<QComboBox>("cbohz");
    PickLoadClass(3);
    QCOMPARE(list->currentText(), QStringLiteral("汽20,挂100"));
    QCOMPARE(window_->LoadClass(), 4);
    // Picking the item already chosen leaves the class as it is.
    PickLoadClass(3);
    QCOMPARE(window_->LoadClass(), 4);
    // Every item sets its own class.
    for (int index = 0; index < 5; ++index) {
        PickLoadClass(index);
        QCOMPARE(window_->LoadClass(), index + 1);
    }
    // The arrow keys pick too.
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(list->currentText(), QStringLiteral("汽20,挂100"));
    QCOMPARE(window_->LoadClass(), 4);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(window_->LoadClass(), 3);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(window_->LoadClass(), 4);
    QCOMPARE(Status(), QString());
}

void RetainingWallWindowTest::typingIntoTheListChoosesNothing() {
    auto* list = Find<QComboBox>("cbohz");
    // Typed before any pick, even an item's text: the class stays 0.
    list->setFocus();
    TypeText(list->lineEdit(), QStringLiteral("汽15,挂80"));
    QCOMPARE(list->currentText(), QStringLiteral("汽15,挂80"));
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QCOMPARE(window_->LoadClass(), 0);

    PickLoadClass(3);
    QCOMPARE(window_->LoadClass(), 4);
    // Over the pick: the typed text stands as typed, nothing completes it,
    // and neither Return nor leaving the list picks the item it equals.
    list->setFocus();
    QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    TypeText(list->lineEdit(), QStringLiteral("汽"));
    QCOMPARE(list->currentText(), QStringLiteral("汽"));
    TypeText(list->lineEdit(), QStringLiteral("15,挂80"));
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QTest::keyClick(list->lineEdit(), Qt::Key_Tab);
    QVERIFY(!list->hasFocus());
    QCOMPARE(list->currentText(), QStringLiteral("汽15,挂80"));
    QCOMPARE(window_->LoadClass(), 4);
    QCOMPARE(list->count(), 5);  // a typed text is not added to the list
}

void RetainingWallWindowTest::runAsTheEngineerDoesIt_data() {
    QTest::addColumn<int>("pick");  // the item picked, -1 for none
    QTest::addColumn<QString>("kc");
    QTest::addColumn<QString>("ko");
    QTest::addColumn<QString>("conclusion");
    QTest::newRow("汽20,挂100") << 3 << "1.599"
                                << "2.500"
                                << "OK";
    QTest::newRow("墙顶无荷载") << 0 << "1.937"
                                << "2.638"
                                << "OK";
    QTest::newRow("no class picked") << -1 << "1.937"
                                     << "2.638"
                                     << "OK";
}

void RetainingWallWindowTest::runAsTheEngineerDoesIt() {
    QFETCH(int, pick);
    QFETCH(QString, kc);
    QFETCH(QString, ko);
    QFETCH(QString, conclusion);
    if (pick >= 0) PickLoadClass(pick);
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("txtkc"), kc);
    QCOMPARE(Text("txtk0"), ko);
    QCOMPARE(Text("txtjl"), conclusion);
    // The run state holds the typed inputs (angles in radians) and both cases.
    const retaining_wall::StabilityRunState& state = window_->RunState();
    QCOMPARE(state.H.value(), 6.0);
    QCOMPARE(state.L1.value(), 10.0);
    QCOMPARE(state.phi.value(), 35 * 3.1415926 / 180);
    QVERIFY(state.E1.has_value() && state.sigmaMax2.has_value());
    // The inputs keep what the engineer typed.
    for (const Input& input : kWorkedExample) QCOMPARE(Text(input.box), Q(input.text));

    // With less friction at the base the wall of the worked example slides.
    if (pick == 3) {
        TypeInto("txtff", QStringLiteral("0.3"));
        ChooseMenuItem("gongch", "yunxing");
        QCOMPARE(Text("txtkc"), QStringLiteral("1.199"));
        QCOMPARE(Text("txtjl"), QStringLiteral("NO"));
    }
}

void RetainingWallWindowTest::stopShowsItsReasonUntilTheNextCommand() {
    // Every box blank: the run stops before it writes a result box.
    ChooseMenuItem("gongch", "yunxing");
    QVERIFY(!Status().isEmpty());
    for (const char* name : kResultBoxes) QCOMPARE(Text(name), QStringLiteral(" "));

    // A good run after it, then one that stops in the thrust: φ = 0.
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("txtkc"), QStringLiteral("1.937"));
    TypeInto("txtfa", QStringLiteral("0"));
    ChooseMenuItem("gongch", "yunxing");
    const QString reason = Status();
    QVERIFY(!reason.isEmpty());
    // The result boxes keep the texts of the earlier run.
    QCOMPARE(Text("txtkc"), QStringLiteral("1.937"));
    QCOMPARE(Text("txtk0"), QStringLiteral("2.638"));
    QCOMPARE(Text("txtjl"), QStringLiteral("OK"));

    // The next run clears the reason.
    TypeInto("txtfa", QStringLiteral("35"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QString());
}

void RetainingWallWindowTest::stoppedRunGreysTheEarlierResults() {
    PickLoadClass(3);
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("txtjl"), QStringLiteral("OK"));
    std::map<std::string, QColor> colours;
    for (const char* name : kResultBoxes) {
        colours[name] = TextColour(Find(name));
        QVERIFY2(colours[name] != kGreyedText, name);
    }

    // No base width: M = N = 0 and T2 = −B1 − T1. The run writes Kc and Ko
    // and stops at the base pressure, so the old "OK" stands beside them.
    TypeInto("txtm", QStringLiteral("0"));
    TypeInto("txtn", QStringLiteral("0"));
    TypeInto("txtt2", QStringLiteral("-1.7"));
    TypeInto("txtff", QStringLiteral("0.3"));
    ChooseMenuItem("gongch", "yunxing");
    const QString reason = QStringLiteral("基底宽度B2为0，无法计算基底应力");
    QCOMPARE(Status(), reason);
    QCOMPARE(Text("txtjl"), QStringLiteral("OK"));
    QCOMPARE(TextColour(Find("txtjl")), kGreyedText);
    QCOMPARE(BlackTextPixels(Find("txtjl")), 0);
    QVERIFY(GreyedTextPixels(Find("txtjl")) > 10);  // two thin letters
    for (const char* name : {"txtkc", "txtk0"}) {
        QVERIFY2(Text(name) != QStringLiteral("1.599") && Text(name) != QStringLiteral("2.500"), name);
        QVERIFY2(TextColour(Find(name)) == colours[name], name);
        QVERIFY2(BlackTextPixels(Find(name)) > 20, name);
    }

    // Opening and leaving a menu, and the instructions window, keep the
    // reason and the greying.
    ChooseMenuItem("gongch", "shuoming");
    QCOMPARE(Status(), reason);
    QCOMPARE(TextColour(Find("txtjl")), kGreyedText);
    // So do a save and a print, which refuse the stopped run.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(SaveViaMenu(dir.filePath(QStringLiteral("r.txt"))), 0);
    QCOMPARE(Status(), reason + QStringLiteral("；尚无完整的计算结果，计算书未保存"));
    QCOMPARE(PrintViaMenuCancelled(), 0);
    QCOMPARE(TextColour(Find("txtjl")), kGreyedText);
    for (const char* name : {"txtkc", "txtk0"}) QVERIFY2(TextColour(Find(name)) == colours[name], name);

    // A run that stops before any result box: all three are the last run's.
    TypeInto("txtfa", QStringLiteral("0"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QStringLiteral("内摩擦角φ为0，无法计算破裂角"));
    for (const char* name : kResultBoxes) QVERIFY2(TextColour(Find(name)) == kGreyedText, name);

    // The worked example again: the run goes through, everything as before.
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("txtkc"), QStringLiteral("1.599"));
    for (const char* name : kResultBoxes) {
        QVERIFY2(TextColour(Find(name)) == colours[name], name);
        QVERIFY2(BlackTextPixels(Find(name)) > 20, name);
    }
}

void RetainingWallWindowTest::failingWallNamesItsChecksInTheStatusLine() {
    PickLoadClass(3);
    TypeWorkedExample();
    TypeInto("txts0", QStringLiteral("250"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Text("txtjl"), QStringLiteral("NO"));
    QCOMPARE(Status(), QStringLiteral("不满足要求：σmax=273.6kPa＞σo=250kPa"));

    // Less friction at the base: sliding fails as well.
    TypeInto("txtff", QStringLiteral("0.3"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QStringLiteral("不满足要求：Kc=1.199＜1.3，σmax=273.6kPa＞σo=250kPa"));

    // A wall that passes clears it.
    TypeInto("txtff", QStringLiteral("0.4"));
    TypeInto("txts0", QStringLiteral("300"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Text("txtjl"), QStringLiteral("OK"));
    QCOMPARE(Status(), QString());
}

void RetainingWallWindowTest::wallThatCannotSlideSaysSo() {
    // A 4 m wall without fill on a rock base 1:3.33, no load on the wall top:
    // the thrust cannot drive it down its base.
    PickLoadClass(0);
    TypeWorkedExample();
    TypeInto("txth", QStringLiteral("4"));
    TypeInto("txtn1", QStringLiteral("3.33"));
    TypeInto("txta1", QStringLiteral("0"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("txtkc"), QStringLiteral("不滑移"));
    QCOMPARE(Text("txtk0"), QStringLiteral("6.649"));
    QCOMPARE(Text("txtjl"), QStringLiteral("OK"));
    QCOMPARE(ReportNow().at(7), QStringLiteral("主动土压力E＝107.019  EX＝91.213  EY=55.975  Kc=不滑移  "));
}

void RetainingWallWindowTest::instructionsWindowAsDesigned() {
    ChooseMenuItem("gongch", "shuoming");
    InstructionsWindow* shown = window_->Instructions();
    QVERIFY(shown != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->objectName(), QStringLiteral("frmshm"));
    QCOMPARE(shown->windowTitle(), QStringLiteral("说明"));
    QCOMPARE(shown->size(), QSize(313, 281));
    QCOMPARE(shown->minimumSize(), shown->maximumSize());
    QVERIFY(!(shown->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!shown->windowIcon().isNull());

    auto* guidance = shown->findChild<QTextEdit*>(QStringLiteral("txtshuom"));
    QVERIFY(guidance != nullptr);
    QCOMPARE(guidance->geometry(), QRect(0, 0, 313, 249));
    // Guidance to read: the engineer selects and copies, but types nothing.
    QVERIFY(guidance->isReadOnly());
    QCOMPARE(guidance->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(guidance->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // 18 lines, each ended by a line end: 18 blocks and the empty one after.
    QStringList expected;
    for (const char* line : kGuidance) expected.append(Q(line));
    expected.append(QString());
    QCOMPARE(guidance->toPlainText().split(QLatin1Char('\n')), expected);
    QCOMPARE(guidance->document()->blockCount(), 19);
    // The lines are broken to the box's width: each stands on one line of the
    // box, except the long last one, which the box wraps.
    QTextBlock block = guidance->document()->firstBlock();
    for (int line = 1; line <= 18; ++line, block = block.next()) {
        const int shownLines = block.layout()->lineCount();
        if (line < 18) {
            QVERIFY2(shownLines == 1, qPrintable(QString::number(line)));
        } else {
            QVERIFY(shownLines > 1);
        }
    }
    // ... and all of it stands inside the box, which has no scroll bars:
    // the last line of the text ends above the box's bottom edge.
    const QTextBlock last = guidance->document()->findBlockByNumber(17);
    const QTextLine lastLine = last.layout()->lineAt(last.layout()->lineCount() - 1);
    const qreal textBottom =
        guidance->document()->documentLayout()->blockBoundingRect(last).top() + lastLine.y() + lastLine.height();
    QVERIFY2(textBottom <= guidance->viewport()->height(), qPrintable(QString::number(textBottom)));
    // Every line is drawn whole: the ink of its glyphs lies inside the
    // viewport and clear of the ink of the lines above and below it.
    qreal inkBottomAbove = 0;
    int drawnLines = 0;
    for (QTextBlock b = guidance->document()->firstBlock(); b.isValid(); b = b.next()) {
        const qreal blockTop = guidance->document()->documentLayout()->blockBoundingRect(b).top();
        for (int i = 0; i < b.layout()->lineCount(); ++i) {
            const QTextLine line = b.layout()->lineAt(i);
            const QString text = b.text().mid(line.textStart(), line.textLength());
            if (text.trimmed().isEmpty()) continue;
            const QRectF ink = QFontMetricsF(guidance->font()).tightBoundingRect(text);
            const qreal baseline = blockTop + line.y() + line.ascent();
            const QString where = QStringLiteral("line %1: %2").arg(++drawnLines).arg(text);
            QVERIFY2(baseline + ink.top() >= inkBottomAbove, qPrintable(where));
            inkBottomAbove = baseline + ink.bottom();
            QVERIFY2(inkBottomAbove <= guidance->viewport()->height(), qPrintable(where));
        }
    }
    QCOMPARE(drawnLines, 19);

    auto* command = shown->findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(command != nullptr);
    QCOMPARE(command->text(), QStringLiteral("知道了"));
    QCOMPARE(command->geometry(), QRect(128, 256, 57, 25));
}

void RetainingWallWindowTest::instructionsWindowDoesNotBlock() {
    ChooseMenuItem("gongch", "shuoming");
    InstructionsWindow* shown = window_->Instructions();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // Not modal and with no owner window.
    QVERIFY(!shown->isModal());
    QCOMPARE(shown->windowModality(), Qt::NonModal);
    QVERIFY(shown->parentWidget() == nullptr);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // While it is shown the engineer types, runs and picks in Form1.
    QApplication::setActiveWindow(window_);
    TypeWorkedExample();
    PickLoadClass(3);
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Text("txtkc"), QStringLiteral("1.599"));
    QVERIFY(shown->isVisible());

    // "说明" again shows the same one window, in front.
    ChooseMenuItem("gongch", "shuoming");
    QCOMPARE(window_->Instructions(), shown);
    int instructionWindows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        instructionWindows += qobject_cast<InstructionsWindow*>(top) ? 1 : 0;
    QCOMPARE(instructionWindows, 1);
    QVERIFY(shown->isVisible());
}

void RetainingWallWindowTest::instructionsHideAndShowAgainAsLeft() {
    ChooseMenuItem("gongch", "shuoming");
    InstructionsWindow* shown = window_->Instructions();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto* guidance = shown->findChild<QTextEdit*>(QStringLiteral("txtshuom"));
    const QString designed = guidance->toPlainText();
    // The engineer selects the last line to copy it; typing changes nothing,
    // and the input method does not take the box.
    guidance->setFocus();
    QTest::keyClick(guidance, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(guidance, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClicks(guidance, QStringLiteral("note"));
    QTest::keyClick(guidance, Qt::Key_Delete);
    QTest::keyClick(guidance, Qt::Key_Backspace);
    QCOMPARE(guidance->toPlainText(), designed);
    QVERIFY(!guidance->testAttribute(Qt::WA_InputMethodEnabled));
    const QString selected = guidance->textCursor().selectedText();
    QVERIFY(selected.endsWith(QStringLiteral("（δ＝φ）\u2029")));
    // Return on the focused "知道了" hides the window, as its click does.
    auto* command = shown->findChild<QPushButton*>(QStringLiteral("Command1"));
    command->setFocus();
    QTest::keyClick(command, Qt::Key_Return);
    QVERIFY(!shown->isVisible());
    QCOMPARE(window_->Instructions(), shown);  // hidden, not gone

    ChooseMenuItem("gongch", "shuoming");
    QCOMPARE(window_->Instructions(), shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(guidance->toPlainText(), designed);
    QCOMPARE(guidance->textCursor().selectedText(), selected);
}

void RetainingWallWindowTest::instructionsCloseBoxDiscardsTheWindow() {
    ChooseMenuItem("gongch", "shuoming");
    QPointer<InstructionsWindow> shown = window_->Instructions();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto* guidance = shown->findChild<QTextEdit*>(QStringLiteral("txtshuom"));
    guidance->setFocus();
    guidance->selectAll();
    // The close box.
    QVERIFY(shown->close());
    QTRY_VERIFY(shown.isNull());
    QVERIFY(window_->Instructions() == nullptr);
    // Form1 stays, and the next "说明" creates the window afresh.
    QVERIFY(window_->isVisible());
    ChooseMenuItem("gongch", "shuoming");
    QVERIFY(window_->Instructions() != nullptr);
    QVERIFY(window_->Instructions()->isVisible());
    auto* fresh = window_->Instructions()->findChild<QTextEdit*>(QStringLiteral("txtshuom"));
    QCOMPARE(fresh->toPlainText(),
             Q(kGuidance[0]) + "\n" + QStringList(std::begin(kGuidance) + 1, std::end(kGuidance)).join("\n") + "\n");
    QVERIFY(!fresh->textCursor().hasSelection());
}

void RetainingWallWindowTest::closingForm1TakesTheInstructionsWindow() {
    // Shown, or hidden with "知道了": closing Form1 with its close box ends it too.
    for (const bool hidden : {false, true}) {
        ChooseMenuItem("gongch", "shuoming");
        QPointer<InstructionsWindow> shown = window_->Instructions();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        if (hidden) QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(window_->close());
        QTRY_VERIFY(shown.isNull());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_));
    }
}

void RetainingWallWindowTest::exitEndsTheProgramWithBothWindows() {
    ChooseMenuItem("gongch", "shuoming");
    QPointer<InstructionsWindow> shown = window_->Instructions();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    // "退出" ends the event loop of the program, with both windows.
    const LoopEnd end = EventLoopAfter(window_, [this] { ChooseMenuItem("wenjian", "tchu"); });
    QVERIFY(!end.timedOut);
    QCOMPARE(end.code, 0);
    QVERIFY(!window_->isVisible());
    QTRY_VERIFY(shown.isNull());
}

void RetainingWallWindowTest::cancelledSaveWritesNothing() {
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    DialogAnswerer<QFileDialog> answerer([](QFileDialog* dialog) {
        // Cancelled first (it closes when the check returns to the event
        // loop), then read: the dialog as the save prepares it, with the two
        // choices, the first active, no default extension, an empty name and
        // no overwrite question.
        dialog->reject();
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->nameFilters(),
                 (QStringList{QStringLiteral("text files(*.txt)"), QStringLiteral("all files(*.*)")}));
        QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("text files(*.txt)"));
        QCOMPARE(dialog->defaultSuffix(), QString());
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QString());
    });
    ChooseMenuItem("wenjian", "baoc");
    QCOMPARE(answerer.Count(), 1);
    QCOMPARE(window_->ReportFileName(), QString());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QCOMPARE(Status(), QString());
    // The next save asks again.
    ChooseMenuItem("wenjian", "baoc");
    QCOMPARE(answerer.Count(), 2);
    QCOMPARE(window_->ReportFileName(), QString());
}

void RetainingWallWindowTest::twoSavesAppendTwoReportsToTheChosenFile() {
    PickLoadClass(3);
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A name without an extension is used as typed.
    const QString path = dir.filePath(QStringLiteral("挡墙计算书"));
    QCOMPARE(SaveViaMenu(path), 1);
    QCOMPARE(window_->ReportFileName(), path);
    QCOMPARE(Status(), QString());
    QVERIFY(!QFile::exists(path + ".txt"));
    // A later save needs no dialog.
    QCOMPARE(SaveViaMenu(dir.filePath(QStringLiteral("other.txt"))), 0);
    QCOMPARE(window_->ReportFileName(), path);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("other.txt"))));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 24 lines, each ended by CR LF, two equal reports of this run in GBK.
    QCOMPARE(bytes.count("\r\n"), 24);
    QVERIFY(bytes.endsWith("\r\n"));
    QByteArray oneReport;
    for (const QString& line : ReportNow()) oneReport += Gbk(line.toStdString()) + "\r\n";
    QCOMPARE(bytes, oneReport + oneReport);
    QVERIFY(bytes.startsWith("                   Brandock\r\n"));
    QVERIFY(oneReport.contains(Gbk("设计荷载＝汽20,挂100\r\n")));
    QVERIFY(oneReport.contains(
        Gbk("墙面高度（m）H＝ 6   墙背坡度1：N＝ .25   墙面坡度1：M＝ .05   墙顶宽度（m）B1＝ 1.2   \r\n")));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));

    // A new run with other inputs and a third save: its own report after the two.
    TypeInto("txtb1", QStringLiteral("1.0"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Text("txtkc"), QStringLiteral("1.456"));
    QCOMPARE(SaveViaMenu(path), 0);
    QVERIFY(file.seek(0));
    const QByteArray three = file.readAll();
    QCOMPARE(three.count("\r\n"), 36);
    QByteArray newReport;
    for (const QString& line : ReportNow()) newReport += Gbk(line.toStdString()) + "\r\n";
    QVERIFY(newReport != oneReport);
    QCOMPARE(three, oneReport + oneReport + newReport);
}

void RetainingWallWindowTest::saveAppendsToAnExistingFileWithoutAsking() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    QFile existing(path);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("earlier\r\n");
    existing.close();
    // A question about overwriting would be a message box; none may come.
    DialogAnswerer<QDialog> noQuestion([](QDialog* dialog) {
        if (qobject_cast<QFileDialog*>(dialog) == nullptr) {
            // Answer "no", then leave the save dialog too.
            dialog->reject();
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    if (auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) files->reject();
                },
                Qt::QueuedConnection);
            QFAIL("the save asked a question");
        }
    });
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(SaveViaMenu(path), 1);
    QCOMPARE(noQuestion.Count(), 1);  // the file dialog alone
    QVERIFY(existing.open(QIODevice::ReadOnly));
    const QByteArray bytes = existing.readAll();
    QVERIFY(bytes.startsWith("earlier\r\n                   Brandock\r\n"));
    QCOMPARE(bytes.count("\r\n"), 13);
}

void RetainingWallWindowTest::saveNamesTheClassOfTheRun() {
    PickLoadClass(3);
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    const QString kc = Text("txtkc");
    // The engineer types another class's text into the list after the run,
    // then a text GBK cannot hold, then picks another class: the report goes
    // on naming the class the run was made with.
    auto* list = Find<QComboBox>("cbohz");
    TypeInto("cbohz", QStringLiteral("汽15,挂80"));
    QCOMPARE(window_->LoadClass(), 4);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("r.txt"));
    QCOMPARE(SaveViaMenu(path), 1);
    TypeInto("cbohz", QStringLiteral("한"));
    QCOMPARE(SaveViaMenu(path), 0);
    QCOMPARE(Status(), QString());
    PickLoadClass(4);
    QCOMPARE(window_->LoadClass(), 5);
    QCOMPARE(list->currentText(), QStringLiteral("汽超20,挂120"));
    QCOMPARE(SaveViaMenu(path), 0);

    // A run without a class names none.
    window_->close();
    DeleteWindow();
    OpenWindow();
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(window_->ReportLoadClass(), std::optional<int>(0));
    QCOMPARE(SaveViaMenu(path), 1);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), 49);
    for (int report = 0; report < 3; ++report) {
        QVERIFY(lines[12 * report + 5].endsWith(Gbk("   设计荷载＝汽20,挂100\r")));
        // The results are those of the run, which used class 4.
        QCOMPARE(lines[12 * report + 7], lines[7]);
    }
    QVERIFY(lines[41].endsWith(Gbk("   设计荷载＝\r")));
    QCOMPARE(Text("txtkc"), QStringLiteral("1.937"));
    QVERIFY(kc != Text("txtkc"));
}

void RetainingWallWindowTest::saveAndPrintNeedACompleteRun() {
    // Before any run: no dialog, nothing written or printed, and the reason.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("r.txt"));
    QCOMPARE(SaveViaMenu(path), 0);
    QCOMPARE(Status(), QStringLiteral("尚无完整的计算结果，计算书未保存"));
    QCOMPARE(window_->ReportFileName(), QString());
    QCOMPARE(PrintViaMenuCancelled(), 0);
    QCOMPARE(Status(), QStringLiteral("尚无完整的计算结果，计算书未打印"));
    // No printer is made for a print that does not happen.
    QVERIFY(!window_->HasPrinter());

    // A complete run and its save.
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(SaveViaMenu(path), 1);
    QCOMPARE(Status(), QString());

    // A run that stops (φ = 0): its reason stays, the save and the print add
    // theirs after it, and the file keeps the one report.
    TypeInto("txtfa", QStringLiteral("0"));
    ChooseMenuItem("gongch", "yunxing");
    const QString reason = Status();
    QVERIFY(!reason.isEmpty());
    QVERIFY(!window_->ReportLoadClass().has_value());
    QCOMPARE(SaveViaMenu(path), 0);
    QCOMPARE(Status(), reason + QStringLiteral("；尚无完整的计算结果，计算书未保存"));
    QCOMPARE(PrintViaMenuCancelled(), 0);
    QCOMPARE(Status(), reason + QStringLiteral("；尚无完整的计算结果，计算书未打印"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), 12);
    file.close();

    // The next complete run can be saved again.
    TypeInto("txtfa", QStringLiteral("35"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(SaveViaMenu(path), 0);
    QCOMPARE(Status(), QString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), 24);
}

void RetainingWallWindowTest::failedFirstSaveKeepsTheChosenFile() {
    // A file that takes no data: the save that chose it fails and says so,
    // and the next save tries the same file again without a dialog.
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(SaveViaMenu(QStringLiteral("/dev/full")), 1);
    const QString reason = Status();
    QVERIFY(!reason.isEmpty());
    QCOMPARE(window_->ReportFileName(), QStringLiteral("/dev/full"));
    QCOMPARE(SaveViaMenu(QStringLiteral("/tmp/elsewhere.txt")), 0);
    QCOMPARE(Status(), reason);
    QCOMPARE(window_->ReportFileName(), QStringLiteral("/dev/full"));
}

void RetainingWallWindowTest::failedSaveShowsItsReason() {
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString path = dir.filePath(QStringLiteral("sub/report.txt"));
    QCOMPARE(SaveViaMenu(path), 1);
    QCOMPARE(Status(), QString());
    QVERIFY(QFile::exists(path));

    // The folder goes away: the next save fails and says so; the file name is kept.
    QVERIFY(QDir(dir.filePath(QStringLiteral("sub"))).removeRecursively());
    QCOMPARE(SaveViaMenu(path), 0);
    QVERIFY(!Status().isEmpty());
    QCOMPARE(window_->ReportFileName(), path);
    // The failure changes nothing in the window; the next command clears it.
    QCOMPARE(Text("txtkc"), QStringLiteral("1.937"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QString());

    // Once the folder is back, the same file takes the report again.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QCOMPARE(SaveViaMenu(path), 0);
    QCOMPARE(Status(), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count("\r\n"), 12);
}

void RetainingWallWindowTest::saveRefusesANamedPipe() {
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A named pipe that nothing reads: the save must not wait on it.
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    QCOMPARE(SaveViaMenu(pipe), 1);
    QCOMPARE(Status(), QStringLiteral("无法打开计算书文件%1：这是一个命名管道，不是普通文件").arg(pipe));
    // The window goes on taking commands.
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QString());
    QCOMPARE(Text("txtkc"), QStringLiteral("1.937"));
}

void RetainingWallWindowTest::printsCopiesInOneDocument() {
    PickLoadClass(3);
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setCopyCount(3);
    const QStringList lines = PrintedLinesNow();
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines[0], QStringLiteral("                Brandock"));
    QVERIFY(lines[1].startsWith(QStringLiteral("  墙面高度（m）H＝ 6 ")));
    QCOMPARE(PrintFailure(printer, lines, 3), QString());
    // The printer was not left to repeat the copies.
    QCOMPARE(printer.copyCount(), 1);

    const QString text = PdfText(pdf);
    QVERIFY(!text.isEmpty());
    // One page: the three copies follow each other with no page between them.
    const QList<QStringList> pages = PdfPages(text);
    QCOMPARE(pages.size(), 1);
    const QStringList expected = Simplified(lines) + Simplified(lines) + Simplified(lines);
    QCOMPARE(pages[0], expected);
    QCOMPARE(text.count(QStringLiteral("Brandock")), 3);
    // The title line is indented further than the report lines.
    // The text layer holds the characters printed, the ideographs included.
    QVERIFY(HoldsNoRadical(text));
    QVERIFY(text.contains(QStringLiteral("墙面高度（m）H＝")));
    const QStringList raw = text.split(QLatin1Char('\n'));
    const qsizetype title = raw.indexOf(QRegularExpression(QStringLiteral("^\\s*Brandock\\s*$")));
    const qsizetype second = raw.indexOf(QRegularExpression(QStringLiteral("^\\s*墙面高度.*")));
    QVERIFY(title >= 0 && second == title + 1);
    QVERIFY(raw[title].indexOf(QLatin1Char('B')) > raw[second].indexOf(QStringLiteral("墙")));
}

void RetainingWallWindowTest::printStartsANewPageOnlyWhenAPageIsFull() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("many.pdf"));
    const std::unique_ptr<QPrinter> pdfPrinter = PdfPrinter(pdf, QPageSize::A4, 20);
    QPrinter& printer = *pdfPrinter;
    const QStringList lines = PrintedLinesNow();  // before any run: labels and blanks
    const int copies = 15;
    QCOMPARE(PrintFailure(printer, lines, copies), QString());
    const QList<QStringList> pages = PdfPages(PdfText(pdf));
    QVERIFY(pages.size() > 1);
    // Every line of every copy, in order, across the pages.
    QStringList all;
    for (const QStringList& page : pages) all += page;
    QStringList expected;
    for (int copy = 0; copy < copies; ++copy) expected += Simplified(lines);
    QCOMPARE(all, expected);
    // Every page but the last holds as many lines as a page takes, so a page
    // ends where it is full, not where a copy ends.
    const qsizetype perPage = pages.first().size();
    QVERIFY(perPage % lines.size() != 0);
    for (qsizetype i = 0; i + 1 < pages.size(); ++i) QCOMPARE(pages[i].size(), perPage);
    QVERIFY(pages.last().size() <= perPage);
}

void RetainingWallWindowTest::printWrapsALineWiderThanThePage() {
    // The worked example with a roadbed width of 15 digits, on a page of
    // A6, which takes about half a report line.
    PickLoadClass(3);
    TypeWorkedExample();
    TypeInto("txtbb", QStringLiteral("123456789012.345"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Status(), QString());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("narrow.pdf"));
    const std::unique_ptr<QPrinter> pdfPrinter = PdfPrinter(pdf, QPageSize::A6, 10);
    QPrinter& printer = *pdfPrinter;
    const QStringList lines = PrintedLinesNow();
    QVERIFY(lines[3].contains(QStringLiteral("BB＝ 123456789012.345 ")));
    QCOMPARE(PrintFailure(printer, lines, 1), QString());

    QList<qreal> pageWidths;
    const QList<PdfLine> printed = PdfLines(PdfWords(pdf, &pageWidths));
    QVERIFY(!printed.isEmpty());
    QVERIFY2(printed.size() > lines.size(), "no line continues on the next one");
    // Every printed line ends inside the printable area.
    const qreal right = printer.pageLayout().paintRect(QPageLayout::Point).right();
    for (const PdfLine& line : printed) QVERIFY2(line.right <= right + 0.5, qPrintable(line.text));

    // The printed lines hold every character of the report's lines in their
    // order; a line that goes on continues on the next printed lines, each
    // further right than the line's start.
    qsizetype k = 0;
    int continued = 0;
    for (const QString& line : lines) {
        const QString want = WithoutBlanks(line);
        QVERIFY2(k < printed.size(), qPrintable(QStringLiteral("missing: ") + line));
        const qreal start = printed[k].left;
        QString got = printed[k++].text;
        while (got.size() < want.size() && k < printed.size()) {
            QVERIFY2(printed[k].left > start + 1, qPrintable(printed[k].text));
            got += printed[k++].text;
            ++continued;
        }
        QCOMPARE(got, want);
    }
    QCOMPARE(k, printed.size());
    QVERIFY(continued > 0);
}

void RetainingWallWindowTest::printFailureGivesAReason() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("missing/print.pdf")));
    const QString reason = PrintFailure(printer, PrintedLinesNow(), 2);
    QVERIFY(!reason.isEmpty());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/print.pdf"))));
}

void RetainingWallWindowTest::printThroughTheDialog() {
    PickLoadClass(3);
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("dialog.pdf"));
    window_->Printer().setOutputFormat(QPrinter::PdfFormat);
    window_->Printer().setOutputFileName(pdf);
    // The engineer asks for three copies in the dialog and prints.
    DialogAnswerer<QPrintDialog> threeCopies([](QPrintDialog* dialog) {
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        if (copies == nullptr) {
            dialog->reject();
            QFAIL("the print dialog has no copies box");
        }
        copies->setFocus();
        copies->selectAll();
        QTest::keyClicks(copies, QStringLiteral("3"));
        dialog->accept();
        QCOMPARE(copies->value(), 3);
    });
    ChooseMenuItem("wenjian", "daying");
    QCOMPARE(threeCopies.Count(), 1);
    threeCopies.Stop();
    QCOMPARE(Status(), QString());
    const QList<QStringList> pages = PdfPages(PdfText(pdf));
    QCOMPARE(pages.size(), 1);
    const QStringList lines = Simplified(PrintedLinesNow());
    QCOMPARE(pages[0], lines + lines + lines);
    QCOMPARE(window_->Printer().copyCount(), 1);

    // A printer that cannot begin: the reason stands in the status line.
    window_->Printer().setOutputFileName(dir.filePath(QStringLiteral("missing/dialog.pdf")));
    DialogAnswerer<QPrintDialog> again([](QPrintDialog* dialog) { dialog->accept(); });
    ChooseMenuItem("wenjian", "daying");
    QCOMPARE(again.Count(), 1);
    QVERIFY(!Status().isEmpty());
}

void RetainingWallWindowTest::cancelledPrintPrintsNothing() {
    TypeWorkedExample();
    ChooseMenuItem("gongch", "yunxing");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    window_->Printer().setOutputFormat(QPrinter::PdfFormat);
    window_->Printer().setOutputFileName(pdf);
    QCOMPARE(PrintViaMenuCancelled(), 1);
    QCOMPARE(Status(), QString());
    QVERIFY(!QFile::exists(pdf));
}

void RetainingWallWindowTest::shortcutsRunTheirCommands() {
    PickLoadClass(3);
    TypeWorkedExample();
    // F5 runs the check.
    QTest::keyClick(window_, Qt::Key_F5);
    QCOMPARE(Text("txtkc"), QStringLiteral("1.599"));
    QCOMPARE(Text("txtjl"), QStringLiteral("OK"));
    // Ctrl+S saves: the first save asks for the file.
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        DialogAnswerer<QFileDialog> answerer([&](QFileDialog* dialog) { TypeFileName(dialog, path); });
        QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(answerer.Count(), 1);
        answerer.Stop();
        QCOMPARE(window_->ReportFileName(), path);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QByteArray oneReport;
        for (const QString& line : ReportNow()) oneReport += Gbk(line.toStdString()) + "\r\n";
        QCOMPARE(saved.readAll(), oneReport);
    }
    // Ctrl+P prints: the print dialog opens.
    QApplication::setActiveWindow(window_);
    DialogAnswerer<QPrintDialog> printAnswerer([](QPrintDialog* dialog) { dialog->reject(); });
    QTest::keyClick(window_, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printAnswerer.Count(), 1);
}

void RetainingWallWindowTest::ctrlQEndsTheProgram() {
    const LoopEnd end = EventLoopAfter(window_, [this] { QTest::keyClick(window_, Qt::Key_Q, Qt::ControlModifier); });
    QVERIFY(!end.timedOut);
    QCOMPARE(end.code, 0);
    QVERIFY(!window_->isVisible());
}

void RetainingWallWindowTest::failingConclusionIsRed() {
    const QColor red(255, 0, 0);
    auto* conclusion = Find<QLineEdit>("txtjl");
    const QColor designed = TextColour(conclusion);
    QVERIFY(designed != red);
    PickLoadClass(3);
    TypeWorkedExample();
    // A base that hardly grips lets the wall slide.
    TypeInto("txtff", QStringLiteral("0.1"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Text("txtjl"), QStringLiteral("NO"));
    QCOMPARE(TextColour(conclusion), red);
    TypeInto("txtff", QStringLiteral("0.4"));
    ChooseMenuItem("gongch", "yunxing");
    QCOMPARE(Text("txtjl"), QStringLiteral("OK"));
    QCOMPARE(TextColour(conclusion), designed);
}

QTEST_MAIN(RetainingWallWindowTest)
#include "retaining_wall_window_test.moc"
