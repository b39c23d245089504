// The hand-over of the report to the word processor: the flat ODF text
// document it writes, its temporary folder and the files of earlier
// hand-overs, and the start of Writer, with a stand-in Writer on PATH.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <string>

#include "basement_wall/basement_wall_check.h"
#include "basement_wall/basement_wall_report.h"
#include "basement_wall/tests/design_form.h"
#include "basement_wall/tests/fake_writer.h"
#include "basement_wall/word_hand_over.h"
#include "common/calculation_stopped.h"
#include "common/form.h"
#include "common/gui/report_font.h"
#include "common/real_characters.h"

using basement_wall::ExportReportToWord;
using basement_wall::testing::DocumentRun;
using basement_wall::testing::FakeWriter;
using basement_wall::testing::ReadDocument;
using basement_wall::testing::ReadOdfText;
using basement_wall::testing::ReadParagraphs;
using basement_wall::testing::ScopedEnvironment;
using basement_wall::testing::ScopedTmpdir;
using basement_wall::testing::WriterRun;

namespace {

const char* const kHandedOver = "计算书已交给LibreOffice Writer";

walls::MapForm ReportBox(const QString& text) { return walls::MapForm({{"Text29", text.toStdString()}}); }

QStringList FilesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System); }

// The document of a text in the report box's font.
QByteArray FlatTextDocument(QStringView text) {
    return basement_wall::FlatTextDocument(text, walls::gui::DesignFontStandIn());
}

// The runs a line of the report box becomes: the private-use characters
// replaced, the exponent ½ raised.
QList<DocumentRun> RunsOf(const QString& line) {
    QList<DocumentRun> runs;
    for (const walls::glyph::TextRun& run : walls::glyph::WithRealCharacterRuns(line.toStdString())) {
        runs.append({QString::fromStdString(run.text), run.raised});
    }
    return runs;
}

// Whether the text holds a character of the private-use area.
bool HoldsPrivateUse(const QString& text) {
    for (QChar c : text) {
        if (c.category() == QChar::Other_PrivateUse) return true;
    }
    return false;
}

// The form's report box handed over to a stand-in Writer on PATH; what the
// stand-in recorded, or nothing when it was not started.
std::optional<WriterRun> HandOverToStandIn(walls::MapForm& form) {
    FakeWriter writer;
    ScopedEnvironment path("PATH", writer.Path());
    ExportReportToWord(form);
    return writer.NextRun();
}

// A file last changed that many seconds ago.
bool MakeFile(const QString& path, qint64 secondsAgo) {
    QFile file(path);
    // Written out before the time is set, so that closing changes nothing.
    return file.open(QIODevice::WriteOnly) && file.write("old") == 3 && file.flush() &&
           file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-secondsAgo), QFileDevice::FileModificationTime);
}

}  // namespace

class WordHandOverTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void documentHoldsOneParagraphPerLine_data();
    void documentHoldsOneParagraphPerLine();
    void blanksAreCountedAndMarkupEscaped();
    void privateUseCharactersBecomeRealOnes();
    void documentNamesTheReportBoxFont();
    void handsOverToWriterOnPath_data();
    void handsOverToWriterOnPath();
    void theReportReachesWriterAsTheBoxShowsIt();
    void pathReachesWriterAsOneArgument();
    void eachHandOverIsANewDocument();
    void earlierHandOversAreRemoved();
    void temporaryFolderThatDoesNotExist_data();
    void temporaryFolderThatDoesNotExist();
    void noWriterOnPath();
    void writerThatCannotStart();

private:
    // The directory that TMPDIR names during a test.
    std::unique_ptr<ScopedTmpdir> temp_;
};

void WordHandOverTest::init() {
    temp_ = std::make_unique<ScopedTmpdir>();
    QVERIFY(temp_->isValid());
}

void WordHandOverTest::cleanup() { temp_.reset(); }

void WordHandOverTest::documentHoldsOneParagraphPerLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("design text of the report box")
        << QStringLiteral("计算书\n") << QStringList{QStringLiteral("计算书")};
    QTest::newRow("the same with CR LF") << QStringLiteral("计算书\r\n") << QStringList{QStringLiteral("计算书")};
    QTest::newRow("empty box: one empty paragraph") << QString() << QStringList{QString()};
    QTest::newRow("no line end after the last line") << QStringLiteral("a\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << QStringLiteral("a\n\n\nb\n\n") << QStringList{"a", "", "", "b", ""};
    QTest::newRow("LF, CR LF and CR") << QStringLiteral("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("blanks at start, inside and at the end")
        << QStringLiteral("                    计 算 书  \n")
        << QStringList{QStringLiteral("                    计 算 书  ")};
    QTest::newRow("a line of blanks only") << QStringLiteral("   \n") << QStringList{QStringLiteral("   ")};
    QTest::newRow("tabs") << QStringLiteral("\ta\t\tb") << QStringList{QStringLiteral("\ta\t\tb")};
    QTest::newRow("private-use characters and the ideographic space")
        << QStringLiteral(
               "实配筋为\uE001"
               "16@100；m\uE010 m\uE011 x\uE020 \uE030\u3000\n")
        << QStringList{QStringLiteral("实配筋为Φ16@100；m² m³ x₁ 1/2\u3000")};
    QTest::newRow("markup characters") << QStringLiteral("a<b>&c\"d'e ]]> <text:s/>")
                                       << QStringList{QStringLiteral("a<b>&c\"d'e ]]> <text:s/>")};
    QTest::newRow("a character beyond the basic plane")
        << QString::fromUcs4(U"x\U0001D465y") << QStringList{QString::fromUcs4(U"x\U0001D465y")};
    QTest::newRow("control characters XML cannot hold") << QStringLiteral("a\u0001b\u000Bc\u000Cd\uFFFFe")
                                                        << QStringList{QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe")};
}

void WordHandOverTest::documentHoldsOneParagraphPerLine() {
    QFETCH(QString, text);
    QFETCH(QStringList, paragraphs);
    const QByteArray document = FlatTextDocument(text);
    const std::optional<QStringList> read = ReadParagraphs(document);
    QVERIFY2(read.has_value(), document.constData());
    QCOMPARE(*read, paragraphs);
}

void WordHandOverTest::blanksAreCountedAndMarkupEscaped() {
    // The report's first line: 20 blanks, then blanks between the characters.
    const QByteArray document = FlatTextDocument(QStringLiteral("                    计 算 书\n  a&b<c>\td\n"));
    QVERIFY(document.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    QVERIFY(
        document.contains("<text:p text:style-name=\"Standard\"><text:s text:c=\"20\"/>计<text:s text:c=\"1\"/>算"
                          "<text:s text:c=\"1\"/>书</text:p>\n"));
    QVERIFY(document.contains(
        "<text:p text:style-name=\"Standard\"><text:s text:c=\"2\"/>a&amp;b&lt;c&gt;<text:tab/>d</text:p>\n"));
    QCOMPARE(FlatTextDocument(QStringLiteral("a\nb")).count("<text:p "), 2);
}

void WordHandOverTest::privateUseCharactersBecomeRealOnes() {
    // The bar-grade symbol as the Greek capital phi, in UTF-8.
    QVERIFY(FlatTextDocument(QStringLiteral("\uE001")).contains(">\xCE\xA6</text:p>"));
    // The exponent ½ has no raised character: a raised span holds it.
    const QString line =
        QStringLiteral("受压区高度x\uE020＝ho-(ho\uE010-2*γo*M/α\uE020/fc/b)\uE030 =32.0415766705536mm");
    const std::optional<ReadDocument> read = ReadOdfText(FlatTextDocument(line));
    QVERIFY(read.has_value());
    QCOMPARE(read->paragraphs.size(), 1);
    QCOMPARE(read->paragraphs[0], (QList<DocumentRun>{{QStringLiteral("受压区高度x₁＝ho-(ho²-2*γo*M/α₁/fc/b)"), false},
                                                      {QStringLiteral("1/2"), true},
                                                      {QStringLiteral(" =32.0415766705536mm"), false}}));
    // Superscripts and subscripts that Unicode has stay in the line.
    QCOMPARE(ReadParagraphs(FlatTextDocument(QStringLiteral("×10\uE017 ×10\uE033 ×10\uE034 ×10\uE035 x\uE021"))),
             std::optional<QStringList>(QStringList{QStringLiteral("×10⁻³ ×10⁻⁵ ×10⁶ ×10⁶ x₂")}));
}

void WordHandOverTest::documentNamesTheReportBoxFont() {
    const std::optional<ReadDocument> read = ReadOdfText(FlatTextDocument(QStringLiteral("计算书\n\n  a\n")));
    QVERIFY(read.has_value());
    const QString family = walls::gui::DesignFontStandIn();
    QCOMPARE(family, QStringLiteral("Noto Sans Mono CJK SC"));
    // Every script of the default and of the paragraphs' style names one
    // declared face of the report box's family.
    QCOMPARE(read->defaultFonts.size(), 3);
    QCOMPARE(read->standardFonts, read->defaultFonts);
    for (const QString& face : read->defaultFonts) {
        QVERIFY2(read->fontFaces.contains(face), qPrintable(face));
        QCOMPARE(read->fontFaces.value(face), family);
    }
    QCOMPARE(read->paragraphStyles, (QStringList{"Standard", "Standard", "Standard"}));
    // The face is declared as fixed pitch.
    QVERIFY(FlatTextDocument(QStringLiteral("a")).contains("style:font-pitch=\"fixed\""));
}

void WordHandOverTest::handsOverToWriterOnPath_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("started");
    QTest::newRow("soffice") << QStringList{"soffice"} << QStringLiteral("soffice");
    QTest::newRow("libreoffice only") << QStringList{"libreoffice"} << QStringLiteral("libreoffice");
    QTest::newRow("both: soffice first") << QStringList{"libreoffice", "soffice"} << QStringLiteral("soffice");
}

void WordHandOverTest::handsOverToWriterOnPath() {
    QFETCH(QStringList, installed);
    QFETCH(QString, started);
    FakeWriter writer(installed);
    ScopedEnvironment path("PATH", writer.Path());

    const QString text = QStringLiteral("          ψ＝1.1-0.65*ftk/ρte/σsk=00.713\n          不满足要求！\n\n");
    walls::MapForm form = ReportBox(text);
    ExportReportToWord(form);
    // The engineer learns that Writer is on its way.
    QCOMPARE(QString::fromStdString(form.Notice()), QString::fromUtf8(kHandedOver));
    QVERIFY(form.Writes().empty());

    const std::optional<WriterRun> run = writer.NextRun();
    QVERIFY(run.has_value());
    QCOMPARE(run->program, writer.Bin() + QLatin1Char('/') + started);
    QCOMPARE(run->arguments.size(), 3);
    QCOMPARE(run->arguments[0], QStringLiteral("--writer"));
    QCOMPARE(run->arguments[1], QStringLiteral("-n"));
    // The document is a private file in the temporary directory.
    const QFileInfo file(run->arguments[2]);
    QVERIFY(file.isAbsolute());
    QCOMPARE(file.absolutePath(), temp_->path());
    QVERIFY(file.fileName().startsWith(QStringLiteral("morvane-report-")));
    QCOMPARE(file.suffix(), QStringLiteral("fodt"));
    QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther |
                                   QFile::ExeGroup | QFile::ExeOther),
             QFile::Permissions());
    QVERIFY(file.permissions() & QFile::ReadOwner);
    // Writer got the text as written, one paragraph per line.
    QCOMPARE(run->copy, FlatTextDocument(text));
    const std::optional<QStringList> paragraphs = ReadParagraphs(run->copy);
    QVERIFY(paragraphs.has_value());
    QCOMPARE(*paragraphs, (QStringList{QStringLiteral("          ψ＝1.1-0.65*ftk/ρte/σsk=00.713"),
                                       QStringLiteral("          不满足要求！"), QString()}));
    QCOMPARE(writer.RunCount(), 1);
    // Writer holds none of the program's standard streams.
    QCOMPARE(run->streams, (QStringList{"/dev/null", "/dev/null", "/dev/null"}));
}

void WordHandOverTest::theReportReachesWriterAsTheBoxShowsIt() {
    // The whole report of the design texts, as the three commands build it.
    walls::MapForm form = basement_wall::BasementWallDesignForm();
    basement_wall::RunStrengthCalculation(form);
    basement_wall::RunCrackWidthCheck(form);
    basement_wall::BuildCalculationReport(form);
    const QString report = QString::fromStdString(form.Text("Text29"));
    QVERIFY(HoldsPrivateUse(report));

    const std::optional<WriterRun> run = HandOverToStandIn(form);
    QVERIFY(run.has_value());
    QVERIFY(!HoldsPrivateUse(QString::fromUtf8(run->copy)));
    const std::optional<ReadDocument> read = ReadOdfText(run->copy);
    QVERIFY(read.has_value());
    // Line by line the box's text after the replacement, the blanks kept.
    QStringList lines = report.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(read->paragraphs.size(), 55);
    for (int i = 0; i < lines.size(); ++i) QCOMPARE(read->paragraphs[i], RunsOf(lines[i]));
    QCOMPARE(ReadParagraphs(run->copy)->at(33), QStringLiteral("          实配筋为Φ16@100钢筋面积As=2010.618mm²"));
    QCOMPARE(ReadParagraphs(run->copy)->at(1), QStringLiteral("条件：1、土容重γ=18kN/m³；浮容重γ`=11kN/m³；"));
    for (const QString& face : read->standardFonts)
        QCOMPARE(read->fontFaces.value(face), walls::gui::DesignFontStandIn());
}

void WordHandOverTest::pathReachesWriterAsOneArgument() {
    // A temporary directory whose name a shell would split, expand and run.
    FakeWriter writer;
    ScopedEnvironment path("PATH", writer.Path());
    const QString odd = temp_->filePath(QStringLiteral("a b;touch pwned;$(touch pwned2) 'c' \"d\" *"));
    QVERIFY(QDir().mkpath(odd));
    ScopedEnvironment tmpdir("TMPDIR", QFile::encodeName(odd));

    walls::MapForm form = ReportBox(QStringLiteral("计算书\n"));
    ExportReportToWord(form);
    const std::optional<WriterRun> run = writer.NextRun();
    QVERIFY(run.has_value());
    QCOMPARE(run->arguments.size(), 3);
    QCOMPARE(QFileInfo(run->arguments[2]).absolutePath(), odd);
    QCOMPARE(ReadParagraphs(run->copy), std::optional<QStringList>(QStringList{QStringLiteral("计算书")}));
    for (const QString& dir : {temp_->path(), odd, QDir::currentPath(), writer.Bin()}) {
        for (const char* name : {"pwned", "pwned2"}) QVERIFY2(!QFile::exists(dir + QLatin1Char('/') + name), name);
    }
}

void WordHandOverTest::eachHandOverIsANewDocument() {
    FakeWriter writer;
    ScopedEnvironment path("PATH", writer.Path());
    walls::MapForm form = ReportBox(QStringLiteral("计算书\n"));
    ExportReportToWord(form);
    const std::optional<WriterRun> first = writer.NextRun();
    form.SetText("Text29", "计算书 第二份\n");
    ExportReportToWord(form);
    const std::optional<WriterRun> second = writer.NextRun();
    QVERIFY(first.has_value() && second.has_value());
    QVERIFY(first->arguments[2] != second->arguments[2]);
    QCOMPARE(ReadParagraphs(first->copy), std::optional<QStringList>(QStringList{QStringLiteral("计算书")}));
    QCOMPARE(ReadParagraphs(second->copy), std::optional<QStringList>(QStringList{QStringLiteral("计算书 第二份")}));
    // A file Writer may still be about to read stays.
    QCOMPARE(FilesIn(temp_->path()).size(), 2);
}

void WordHandOverTest::earlierHandOversAreRemoved() {
    const QString dir = temp_->path();
    // Earlier hand-overs' files, one long read and one of a minute ago.
    QVERIFY(MakeFile(dir + QStringLiteral("/morvane-report-Ab3dEf.fodt"), 10 * 60));
    QVERIFY(MakeFile(dir + QStringLiteral("/morvane-report-XyZ123.fodt"), 60));
    // What the hand-over did not write stays, however old: other names, a
    // link and what it points to, a folder.
    QVERIFY(MakeFile(dir + QStringLiteral("/notes.fodt"), 10 * 60));
    QVERIFY(MakeFile(dir + QStringLiteral("/morvane-report-Ab3dEf.odt"), 10 * 60));
    QTemporaryDir elsewhere;
    QVERIFY(MakeFile(elsewhere.filePath(QStringLiteral("target.fodt")), 10 * 60));
    QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("target.fodt")),
                        dir + QStringLiteral("/morvane-report-link00.fodt")));
    QVERIFY(QDir(dir).mkdir(QStringLiteral("morvane-report-folder.fodt")));

    walls::MapForm form = ReportBox(QStringLiteral("计算书\n"));
    const std::optional<WriterRun> run = HandOverToStandIn(form);
    QVERIFY(run.has_value());

    const QString handedOver = QFileInfo(run->arguments[2]).fileName();
    QStringList expected{QStringLiteral("morvane-report-Ab3dEf.odt"), QStringLiteral("morvane-report-XyZ123.fodt"),
                         QStringLiteral("morvane-report-link00.fodt"), QStringLiteral("notes.fodt"), handedOver};
    expected.sort();
    QStringList left = FilesIn(dir);
    left.sort();
    QCOMPARE(left, expected);
    QVERIFY(QFileInfo::exists(elsewhere.filePath(QStringLiteral("target.fodt"))));
    QVERIFY(QFileInfo(dir + QStringLiteral("/morvane-report-folder.fodt")).isDir());
}

void WordHandOverTest::temporaryFolderThatDoesNotExist_data() {
    QTest::addColumn<QByteArray>("tmpdir");
    QTest::newRow("a folder that does not exist") << QByteArray("/nonexistent-morvane-folder/tmp");
    QTest::newRow("a relative path") << QByteArray("relative/tmp");
    QTest::newRow("empty") << QByteArray();
}

void WordHandOverTest::temporaryFolderThatDoesNotExist() {
    // The file goes to the system's temporary folder, never into the root
    // folder or one relative to wherever the program runs.
    QFETCH(QByteArray, tmpdir);
    ScopedEnvironment missing("TMPDIR", tmpdir);
    const QStringList rootBefore = FilesIn(QStringLiteral("/"));
    walls::MapForm form = ReportBox(QStringLiteral("计算书\n"));
    const std::optional<WriterRun> run = HandOverToStandIn(form);
    QVERIFY(run.has_value());
    const QFileInfo file(run->arguments.value(2));
    // The system's folder is no test's own: the file goes again at once.
    const bool removed = QFile::remove(file.filePath());
    QCOMPARE(file.absolutePath(), QStringLiteral("/tmp"));
    QVERIFY(removed);
    QCOMPARE(FilesIn(QStringLiteral("/")), rootBefore);
    QCOMPARE(ReadParagraphs(run->copy), std::optional<QStringList>(QStringList{QStringLiteral("计算书")}));
    QCOMPARE(QString::fromStdString(form.Notice()), QString::fromUtf8(kHandedOver));
}

void WordHandOverTest::noWriterOnPath() {
    QTemporaryDir empty;
    ScopedEnvironment path("PATH", QFile::encodeName(empty.path()));
    walls::MapForm form = ReportBox(QStringLiteral("计算书\n"));
    try {
        ExportReportToWord(form);
        QFAIL("the hand-over went on without Writer");
    } catch (const walls::CalculationStopped& stop) {
        QCOMPARE(QString::fromStdString(stop.Reason()),
                 QStringLiteral("未找到文字处理程序LibreOffice Writer（soffice），计算书未交出"));
    }
    // No file was written, and nothing claims a hand-over.
    QCOMPARE(FilesIn(temp_->path()), QStringList());
    QCOMPARE(form.Notice(), std::string());
}

void WordHandOverTest::writerThatCannotStart() {
    // Found on PATH, but its interpreter does not exist: the start fails.
    FakeWriter writer({QStringLiteral("soffice")}, "/nonexistent/interpreter");
    ScopedEnvironment path("PATH", writer.Path());
    walls::MapForm form = ReportBox(QStringLiteral("计算书\n"));
    try {
        ExportReportToWord(form);
        QFAIL("a failed start passed for a hand-over");
    } catch (const walls::CalculationStopped& stop) {
        QCOMPARE(QString::fromStdString(stop.Reason()), QStringLiteral("LibreOffice Writer未能启动，计算书未交出"));
    }
    // The document's file does not stay behind, and nothing ran.
    QCOMPARE(FilesIn(temp_->path()), QStringList());
    QVERIFY(!writer.NextRun(300).has_value());
    QCOMPARE(form.Notice(), std::string());
}

QTEST_GUILESS_MAIN(WordHandOverTest)
#include "word_hand_over_test.moc"
