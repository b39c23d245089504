// The report font: it registers from the resources, it draws each private-use
// character of the reports with a glyph of its own at the right height, and
// it leaves every other character, the blanks and the line height to the CJK
// font after it.

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QtTest>

#include <span>

#include "common/gui/report_font.h"
#include "common/gui/testing/glyph_runs.h"
#include "common/private_use_glyphs.h"

using walls::gui::CompiledDesignFont;
using walls::gui::DesignFontStandIn;
using walls::gui::LoadReportFont;
using walls::gui::ReportFont;
using walls::gui::SubstituteDesignFonts;
using walls::gui::UseReportFont;
using walls::gui::UseReportFontFromFirstChange;
using walls::gui::testing::RunsOf;

namespace {

// The glyph run test compares against this family by name, so it must be installed where the tests
// run.
const QString kCjkSans = QStringLiteral("Noto Sans CJK SC");
const QString kCjkSerif = QStringLiteral("Noto Serif CJK SC");

// The report characters lie in the Basic Multilingual Plane, so each becomes a single QChar and
// string sizes below equal character counts.
QString Character(char32_t codePoint) { return QString::fromUcs4(&codePoint, 1); }

QString AllReportCharacters() {
    QString text;
    for (char32_t cp : walls::glyph::ReportFontCodePoints) text += Character(cp);
    return text;
}

// One line of text drawn black on white, the baseline well inside the image.
QImage Render(const QString& text, const QFont& font) {
    // One byte per pixel is what DarkPixels reads from the scan lines; another format would need
    // another way of counting.
    QImage image(1200, 120, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(8, 80), text);
    painter.end();
    return image;
}

// Counts pixels darker than middle grey, so the faint edges left by antialiasing are not counted.
// It is meant for the one-byte images Render returns.
int DarkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) count += line[x] < 128 ? 1 : 0;
    }
    return count;
}

QFont PixelFont(const QFont& font, int pixels) {
    QFont sized(font);
    sized.setPixelSize(pixels);
    return sized;
}

}  // namespace

class ReportFontTest : public QObject {
    Q_OBJECT

private:
    // Set in initTestCase, which QtTest runs before the other tests; if it fails there, they are
    // not run.
    QString family_;

    // Gives direct access to the glyphs, without the fallback to other fonts that drawing a string
    // goes through. The size is rounded to whole pixels.
    QRawFont RawReportFont(qreal pixels) const {
        QFont font(family_);
        font.setPixelSize(qRound(pixels));
        return QRawFont::fromFont(font);
    }

private slots:
    void initTestCase() {
        family_ = LoadReportFont();
        QCOMPARE(family_, QStringLiteral("Wall Report Symbols"));
    }

    void registersOnce() {
        QCOMPARE(LoadReportFont(), family_);
        QCOMPARE(LoadReportFont(), family_);
        // This process registers no other application font: a second
        // registration would show as a second font id with our family.
        QCOMPARE(QFontDatabase::applicationFontFamilies(0), QStringList{family_});
        // An id that was never given out yields an empty list.
        QVERIFY(QFontDatabase::applicationFontFamilies(1).isEmpty());
    }

    void drawsEveryReportCharacter() {
        const QRawFont raw = RawReportFont(100);
        QVERIFY(raw.isValid());
        // QRawFont takes whatever font the system matched, so the name is checked before its
        // glyphs are judged.
        QCOMPARE(raw.familyName(), family_);
        for (char32_t cp : walls::glyph::ReportFontCodePoints) {
            const QString name = QStringLiteral("U+%1").arg(quint32(cp), 4, 16, QLatin1Char('0')).toUpper();
            QVERIFY2(raw.supportsCharacter(cp), qPrintable(name));
            const QList<quint32> indexes = raw.glyphIndexesForString(Character(cp));
            QCOMPARE(indexes.size(), 1);
            // Glyph 0 is by convention the box drawn for a missing character. It has an outline
            // too, so the outline check below would not notice it.
            QVERIFY2(indexes.first() != 0, qPrintable(name + " maps to the missing-glyph box"));
            QVERIFY2(!raw.pathForGlyph(indexes.first()).isEmpty(), qPrintable(name));
            const QRectF box = raw.boundingRect(indexes.first());
            // At 100 pixels this asks for more than 0.05 em each way, which rules out specks.
            QVERIFY2(box.width() > 5 && box.height() > 5, qPrintable(name));
            // Keeps a glyph from running far into the next one: a box 40 pixels wide needs an
            // advance of more than 36.
            QVERIFY2(raw.advancesForGlyphIndexes(indexes).first().x() > box.width() * 0.9, qPrintable(name));
        }
    }

    void holdsNothingElse() {
        // Blanks, digits, letters and Chinese text come from the CJK font; so
        // does any other private-use character.
        const QRawFont raw = RawReportFont(100);
        // The report font stands first in the family list, so any character it held would be taken
        // from it and not from the CJK font. The private-use entries are neighbours of characters
        // in use, such as U+E002 next to U+E001 and U+E036 next to U+E035, to catch a range that
        // reaches one too far.
        for (char32_t cp : {U' ', U'0', U'2', U'A', U'm', U'\u00B2', U'\u00BD', U'\u03A6', U'\u3000', U'\u4E2D',
                            U'\uE000', U'\uE002', U'\uE012', U'\uE036'}) {
            QVERIFY2(!raw.supportsCharacter(cp), qPrintable(QString::number(quint32(cp), 16)));
        }
    }

    void placesEachGlyphAtItsHeight() {
        // Heights in em above the baseline (y grows downwards in Qt).
        enum Zone { BaselineToCap, Raised, Lowered, RaisedHalf };
        struct Case {
            char32_t cp;
            Zone zone;
            int parts;  // pieces side by side: the exponents -3 and -5 are two
        };
        const Case cases[] = {
            {0xE001, BaselineToCap, 1}, {0xE010, Raised, 1},  {0xE011, Raised, 1},     {0xE017, Raised, 2},
            {0xE020, Lowered, 1},       {0xE021, Lowered, 1}, {0xE029, RaisedHalf, 1}, {0xE030, RaisedHalf, 1},
            {0xE033, Raised, 2},        {0xE034, Raised, 1},  {0xE035, Raised, 1},
        };
        // A character added to the report font needs a row above. Only the counts are compared, so
        // the code points have to be matched by hand.
        QCOMPARE(std::size(cases), std::size(walls::glyph::ReportFontCodePoints));
        // With 1000 pixels to the em, one pixel is a thousandth of an em and rounding hardly
        // matters to the limits below.
        const qreal em = 1000;
        const QRawFont raw = RawReportFont(em);
        // The width of U+E010 is the measure for one small figure in the checks of width at the
        // end of the loop.
        const qreal digitWidth = raw.boundingRect(raw.glyphIndexesForString(Character(0xE010)).first()).width();
        for (const Case& c : cases) {
            const QString name = QStringLiteral("U+%1").arg(quint32(c.cp), 4, 16).toUpper();
            const QRectF box = raw.boundingRect(raw.glyphIndexesForString(Character(c.cp)).first());
            // Turns Qt's downward coordinates into heights above the baseline. A box with its top
            // at -700 and a height of 400 has its bottom at -300, giving top 0.7 and bottom 0.3,
            // which passes as Raised.
            const qreal top = -box.top() / em;
            const qreal bottom = -box.bottom() / em;
            switch (c.zone) {
                case BaselineToCap: QVERIFY2(qAbs(bottom) < 0.02 && top > 0.65 && top < 0.8, qPrintable(name)); break;
                case Raised: QVERIFY2(bottom > 0.28 && top > 0.65 && top < 0.8, qPrintable(name)); break;
                case Lowered: QVERIFY2(qAbs(bottom) < 0.02 && top < 0.45, qPrintable(name)); break;
                // The raised halves reach higher than the other raised glyphs and may start a
                // little lower, so they have limits of their own.
                case RaisedHalf: QVERIFY2(bottom > 0.2 && top > 0.75 && top < 0.95, qPrintable(name)); break;
            }
            // A sign and a figure side by side must be clearly wider than one figure, and a lone
            // raised or lowered figure must not be. With a figure 300 wide, the first needs more
            // than 540 and the second less than 390. The full-height sign and the halves are left
            // out of the upper limit.
            if (c.parts == 2) {
                QVERIFY2(box.width() > 1.8 * digitWidth, qPrintable(name + " lacks its minus sign"));
            } else if (c.zone != BaselineToCap && c.zone != RaisedHalf) {
                QVERIFY2(box.width() < 1.3 * digitWidth, qPrintable(name));
            }
        }
    }

    void glyphsDifferWhereMeaningsDiffer() {
        const QFont font = PixelFont(ReportFont(QFont(), kCjkSans), 60);
        // Characters of the same meaning: the two exponents ½ and the two exponents 6.
        auto meaning = [](char32_t cp) -> char32_t {
            if (cp == 0xE030) return 0xE029;
            if (cp == 0xE035) return 0xE034;
            return cp;
        };
        const std::span<const char32_t> cps(walls::glyph::ReportFontCodePoints);
        QList<QImage> images;
        for (char32_t cp : cps) {
            images.append(Render(Character(cp), font));
            // Blank pictures would be equal to each other and could pass as characters of the same
            // meaning, so each must show some ink first.
            QVERIFY2(DarkPixels(images.last()) > 40, qPrintable(QString::number(quint32(cp), 16)));
        }
        for (size_t i = 0; i < cps.size(); ++i) {
            // Starting at i + 1 compares each pair once and no picture with itself: 55 pairs for
            // 11 characters.
            for (size_t j = i + 1; j < cps.size(); ++j) {
                const QString pair = QString::number(quint32(cps[i]), 16) + " " + QString::number(quint32(cps[j]), 16);
                if (meaning(cps[i]) == meaning(cps[j])) {
                    QVERIFY2(images[i] == images[j], qPrintable(pair));
                } else {
                    QVERIFY2(images[i] != images[j], qPrintable(pair));
                }
            }
        }
    }

    void lineIsDrawnByTheReportFont() {
        const QString line = AllReportCharacters();
        const QImage drawn = Render(line, PixelFont(ReportFont(QFont(), kCjkSans), 40));
        // The same count of a private-use character that no font draws: boxes.
        const QImage boxes = Render(QString(line.size(), QChar(0xE002)), PixelFont(ReportFont(QFont(), kCjkSans), 40));
        // Asks for more than 440 dark pixels, an average of 40 for each of the 11 report
        // characters.
        QVERIFY(DarkPixels(drawn) > 11 * 40);
        QVERIFY(drawn != boxes);
    }

    void reportCharactersComeFromTheReportFontTheRestFromTheCjkFont() {
        const QFont font = PixelFont(ReportFont(QFont(), kCjkSans), 17);
        const QString text = QString::fromUtf8(
            "As=1282.82mm\uE010  钢筋\uE001"
            "12@200  ×10\uE017 x\uE020 )\uE029");
        qsizetype reportGlyphs = 0;
        qsizetype otherGlyphs = 0;
        // A family may come up in several runs, because report characters stand between the
        // others, so the glyphs are added up per family.
        for (const auto& [runFamily, glyphs] : RunsOf(text, font)) {
            if (runFamily == family_) {
                reportGlyphs += glyphs;
            } else {
                QCOMPARE(runFamily, kCjkSans);
                otherGlyphs += glyphs;
            }
        }
        // The text holds five report characters: U+E010, U+E001, U+E017, U+E020 and U+E029.
        QCOMPARE(reportGlyphs, 5);
        // Every other character must yield exactly one glyph from the CJK font; a dropped or
        // merged glyph would change this sum.
        QCOMPARE(otherGlyphs, text.size() - 5);
    }

    void keepsTheLineHeightAndWidthsOfTheCjkFont() {
        QFont base;
        base.setPointSize(11);
        QFont cjkOnly(base);
        cjkOnly.setFamilies({kCjkSans});
        // The report font is the first family here, so its own ascent and descent must agree with
        // the CJK font's, or lines would change height when a widget takes it.
        const QFontMetricsF withReportFont(ReportFont(base, kCjkSans));
        const QFontMetricsF plain(cjkOnly);
        QCOMPARE(withReportFont.ascent(), plain.ascent());
        QCOMPARE(withReportFont.descent(), plain.descent());
        QCOMPARE(withReportFont.height(), plain.height());
        // No report character is in this text. It mixes Chinese, digits, ASCII blanks and an
        // ideographic blank, whose widths keep the columns of a report aligned.
        const QString text = QString::fromUtf8("配筋  As=1,283 mm   fy=300\u3000");
        QCOMPARE(withReportFont.horizontalAdvance(text), plain.horizontalAdvance(text));
    }

    void reportFontKeepsTheBaseFont() {
        QFont base;
        base.setPointSizeF(10.5);
        base.setBold(true);
        const QFont font = ReportFont(base, QStringLiteral("宋体"));
        // The order decides which font draws a character: first the report font, then the family
        // asked for, then the two general CJK fonts as fallbacks.
        QCOMPARE(font.families(), (QStringList{family_, QStringLiteral("宋体"), kCjkSans, kCjkSerif}));
        QCOMPARE(font.pointSizeF(), 10.5);
        QVERIFY(font.bold());
        // A CJK family that is one of the installed ones is named once.
        QCOMPARE(ReportFont(base, kCjkSerif).families(), (QStringList{family_, kCjkSerif, kCjkSans}));
        QCOMPARE(ReportFont(base).families().first(), family_);
        // Without a CJK family named, the stand-in of the designs' fonts follows,
        // its compiled cut before it.
        QCOMPARE(ReportFont(base).families().at(1), CompiledDesignFont());
        QCOMPARE(ReportFont(base).families().at(2), DesignFontStandIn());
    }

    void designFontsAreDrawnWithTheStandIn() {
        // QtTest runs the tests in the order they are declared, so those below run after this
        // call.
        SubstituteDesignFonts();
        // The compiled cuts of the stand-ins answer to the designs' names
        // (design_font_tests); what they lack, the stand-ins draw.
        QCOMPARE(QFontInfo(QFont(QStringLiteral("宋体"))).family(), CompiledDesignFont());
        QCOMPARE(QFontInfo(QFont(QStringLiteral("新宋体"))).family(), CompiledDesignFont());
        const QString outsideTheCuts = QString::fromUtf8("鑫");
        QFont design(QStringLiteral("宋体"));
        design.setPixelSize(12);
        QFont standIn(DesignFontStandIn());
        standIn.setPixelSize(12);
        // Pixels are compared because the matched family names only the first font, not the one
        // that draws a character the first lacks.
        QCOMPARE(Render(outsideTheCuts, design), Render(outsideTheCuts, standIn));
        QFont verdict(QStringLiteral("楷体_GB2312"));
        verdict.setPixelSize(21);
        QFont serif(kCjkSerif);
        serif.setPixelSize(21);
        QCOMPARE(Render(outsideTheCuts, verdict), Render(outsideTheCuts, serif));
        // The stand-in has the widths the designs' blank runs are laid out for.
        QFont font(DesignFontStandIn());
        font.setPixelSize(12);
        const QFontMetrics metrics(font);
        // At 12 pixels a blank and a Latin letter are half an em and a Chinese character a whole
        // one, so two blanks fill the place of one character.
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral(" ")), 6);
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("m")), 6);
        QCOMPARE(metrics.horizontalAdvance(QString::fromUtf8("层")), 12);
    }

    void reportBoxTakesTheReportFontWithItsFirstChange() {
        QPlainTextEdit box(QString::fromUtf8("计算书\r\n"));
        QFont font(DesignFontStandIn());
        font.setPointSize(9);
        box.setFont(font);
        UseReportFontFromFirstChange(&box);
        // The call alone must not change the font; the box keeps its design font until its text
        // changes.
        QCOMPARE(box.font().families(), QStringList{DesignFontStandIn()});
        // The design text looks the same in either font: the same glyphs, line
        // height and widths.
        const QFontMetricsF plain(box.font());
        const QFontMetricsF withReportFont(ReportFont(box.font()));
        QCOMPARE(withReportFont.height(), plain.height());
        QCOMPARE(withReportFont.horizontalAdvance(QString::fromUtf8("计算书")),
                 plain.horizontalAdvance(QString::fromUtf8("计算书")));

        box.setPlainText(QString::fromUtf8("配筋\uE001 14@120\r\n"));
        // The text change has switched the families, and the next check shows that the size of 9
        // points set before is kept.
        QCOMPARE(box.font().families(), ReportFont(font).families());
        QCOMPARE(box.font().pointSize(), 9);
        // The family list says only what is asked for; this shows that the report font is really
        // the one matched first.
        QCOMPARE(QRawFont::fromFont(box.font()).familyName(), family_);
        QCOMPARE(box.toPlainText(), QString::fromUtf8("配筋\uE001 14@120\n"));
        // Later changes leave the font as it is.
        box.setFont(font);
        box.setPlainText(QStringLiteral("x"));
        QCOMPARE(box.font().families(), QStringList{DesignFontStandIn()});
    }

    void useReportFontOnALabel() {
        QLabel label(QString::fromUtf8("\uE001"));
        QFont font;
        font.setPointSize(13);
        label.setFont(font);
        // Only the families are replaced: the size of 13 points set on the label beforehand must
        // survive.
        UseReportFont(&label, QStringLiteral("楷体_GB2312"));
        QCOMPARE(label.font().families(), (QStringList{family_, QStringLiteral("楷体_GB2312"), kCjkSans, kCjkSerif}));
        QCOMPARE(label.font().pointSize(), 13);
        // The label shows the bar-grade sign with the report font's glyph.
        const QRawFont raw = QRawFont::fromFont(label.font());
        QCOMPARE(raw.familyName(), family_);
        QVERIFY(raw.supportsCharacter(char32_t{0xE001}));
    }
};

QTEST_MAIN(ReportFontTest)
#include "report_font_test.moc"
