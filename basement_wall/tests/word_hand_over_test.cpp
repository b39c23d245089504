// The hand-over of the report to the word processor: the flat ODF text
// document it writes, and the start of Writer, with a stand-in Writer on PATH.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <string>

#include "calculation_stopped.h"
#include "fake_writer.h"
#include "form.h"
#include "word_hand_over.h"

using basement_wall::ExportReportToWord;
using basement_wall::FlatTextDocument;
using basement_wall::WordApplication;
using basement_wall::WordDocument;
using basement_wall::testing::FakeWriter;
using basement_wall::testing::ReadParagraphs;
using basement_wall::testing::ScopedEnvironment;
using basement_wall::testing::WriterRun;

namespace {

walls::MapForm ReportBox(const QString& text) { return walls::MapForm({{"Text29", text.toStdString()}}); }

QStringList FilesIn(const QString& dir) { return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System); }

}  // namespace

class WordHandOverTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void documentHoldsOneParagraphPerLine_data();
    void documentHoldsOneParagraphPerLine();
    void blanksAreCountedAndMarkupEscaped();
    void handsOverToWriterOnPath_data();
    void handsOverToWriterOnPath();
    void pathReachesWriterAsOneArgument();
    void eachHandOverIsANewDocument();
    void noWriterOnPath();
    void writerThatCannotStart();
    void layerUsedOutOfOrder();

private:
    // The directory that QDir::tempPath() names during a test.
    std::unique_ptr<QTemporaryDir> temp_;
    std::unique_ptr<ScopedEnvironment> tmpdir_;
};

void WordHandOverTest::init() {
    temp_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temp_->isValid());
    tmpdir_ = std::make_unique<ScopedEnvironment>("TMPDIR", QFile::encodeName(temp_->path()));
    QCOMPARE(QDir::tempPath(), temp_->path());
}

void WordHandOverTest::cleanup() {
    tmpdir_.reset();
    temp_.reset();
}

void WordHandOverTest::documentHoldsOneParagraphPerLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("paragraphs");
    QTest::newRow("design text of the report box") << QStringLiteral("计算书\n") << QStringList{QStringLiteral("计算书")};
    QTest::newRow("the same with CR LF") << QStringLiteral("计算书\r\n") << QStringList{QStringLiteral("计算书")};
    QTest::newRow("empty box: one empty paragraph") << QString() << QStringList{QString()};
    QTest::newRow("no line end after the last line") << QStringLiteral("a\nb") << QStringList{"a", "b"};
    QTest::newRow("empty lines kept") << QStringLiteral("a\n\n\nb\n\n") << QStringList{"a", "", "", "b", ""};
    QTest::newRow("LF, CR LF and CR") << QStringLiteral("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"};
    QTest::newRow("blanks at start, inside and at the end")
        << QStringLiteral("                    计 算 书  \n") << QStringList{QStringLiteral("                    计 算 书  ")};
    QTest::newRow("a line of blanks only") << QStringLiteral("   \n") << QStringList{QStringLiteral("   ")};
    QTest::newRow("tabs") << QStringLiteral("\ta\t\tb") << QStringList{QStringLiteral("\ta\t\tb")};
    QTest::newRow("private-use glyphs and the ideographic space")
        << QStringLiteral("实配筋为\uE001" "16@100；m\uE010 m\uE011 x\uE020 \uE030\u3000\n")
        << QStringList{QStringLiteral("实配筋为\uE001" "16@100；m\uE010 m\uE011 x\uE020 \uE030\u3000")};
    QTest::newRow("markup characters") << QStringLiteral("a<b>&c\"d'e ]]> <text:s/>")
                                       << QStringList{QStringLiteral("a<b>&c\"d'e ]]> <text:s/>")};
    QTest::newRow("a character beyond the basic plane") << QString::fromUcs4(U"x\U0001D465y") << QStringList{QString::fromUcs4(U"x\U0001D465y")};
    QTest::newRow("control characters XML cannot hold")
        << QStringLiteral("a\u0001b\u000Bc\u000Cd\uFFFFe")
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
    QVERIFY(document.contains(
        "<text:p><text:s text:c=\"20\"/>计<text:s text:c=\"1\"/>算<text:s text:c=\"1\"/>书</text:p>\n"));
    QVERIFY(document.contains("<text:p><text:s text:c=\"2\"/>a&amp;b&lt;c&gt;<text:tab/>d</text:p>\n"));
    // The private-use characters are the characters themselves, in UTF-8.
    QVERIFY(FlatTextDocument(QStringLiteral("\uE001")).contains("<text:p>\xEE\x80\x81</text:p>"));
    QCOMPARE(FlatTextDocument(QStringLiteral("a\nb")).count("<text:p>"), 2);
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
    QCOMPARE(FilesIn(temp_->path()).size(), 2);
}

void WordHandOverTest::noWriterOnPath() {
    QTemporaryDir empty;
    ScopedEnvironment path("PATH", QFile::encodeName(empty.path()));
    QVERIFY_THROWS_EXCEPTION(walls::CalculationStopped, WordApplication::Create());
    walls::MapForm form = ReportBox(QStringLiteral("计算书\n"));
    try {
        ExportReportToWord(form);
        QFAIL("the hand-over went on without Writer");
    } catch (const walls::CalculationStopped& stop) {
        QCOMPARE(QString::fromStdString(stop.Reason()),
                 QStringLiteral("未找到文字处理程序LibreOffice Writer（soffice），计算书未交出"));
    }
    // No file was written.
    QCOMPARE(FilesIn(temp_->path()), QStringList());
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
}

void WordHandOverTest::layerUsedOutOfOrder() {
    FakeWriter writer;
    ScopedEnvironment path("PATH", writer.Path());
    WordApplication application = WordApplication::Create();
    QCOMPARE(application.Program(), writer.Bin() + QStringLiteral("/soffice"));
    QVERIFY(!application.Visible());
    WordDocument document = application.Documents().Add();
    // A new document has one paragraph.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, document.Paragraphs(2));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, document.Paragraphs(0));
    // Writer shows what it opens: not before the application is visible.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, document.Paragraphs(1).Range().SetText(u"计算书"));
    QCOMPARE(FilesIn(temp_->path()), QStringList());
    application.SetVisible(true);
    document.Paragraphs(1).Range().SetText(u"计算书");
    QVERIFY(writer.NextRun().has_value());
    // A document goes over once.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, document.Paragraphs(1).Range().SetText(u"again"));
    QCOMPARE(FilesIn(temp_->path()).size(), 1);
    QVERIFY(!writer.NextRun(300).has_value());
}

QTEST_GUILESS_MAIN(WordHandOverTest)
#include "word_hand_over_test.moc"
