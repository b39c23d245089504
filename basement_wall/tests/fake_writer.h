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

// One start of the stand-in, as it recorded it.
struct WriterRun {
    QString program;       // the path it was started as ($0)
    QStringList arguments; // every argument, as it arrived
    QByteArray copy;       // the file named by the third argument, as it was then
    QStringList streams;   // what its standard input, output and error were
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
        for (const QString& name : names) {
            QFile file(Bin() + QLatin1Char('/') + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(script) != script.size()) qFatal("cannot write the stand-in");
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

// The paragraphs of a flat ODF text document, each with its blanks and tabs
// expanded as an ODF reader expands them. A paragraph whose character data
// holds a literal blank, tab or line end (which a reader would collapse), an
// element other than a counted blank or a tab inside a paragraph, or a
// document that is not well-formed gives nothing.
inline std::optional<QStringList> ReadParagraphs(const QByteArray& document) {
    const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement() || xml.namespaceUri() != office || xml.name() != QLatin1String("document") ||
        xml.attributes().value(office, QStringLiteral("mimetype")) !=
            QLatin1String("application/vnd.oasis.opendocument.text")) {
        return std::nullopt;
    }
    QStringList paragraphs;
    bool inBody = false;
    std::optional<QString> paragraph;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (!paragraph) {
                if (xml.namespaceUri() == office && xml.name() == QLatin1String("text")) inBody = true;
                if (inBody && xml.namespaceUri() == text && xml.name() == QLatin1String("p")) paragraph = QString();
            } else if (xml.namespaceUri() == text && xml.name() == QLatin1String("s")) {
                const QStringView count = xml.attributes().value(text, QStringLiteral("c"));
                const int n = count.isEmpty() ? 1 : count.toInt();
                if (n < 1) return std::nullopt;
                paragraph->append(QString(n, QLatin1Char(' ')));
            } else if (xml.namespaceUri() == text && xml.name() == QLatin1String("tab")) {
                paragraph->append(QLatin1Char('\t'));
            } else {
                return std::nullopt;
            }
        } else if (xml.isEndElement()) {
            if (paragraph && xml.namespaceUri() == text && xml.name() == QLatin1String("p")) {
                paragraphs.append(*paragraph);
                paragraph.reset();
            } else if (!paragraph && xml.namespaceUri() == office && xml.name() == QLatin1String("text")) {
                inBody = false;
            }
        } else if (xml.isCharacters() && paragraph) {
            const QStringView characters = xml.text();
            for (QChar c : characters) {
                if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                    return std::nullopt;
                }
            }
            paragraph->append(characters);
        }
    }
    if (xml.hasError()) return std::nullopt;
    return paragraphs;
}

}  // namespace basement_wall::testing
