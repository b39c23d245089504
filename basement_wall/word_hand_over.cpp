#include "word_hand_over.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

#include <cstddef>
#include <stdexcept>
#include <string>

#include "calculation_stopped.h"

namespace basement_wall {

namespace {

// The names under which Debian installs Writer's starter, in the order they
// are tried.
const char* const kWriterPrograms[] = {"soffice", "libreoffice"};

// Whether XML 1.0 can hold the character (tab, LF and CR are handled apart).
bool XmlCanHold(char32_t c) {
    return (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendParagraph(QString& xml, const std::u32string& line) {
    xml += QStringLiteral("<text:p>");
    std::size_t i = 0;
    while (i < line.size()) {
        const char32_t c = line[i];
        if (c == U' ') {
            // ODF collapses literal blanks; a counted run keeps every one.
            std::size_t n = 1;
            while (i + n < line.size() && line[i + n] == U' ') ++n;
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
    xml += QStringLiteral("</text:p>\n");
}

}  // namespace

QByteArray FlatTextDocument(QStringView text) {
    QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\"\n"
        " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"\n"
        " office:version=\"1.2\" office:mimetype=\"application/vnd.oasis.opendocument.text\">\n"
        "<office:body>\n"
        "<office:text>\n");
    // Each line end (LF, CR LF or CR) ends a paragraph; a text after the last
    // line end is a last paragraph of its own. An empty text is one empty
    // paragraph, as a new document holds.
    const QList<uint> characters = text.toUcs4();
    std::u32string line;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c == U'\r' || c == U'\n') {
            if (c == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n') ++i;
            AppendParagraph(xml, line);
            line.clear();
            continue;
        }
        line.push_back(c);
    }
    if (!line.empty() || characters.isEmpty()) AppendParagraph(xml, line);
    xml += QStringLiteral(
        "</office:text>\n"
        "</office:body>\n"
        "</office:document>\n");
    return xml.toUtf8();
}

WordApplication WordApplication::Create() {
    for (const char* name : kWriterPrograms) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty()) return WordApplication(program);
    }
    throw walls::CalculationStopped("未找到文字处理程序LibreOffice Writer（soffice），计算书未交出");
}

WordDocument WordApplication::DocumentCollection::Add() { return WordDocument(application_); }

WordParagraph WordDocument::Paragraphs(std::int16_t index) {
    if (index != 1) {
        throw std::out_of_range("WordDocument: a new document has paragraph 1 only, not " + std::to_string(index));
    }
    return WordParagraph(this);
}

void WordRange::SetText(QStringView text) {
    WordDocument& document = *document_;
    if (!document.application_->Visible()) {
        throw std::logic_error("WordRange: Writer shows the documents it opens; make the application visible first");
    }
    if (document.handedOver_) throw std::logic_error("WordRange: this document has been handed over already");

    // The file is the engineer's report: readable by its owner only. It stays
    // after the program ends, for Writer may still be starting then and reads
    // it only once it runs.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/morvane-report-XXXXXX.fodt"));
    file.setAutoRemove(false);
    if (!file.open()) throw walls::CalculationStopped("无法建立临时文件，计算书未交出");
    const QString path = file.fileName();
    const QByteArray content = FlatTextDocument(text);
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        QFile::remove(path);
        throw walls::CalculationStopped("无法写入临时文件，计算书未交出");
    }

    // Started on its own, with the arguments as a list: no shell reads the
    // path. "-n" opens the file as a template, so the document is new and
    // untitled. Writer outlives the program, so it keeps none of the
    // program's standard streams open.
    QProcess writer;
    writer.setProgram(document.application_->Program());
    writer.setArguments({QStringLiteral("--writer"), QStringLiteral("-n"), path});
    writer.setStandardInputFile(QProcess::nullDevice());
    writer.setStandardOutputFile(QProcess::nullDevice());
    writer.setStandardErrorFile(QProcess::nullDevice());
    if (!writer.startDetached()) {
        QFile::remove(path);
        throw walls::CalculationStopped("LibreOffice Writer未能启动，计算书未交出");
    }
    document.handedOver_ = true;
}

void ExportReportToWord(const walls::Form& form) {
    // The word processor, made visible, with a new document.
    WordApplication application = WordApplication::Create();
    application.SetVisible(true);
    WordDocument document = application.Documents().Add();
    // The report box as it stands, into the document's first paragraph.
    const QString text = QString::fromStdString(form.Text("Text29"));
    document.Paragraphs(1).Range().SetText(text);
    // Nothing is kept: Writer goes on with the document on its own.
}

}  // namespace basement_wall
