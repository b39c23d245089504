#include "basement_wall/word_hand_over.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

#include <unistd.h>

#include <cstddef>
#include <string>

#include "common/calculation_stopped.h"
#include "common/gui/report_font.h"
#include "common/real_characters.h"

namespace basement_wall {

namespace {

// The names under which Debian installs Writer's starter, in the order they
// are tried.
const char* const kWriterPrograms[] = {"soffice", "libreoffice"};

// The documents' file names; earlier hand-overs' files are found by them.
const QString kFilePrefix = QStringLiteral("morvane-report-");
const QString kFileSuffix = QStringLiteral(".fodt");

// Writer reads the document once, when it has started, which takes seconds;
// a file older than this has long been read.
constexpr qint64 kEarlierFileAgeSeconds = 5 * 60;

// The system's temporary folder, where TMPDIR names none.
const QString kSystemTemporaryFolder = QStringLiteral("/tmp");

// The text style of raised spans.
const QString kRaisedStyle = QStringLiteral("Raised");

// Whether XML 1.0 can hold the character (tab, LF and CR are handled apart).
bool XmlCanHold(char32_t c) {
    return (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

QString XmlEscaped(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&apos;"));
}

// The characters of one run as paragraph content.
void AppendCharacters(QString& xml, const std::u32string& run) {
    std::size_t i = 0;
    while (i < run.size()) {
        const char32_t c = run[i];
        if (c == U' ') {
            // ODF collapses literal blanks; a counted run keeps every one.
            std::size_t n = 1;
            while (i + n < run.size() && run[i + n] == U' ') ++n;
            xml += QStringLiteral("<text:s text:c=\"%1\"/>").arg(n);
            i += n;
            continue;
        }
        if (c == U'\t') {
            xml += QStringLiteral("<text:tab/>");
        } else if (c == U'&') {
            xml += QStringLiteral("&amp;");
        } else if (c == U'<') {
            xml += QStringLiteral("&lt;");
        } else if (c == U'>') {
            xml += QStringLiteral("&gt;");
        } else if (XmlCanHold(c)) {
            xml += QString::fromUcs4(&c, 1);
        } else {
            xml += QChar(QChar::ReplacementCharacter);
        }
        ++i;
    }
}

void AppendParagraph(QString& xml, const QString& line) {
    xml += QStringLiteral("<text:p text:style-name=\"Standard\">");
    for (const walls::glyph::TextRun& run : walls::glyph::WithRealCharacterRuns(line.toStdString())) {
        const QList<uint> characters = QString::fromStdString(run.text).toUcs4();
        const std::u32string text(characters.begin(), characters.end());
        if (run.raised) xml += QStringLiteral("<text:span text:style-name=\"%1\">").arg(kRaisedStyle);
        AppendCharacters(xml, text);
        if (run.raised) xml += QStringLiteral("</text:span>");
    }
    xml += QStringLiteral("</text:p>\n");
}

// Writer's starter as found on PATH.
QString FindWriter() {
    for (const char* name : kWriterPrograms) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty()) return program;
    }
    walls::Stop("未找到文字处理程序LibreOffice Writer（soffice），计算书未交出");
}

// TMPDIR when it names an existing folder, else the system's temporary
// folder. (Qt's temporary path is empty for a TMPDIR that does not exist,
// which would put the file into the root folder.)
QString TemporaryFolder() {
    for (const QString& folder : {qEnvironmentVariable("TMPDIR"), kSystemTemporaryFolder}) {
        if (folder.isEmpty()) continue;
        const QFileInfo info(folder);
        if (info.isAbsolute() && info.isDir()) return QDir::cleanPath(folder);
    }
    walls::Stop("找不到临时文件夹，计算书未交出");
}

// Removes this user's files of earlier hand-overs in the folder once Writer
// has long read them. Links, folders and other users' files stay.
void RemoveEarlierHandOvers(const QString& folder) {
    const QDateTime readBefore = QDateTime::currentDateTimeUtc().addSecs(-kEarlierFileAgeSeconds);
    const QFileInfoList files = QDir(folder).entryInfoList({kFilePrefix + QLatin1Char('*') + kFileSuffix},
                                                           QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& file : files) {
        if (file.isSymLink() || !file.isFile() || file.ownerId() != ::geteuid()) continue;
        if (file.lastModified().toUTC() < readBefore) QFile::remove(file.filePath());
    }
}

// The document in a new file of the folder, readable by its owner only; its
// path. The file stays after the program ends, for Writer may still be
// starting then and reads it only once it runs.
QString WriteDocument(const QString& folder, const QByteArray& document) {
    QTemporaryFile file(folder + QLatin1Char('/') + kFilePrefix + QStringLiteral("XXXXXX") + kFileSuffix);
    file.setAutoRemove(false);
    if (!file.open()) walls::Stop("无法建立临时文件，计算书未交出");
    const QString path = file.fileName();
    const bool written = file.write(document) == document.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        QFile::remove(path);
        walls::Stop("无法写入临时文件，计算书未交出");
    }
    return path;
}

// Writer on its own, with the arguments as a list: no shell reads the path.
// "-n" opens the file as a template, so the document is new and untitled.
// Writer outlives the program, so it keeps none of the program's standard
// streams open.
void StartWriterDetached(const QString& writer, const QString& path) {
    QProcess process;
    process.setProgram(writer);
    process.setArguments({QStringLiteral("--writer"), QStringLiteral("-n"), path});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached()) {
        QFile::remove(path);
        walls::Stop("LibreOffice Writer未能启动，计算书未交出");
    }
}

}  // namespace

QByteArray FlatTextDocument(QStringView text, const QString& fontFamily) {
    // The font face is named after its family; the paragraphs' style and the
    // document's default name it for every script, so that the blank-aligned
    // columns stand as in the report box.
    const QString font = XmlEscaped(fontFamily);
    const QString fontProperties =
        QStringLiteral(
            "<style:text-properties style:font-name=\"%1\" style:font-name-asian=\"%1\" style:font-name-complex=\"%1\"/>")
            .arg(font);
    QString xml =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"\n"
            " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\"\n"
            " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"\n"
            " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\"\n"
            " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.text\">\n"
            "<office:font-face-decls>\n"
            "<style:font-face style:name=\"%1\" svg:font-family=\"&apos;%1&apos;\" style:font-family-generic=\"modern\""
            " style:font-pitch=\"fixed\"/>\n"
            "</office:font-face-decls>\n"
            "<office:styles>\n"
            "<style:default-style style:family=\"paragraph\">%2</style:default-style>\n"
            "<style:style style:name=\"Standard\" style:family=\"paragraph\" style:class=\"text\">%2</style:style>\n"
            "</office:styles>\n"
            "<office:automatic-styles>\n"
            "<style:style style:name=\"%3\" style:family=\"text\">"
            "<style:text-properties style:text-position=\"super 58%\"/></style:style>\n"
            "</office:automatic-styles>\n"
            "<office:body>\n"
            "<office:text>\n")
            .arg(font, fontProperties, kRaisedStyle);
    // Each line end (LF, CR LF or CR) ends a paragraph; a text after the last
    // line end is a last paragraph of its own. An empty text is one empty
    // paragraph, as a new document holds.
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')) continue;
        AppendParagraph(xml, text.mid(lineStart, i - lineStart).toString());
        if (text[i] == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        lineStart = i + 1;
    }
    if (lineStart < text.size() || text.isEmpty()) AppendParagraph(xml, text.mid(lineStart).toString());
    xml += QStringLiteral(
        "</office:text>\n"
        "</office:body>\n"
        "</office:document>\n");
    return xml.toUtf8();
}

void ExportReportToWord(walls::Form& form) {
    const QString writer = FindWriter();

    const QString folder = TemporaryFolder();
    RemoveEarlierHandOvers(folder);
    const QString text = QString::fromStdString(form.Text("Text29"));
    const QString path = WriteDocument(folder, FlatTextDocument(text, walls::gui::DesignFontStandIn()));

    StartWriterDetached(writer, path);
    form.Notify("计算书已交给LibreOffice Writer");
}

}  // namespace basement_wall
