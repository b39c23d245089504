/*
 * Tests how a report of numbered line slots is filled, read back and joined, and how a single line
 * is put together from pieces. A CalculationReport is made with a fixed number of slots and filled
 * by slot numbers from 1; its joined text must hold one CR LF per slot, whether the slot was
 * filled or not. SplitAtLineEnds cuts such a text back into slots so that they can be compared one
 * by one.
 */
#include "common/calculation_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/private_use_glyphs.h"

namespace walls {
namespace {

// The joined text cut at each CR LF; the text after the last CR LF is what
// follows the final line end (empty for a well-formed report).
std::vector<std::string> SplitAtLineEnds(const std::string& joined, std::string& rest) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The search restarts just past the two characters of the last line end, so adjacent line ends
    // give empty lines: "a\r\n\r\n" becomes "a" and "", with an empty rest.
    for (std::size_t end = joined.find("\r\n"); end != std::string::npos; end = joined.find("\r\n", start)) {
        lines.push_back(joined.substr(start, end - start));
        start = end + 2;
    }
    rest = joined.substr(start);
    return lines;
}

TEST(CalculationReport, UnfilledSlotsAreEmptyLinesAndTheTextEndsWithCrLf) {
    CalculationReport report(96);
    for (int slot = 1; slot <= 89; ++slot) report.SetLine(slot, "line " + std::to_string(slot));

    const std::string joined = report.Joined();
    std::string rest;
    const std::vector<std::string> lines = SplitAtLineEnds(joined, rest);
    // The loops below index the lines by slot - 1, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 96u);
    EXPECT_EQ(rest, "");
    ASSERT_GE(joined.size(), 2u);
    EXPECT_EQ(joined.substr(joined.size() - 2), "\r\n");
    for (int slot = 1; slot <= 89; ++slot) EXPECT_EQ(lines[slot - 1], "line " + std::to_string(slot));
    for (int slot = 90; slot <= 96; ++slot) EXPECT_EQ(lines[slot - 1], "") << "slot " << slot;
    // No stray LF or CR anywhere else.
    EXPECT_EQ(std::count(joined.begin(), joined.end(), '\n'), 96);
    EXPECT_EQ(std::count(joined.begin(), joined.end(), '\r'), 96);
    const std::string tail = "line 89\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    EXPECT_EQ(joined.substr(joined.size() - tail.size()), tail);
}

TEST(CalculationReport, AllEmptyJoinsToNLineEnds) {
    for (const int n : {96, 55, 12, 1}) {
        std::string expected;
        for (int i = 0; i < n; ++i) expected += "\r\n";
        EXPECT_EQ(CalculationReport(n).Joined(), expected) << "N = " << n;
    }
    // Without slots there is no line end at all, not a single bare one.
    EXPECT_EQ(CalculationReport(0).Joined(), "");
}

TEST(CalculationReport, SlotsFilledInAnyOrderAndReplaced) {
    CalculationReport report(4);
    report.SetLine(3, "third");
    report.SetLine(1, "first");
    report.SetLine(3, "third, replaced");
    report.SetLine(4, "");
    EXPECT_EQ(report.Line(1), "first");
    EXPECT_EQ(report.Line(2), "");
    EXPECT_EQ(report.Line(3), "third, replaced");
    // Slots 2 and 4 both give a bare line end, slot 2 because it was never set and slot 4 because
    // it was set to an empty text.
    EXPECT_EQ(report.Joined(), "first\r\n\r\nthird, replaced\r\n\r\n");
}

TEST(CalculationReport, TextsAreKeptByteForByte) {
    CalculationReport report(2);
    const std::string line = "    As=" + std::string(glyph::BarGrade) + "14@120=1282.82mm" +
                             std::string(glyph::Superscript2) + "  αcr=2.1" + std::string(glyph::IdeographicSpace);
    report.SetLine(1, line);
    report.SetLine(2, "  leading and trailing blanks  ");
    EXPECT_EQ(report.Joined(), line + "\r\n  leading and trailing blanks  \r\n");
}

TEST(CalculationReport, SlotOutsideOneToNIsAProgrammingError) {
    CalculationReport report(96);
    // 0 and 97 are the nearest numbers outside 1 to 96. Reading is held to the same range as
    // writing.
    for (const int slot : {0, -1, 97, 1000}) {
        EXPECT_THROW(report.SetLine(slot, "x"), std::out_of_range) << "slot " << slot;
        EXPECT_THROW((void)report.Line(slot), std::out_of_range) << "slot " << slot;
    }
    EXPECT_NO_THROW(report.SetLine(1, "first"));
    EXPECT_NO_THROW(report.SetLine(96, "last"));
    EXPECT_EQ(report.SlotCount(), 96);
    EXPECT_THROW(CalculationReport(-1), std::invalid_argument);
}

}  // namespace
}  // namespace walls

TEST(ReportLine, PiecesJoinWithNothingBetweenThemAndBlanksAreExactRuns) {
    EXPECT_EQ(walls::Blanks(0), "");
    EXPECT_EQ(walls::Blanks(9), std::string(9, ' '));
    // The limit itself is still allowed; one blank more throws.
    EXPECT_EQ(walls::Blanks(walls::MaxBlanks), std::string(walls::MaxBlanks, ' '));
    EXPECT_THROW(walls::Blanks(walls::MaxBlanks + 1), std::out_of_range);
    EXPECT_THROW(walls::Blanks(-1), std::out_of_range);
    EXPECT_EQ(walls::ReportLine({walls::Blanks(3), "q1=", "5.00", "kN/m\uE010", walls::Blanks(1)}),
              "   q1=5.00kN/m\uE010 ");
    EXPECT_EQ(walls::ReportLine({}), "");
}
