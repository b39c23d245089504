#pragma once
// A stand-in for Writer's starter, for the hand-over tests: a small script in
// a private directory that records the program name and the arguments it was
// started with and copies the file it was given, so a test can check what
// the program handed over without Writer installed. The test makes its
// directory the whole PATH, so that the hand-over finds it there as it would
// find Writer, and never a Writer the machine has installed.

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>

namespace basement_wall::testing {

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// A new temporary directory that TMPDIR names while the object lives: the
// hand-over writes its documents there, so each test starts with none.
class ScopedTmpdir : public QTemporaryDir {
public:
    ScopedTmpdir() {
        if (isValid()) tmpdir_.emplace("TMPDIR", QFile::encodeName(path()));
    }

private:
    std::optional<ScopedEnvironment> tmpdir_;
};

// One start of the stand-in, as it recorded it.
struct WriterRun {
    QString program;        // the path it was started as ($0)
    QStringList arguments;  // every argument, as it arrived
    QByteArray copy;        // the file named by the third argument, as it was then
    QStringList streams;    // what its standard input, output and error were
};

class FakeWriter {
public:
    // Programs named as Writer's starter in bin/. With an interpreter that
    // does not exist, the programs are found but cannot be started.
    explicit FakeWriter(const QStringList& names = {QStringLiteral("soffice")},
                        const QByteArray& interpreter = "/bin/sh") {
        QDir(dir_.path()).mkpath(QStringLiteral("bin"));
        QDir(dir_.path()).mkpath(QStringLiteral("records"));
        // Each record is complete before its ".done" marker appears.
        // One line of the script to a line.
        // clang-format off
        const QByteArray script = "#!" + interpreter + "\n"
                                  "PATH=/usr/bin:/bin\n"
                                  "records='" + Records().toUtf8() + "'\n"
                                  "tmp=\"$records/.$$\"\n"
                                  "printf '%s' \"$0\" > \"$tmp.program\"\n"
                                  "printf '%s\\0' \"$@\" > \"$tmp.arguments\"\n"
                                  "streams=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2)\n"
                                  "printf '%s\\n' \"$streams\" > \"$tmp.streams\"\n"
                                  "cat -- \"$3\" > \"$tmp.copy\" 2>/dev/null\n"
                                  "for part in program arguments streams copy; do mv \"$tmp.$part\" \"$records/$$.$part\"; done\n"
                                  ": > \"$records/$$.done\"\n";
        // clang-format on
        for (const QString& name : names) {
            QFile file(Bin() + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size())
                qFatal("cannot write the stand-in");
            file.close();
            file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    QString Bin() const { return dir_.path() + QStringLiteral("/bin"); }

    // PATH holding the stand-in alone.
    QByteArray Path() const { return QFile::encodeName(Bin()); }

    // The runs recorded so far, by process id.
    int RunCount() const { return DoneIds().size(); }

    // Waits for a run not returned before; none when the time runs out.
    std::optional<WriterRun> NextRun(int timeoutMs = 15000) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            for (const QString& id : DoneIds()) {
                if (seen_.contains(id)) continue;
                seen_.insert(id);
                return Read(id);
            }
            QTest::qWait(20);
        }
        return std::nullopt;
    }

private:
    QString Records() const { return dir_.path() + QStringLiteral("/records"); }

    QStringList DoneIds() const {
        QStringList ids;
        for (const QString& name : QDir(Records()).entryList({QStringLiteral("*.done")}, QDir::Files, QDir::Name)) {
            ids.append(name.chopped(5));
        }
        return ids;
    }

    WriterRun Read(const QString& id) const {
        auto content = [&](const char* part) {
            QFile file(Records() + QLatin1Char('/') + id + QLatin1Char('.') + QLatin1String(part));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        WriterRun run;
        run.program = QString::fromUtf8(content("program"));
        QByteArray arguments = content("arguments");
        if (arguments.endsWith('\0')) arguments.chop(1);
        if (!arguments.isEmpty()) {
            for (const QByteArray& argument : arguments.split('\0')) run.arguments.append(QString::fromUtf8(argument));
        }
        run.copy = content("copy");
        run.streams = QString::fromUtf8(content("streams")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return run;
    }

    QTemporaryDir dir_;
    QSet<QString> seen_;
};

// A piece of a paragraph as an ODF reader shows it.
struct DocumentRun {
    QString text;
    bool raised = false;  // in a span whose text style is a superscript

    friend bool operator==(const DocumentRun&, const DocumentRun&) = default;
};

// What a flat ODF text document holds: its paragraphs as runs, and the fonts
// its paragraphs are set in.
struct ReadDocument {
    QList<QList<DocumentRun>> paragraphs;
    QStringList paragraphStyles;  // each paragraph's style name
    // The families of the declared font faces, by face name, as
    // svg:font-family gives them (quotes removed).
    QMap<QString, QString> fontFaces;
    // The font names of the paragraph default style and of the "Standard"
    // paragraph style, for Latin, Asian and complex scripts in this order.
    QStringList defaultFonts;
    QStringList standardFonts;
};

// Reads a flat ODF text document, each paragraph with its blanks and tabs
// expanded as an ODF reader expands them. A paragraph whose character data
// holds a literal blank, tab or line end (which a reader would collapse), an
// element inside a paragraph other than a counted blank, a tab or a span of a
// declared text style (not nested), or a document that is not well-formed
// gives nothing.
inline std::optional<ReadDocument> ReadOdfText(const QByteArray& document) {
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    const QString style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
    const QString svg = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement() || xml.namespaceUri() != office || xml.name() != QLatin1String("document") ||
        xml.attributes().value(office, QStringLiteral("mimetype")) !=
            QLatin1String("application/vnd.oasis.opendocument.text")) {
        return std::nullopt;
    }
    ReadDocument read;
    // Text styles by name: whether each raises its text.
    QMap<QString, bool> textStyles;
    QString styleName;  // the style element being read
    QString styleFamily;
    bool inDefaultStyle = false;
    bool inBody = false;
    std::optional<QList<DocumentRun>> paragraph;
    std::optional<bool> span;  // inside a span: whether it raises
    const auto fontsOf = [&](const QXmlStreamAttributes& attributes) {
        return QStringList{attributes.value(style, QStringLiteral("font-name")).toString(),
                           attributes.value(style, QStringLiteral("font-name-asian")).toString(),
                           attributes.value(style, QStringLiteral("font-name-complex")).toString()};
    };
    // Characters go into the open span's run, or else into the ordinary run
    // at the paragraph's end, which follows a span as a run of its own.
    bool lastIsSpan = false;
    const auto append = [&](const QString& characters) {
        if (!span && (paragraph->isEmpty() || lastIsSpan)) {
            paragraph->append({QString(), false});
            lastIsSpan = false;
        }
        paragraph->back().text += characters;
    };
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (paragraph) {
                if (xml.namespaceUri() == text && xml.name() == QLatin1String("s")) {
                    const QStringView count = attributes.value(text, QStringLiteral("c"));
                    const int n = count.isEmpty() ? 1 : count.toInt();
                    if (n < 1) return std::nullopt;
                    append(QString(n, QLatin1Char(' ')));
                } else if (xml.namespaceUri() == text && xml.name() == QLatin1String("tab")) {
                    append(QStringLiteral("\t"));
                } else if (xml.namespaceUri() == text && xml.name() == QLatin1String("span") && !span) {
                    const QString name = attributes.value(text, QStringLiteral("style-name")).toString();
                    if (!textStyles.contains(name)) return std::nullopt;
                    span = textStyles.value(name);
                    paragraph->append({QString(), *span});
                    lastIsSpan = true;
                } else {
                    return std::nullopt;
                }
                continue;
            }
            if (xml.namespaceUri() == style && xml.name() == QLatin1String("font-face")) {
                QString family = attributes.value(svg, QStringLiteral("font-family")).toString();
                if (family.size() >= 2 && family.startsWith(QLatin1Char('\'')) && family.endsWith(QLatin1Char('\''))) {
                    family = family.mid(1, family.size() - 2);
                }
                read.fontFaces.insert(attributes.value(style, QStringLiteral("name")).toString(), family);
            } else if (xml.namespaceUri() == style && xml.name() == QLatin1String("default-style")) {
                inDefaultStyle = attributes.value(style, QStringLiteral("family")) == QLatin1String("paragraph");
            } else if (xml.namespaceUri() == style && xml.name() == QLatin1String("style")) {
                styleName = attributes.value(style, QStringLiteral("name")).toString();
                styleFamily = attributes.value(style, QStringLiteral("family")).toString();
            } else if (xml.namespaceUri() == style && xml.name() == QLatin1String("text-properties")) {
                if (inDefaultStyle) read.defaultFonts = fontsOf(attributes);
                if (styleFamily == QLatin1String("paragraph") && styleName == QLatin1String("Standard")) {
                    read.standardFonts = fontsOf(attributes);
                }
                if (styleFamily == QLatin1String("text")) {
                    textStyles.insert(
                        styleName,
                        attributes.value(style, QStringLiteral("text-position")).startsWith(QLatin1String("super")));
                }
            } else if (xml.namespaceUri() == office && xml.name() == QLatin1String("text")) {
                inBody = true;
            } else if (inBody && xml.namespaceUri() == text && xml.name() == QLatin1String("p")) {
                paragraph = QList<DocumentRun>();
                lastIsSpan = false;
                read.paragraphStyles.append(attributes.value(text, QStringLiteral("style-name")).toString());
            }
        } else if (xml.isEndElement()) {
            if (paragraph && span && xml.namespaceUri() == text && xml.name() == QLatin1String("span")) {
                span.reset();
            } else if (paragraph && xml.namespaceUri() == text && xml.name() == QLatin1String("p")) {
                read.paragraphs.append(*paragraph);
                paragraph.reset();
            } else if (xml.namespaceUri() == style && xml.name() == QLatin1String("default-style")) {
                inDefaultStyle = false;
            } else if (xml.namespaceUri() == style && xml.name() == QLatin1String("style")) {
                styleName.clear();
                styleFamily.clear();
            } else if (!paragraph && xml.namespaceUri() == office && xml.name() == QLatin1String("text")) {
                inBody = false;
            }
        } else if (xml.isCharacters() && paragraph) {
            const QString characters = xml.text().toString();
            for (QChar c : characters) {
                if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
                    c == QLatin1Char('\r')) {
                    return std::nullopt;
                }
            }
            append(characters);
        }
    }
    if (xml.hasError()) return std::nullopt;
    return read;
}

// The paragraphs' texts, raised runs inline with the rest.
inline std::optional<QStringList> ReadParagraphs(const QByteArray& document) {
    const std::optional<ReadDocument> read = ReadOdfText(document);
    if (!read) return std::nullopt;
    QStringList paragraphs;
    for (const QList<DocumentRun>& runs : read->paragraphs) {
        QString paragraph;
        for (const DocumentRun& run : runs) paragraph += run.text;
        paragraphs.append(paragraph);
    }
    return paragraphs;
}

}  // namespace basement_wall::testing
