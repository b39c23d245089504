// The compiled cuts of the design fonts' stand-ins: they register under their
// own names, the designs' font names find them before the installed fonts,
// they hold every character of every design text and draw it exactly as the
// installed font does, and whatever they lack the installed font draws.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include "common/gui/report_font.h"
#include "common/gui/testing/glyph_runs.h"

using walls::gui::CompiledDesignFont;
using walls::gui::DesignFontStandIn;
using walls::gui::ReportFont;
using walls::gui::SubstituteDesignFonts;
using walls::gui::testing::RunsOf;

namespace {

const QString kCut = QStringLiteral("Wall Design Mono");
const QString kSerifCut = QStringLiteral("Wall Design Serif");
const QString kSerif = QStringLiteral("Noto Serif CJK SC");

// Every text of the programs' window designs, one per element property.
QStringList DesignTexts() {
    QStringList texts;
    for (const char* program : {"side_wall", "basement_wall", "retaining_wall"}) {
        const QDir folder(QStringLiteral(WALLS_SOURCE_DIR "/") + QLatin1String(program));
        for (const QString& name : folder.entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(file.fileName()));
            QXmlStreamReader xml(&file);
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("string")) {
                    const QString text = xml.readElementText();
                    if (!text.isEmpty()) texts.append(text);
                }
            }
            if (xml.hasError()) qFatal("%s: %s", qPrintable(file.fileName()), qPrintable(xml.errorString()));
        }
    }
    return texts;
}

// The characters a font draws a glyph for: line ends and private-use
// characters are none of the cuts' business.
QString Drawable(const QString& text) {
    QString kept;
    for (QChar c : text) {
        if (c.isPrint() && c.category() != QChar::Other_PrivateUse) kept += c;
    }
    return kept;
}

QFont Font(const QString& family, qreal pointSize, bool bold, bool merging = false) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    // Without merging, a character the family lacks shows as a box, not as
    // another font's glyph.
    if (!merging) font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// The text drawn black on white in one line.
QImage Render(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 4 + metrics.ascent()), text);
    painter.end();
    return image;
}

}  // namespace

class DesignFontTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SubstituteDesignFonts(); }

    void cutsRegisterUnderTheirOwnNames() {
        QCOMPARE(CompiledDesignFont(), kCut);
        QVERIFY(QFontDatabase::families().contains(kCut));
        QVERIFY(QFontDatabase::families().contains(kSerifCut));
        QVERIFY(QFontDatabase::styles(kCut).contains(QStringLiteral("Regular")));
        QVERIFY(QFontDatabase::styles(kCut).contains(QStringLiteral("Bold")));
        // Counted as Latin fonts, the cuts draw every script of a text with
        // one font engine per face and size.
        QVERIFY(QFontDatabase::writingSystems(kCut).contains(QFontDatabase::Latin));
        QVERIFY(QFontDatabase::writingSystems(kSerifCut).contains(QFontDatabase::Latin));
        // The installed fonts are still there under their names.
        QVERIFY(QFontDatabase::families().contains(DesignFontStandIn()));
        QVERIFY(QFontDatabase::families().contains(kSerif));
    }

    void designFamiliesFindTheCutsThemselves() {
        // The cuts carry "宋体", "新宋体" and "楷体_GB2312" as their Chinese
        // family names, so those requests find them at once. No Qt
        // substitution stands between: with one, Qt would ask fontconfig for
        // a list of fallback fonts for every font and script at start. A size
        // no other case uses keeps the font cache from answering.
        const QStringList mono{QStringLiteral("宋体"), QStringLiteral("新宋体")};
        const QString kai = QStringLiteral("楷体_GB2312");
        QStringList found;  // family and style for each request
        for (const QString& family : mono) {
            QCOMPARE(QFont::substitutes(family), QStringList());
            for (bool bold : {false, true}) {
                const QFontInfo info(Font(family, 13.25, bold));
                found << info.family() + u' ' + info.styleName();
            }
        }
        QCOMPARE(QFont::substitutes(kai), QStringList());
        const QString regular = kCut + QStringLiteral(" Regular");
        const QString bold = kCut + QStringLiteral(" Bold");
        QCOMPARE(found, (QStringList{regular, bold, regular, bold}));
        QCOMPARE(QFontInfo(Font(kai, 13.25, false)).family(), kSerifCut);
        // With merging, as the windows draw them, too.
        QCOMPARE(QFontInfo(QFont(mono.first())).family(), kCut);
        QCOMPARE(QFontInfo(QFont(kai)).family(), kSerifCut);
        // Asking again changes nothing.
        SubstituteDesignFonts();
        QCOMPARE(QFont::substitutes(mono.first()), QStringList());
        QCOMPARE(QFontInfo(QFont(mono.first())).family(), kCut);
        // The names the database lists stay the cuts' own.
        for (const QString& family : mono) QVERIFY(!QFontDatabase::families().contains(family));
        QVERIFY(!QFontDatabase::families().contains(kai));
    }

    void reportFontAsksForTheCutBeforeTheStandIn() {
        const QStringList families = ReportFont(QFont()).families();
        QCOMPARE(families.indexOf(kCut) + 1, families.indexOf(DesignFontStandIn()));
        QVERIFY(families.indexOf(kCut) > 0);
        // Another CJK family gets no cut before it.
        QVERIFY(!ReportFont(QFont(), kSerif).families().contains(kCut));
    }

    void cutsHoldEveryCharacterOfTheDesigns() {
        QSet<QChar> characters;
        for (const QString& text : DesignTexts()) {
            for (QChar c : Drawable(text)) characters.insert(c);
        }
        // The three designs together show a few hundred different characters.
        QVERIFY(characters.size() > 200);
        for (const QString& family : {kCut, kSerifCut}) {
            for (bool bold : {false, true}) {
                if (family == kSerifCut && bold) continue;
                const QRawFont raw = QRawFont::fromFont(Font(family, 9, bold));
                QCOMPARE(raw.familyName(), family);
                for (QChar c : characters) {
                    QVERIFY2(raw.supportsCharacter(c), qPrintable(family + QStringLiteral(": ") + c));
                }
            }
        }
    }

    void cutsDrawTheDesignTextsAsTheInstalledFonts_data() {
        QTest::addColumn<QString>("cut");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("bold");
        // The sizes the windows draw these fonts at, and a large one.
        for (qreal size : {5.25, 6.75, 7.0, 7.5, 9.0, 15.75, 22.0, 40.0}) {
            for (bool bold : {false, true}) {
                QTest::addRow("mono %g%s", size, bold ? " bold" : "") << kCut << DesignFontStandIn() << size << bold;
            }
            QTest::addRow("serif %g", size) << kSerifCut << kSerif << size << false;
        }
    }

    void cutsDrawTheDesignTextsAsTheInstalledFonts() {
        QFETCH(QString, cut);
        QFETCH(QString, installed);
        QFETCH(qreal, pointSize);
        QFETCH(bool, bold);
        const QFont cutFont = Font(cut, pointSize, bold);
        const QFont installedFont = Font(installed, pointSize, bold);
        QCOMPARE(QFontInfo(cutFont).family(), cut);
        QCOMPARE(QFontInfo(installedFont).family(), installed);
        QCOMPARE(QFontInfo(cutFont).bold(), bold);
        const QFontMetricsF cutMetrics(cutFont);
        const QFontMetricsF installedMetrics(installedFont);
        QCOMPARE(cutMetrics.ascent(), installedMetrics.ascent());
        QCOMPARE(cutMetrics.descent(), installedMetrics.descent());
        QCOMPARE(cutMetrics.leading(), installedMetrics.leading());
        for (const QString& designText : DesignTexts()) {
            const QString text = Drawable(designText);
            if (text.isEmpty()) continue;
            QCOMPARE(cutMetrics.horizontalAdvance(text), installedMetrics.horizontalAdvance(text));
            const QImage drawn = Render(text, cutFont);
            QVERIFY2(drawn == Render(text, installedFont), qPrintable(text));
        }
    }

    void whatTheCutLacksTheStandInDraws() {
        // "鑫" and "璇" are in no design; the line mixes them with design text.
        const QString text = QString::fromUtf8("鑫墙顶璇 12.5");
        QFont design(QStringLiteral("宋体"));
        design.setPointSize(9);
        QFont standIn(DesignFontStandIn());
        standIn.setPointSize(9);
        qsizetype fromCut = 0;
        qsizetype fromStandIn = 0;
        // A run carries the family it was asked for: the cut answers to the
        // design's family itself, and a font reached through a substitution
        // may carry its name in lower case.
        for (const auto& [family, glyphs] : RunsOf(text, design)) {
            if (family == design.family() || family.compare(kCut, Qt::CaseInsensitive) == 0) {
                fromCut += glyphs;
            } else {
                QCOMPARE(family.toLower(), DesignFontStandIn().toLower());
                fromStandIn += glyphs;
            }
        }
        QCOMPARE(fromStandIn, 2);
        QCOMPARE(fromCut, text.size() - 2);
        QCOMPARE(Render(text, design), Render(text, standIn));
        // The serif verdict font likewise.
        QFont verdict(QStringLiteral("楷体_GB2312"));
        verdict.setPointSizeF(15.75);
        QFont serif(kSerif);
        serif.setPointSizeF(15.75);
        const QString verdictText = QString::fromUtf8("满足要求鑫");
        QCOMPARE(Render(verdictText, verdict), Render(verdictText, serif));
    }
};

QTEST_MAIN(DesignFontTest)
#include "design_font_test.moc"
