// The private-use characters of the reports in ordinary characters: as plain
// text for the clipboard, as runs with raised pieces for the word-processor
// document.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/private_use_glyphs.h"
#include "common/real_characters.h"

namespace walls::glyph {
namespace {

// Whether the UTF-8 text holds a character of the private-use area U+E000 to
// U+F8FF (lead byte 0xEE or 0xEF followed by 0x80 to 0xA3).
bool HoldsPrivateUse(std::string_view utf8) {
    for (std::size_t i = 0; i + 1 < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if (lead == 0xEE && next >= 0x80 && next <= 0xBF) return true;
        if (lead == 0xEF && next >= 0x80 && next <= 0xA3) return true;
    }
    return false;
}

std::string Utf8Of(char32_t c) {
    // Every character of the table lies in U+0800 to U+FFFF: three bytes.
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

TEST(RealCharacters, EveryCharacterOfTheReportFontHasItsMeaning) {
    for (const char32_t c : ReportFontCodePoints) {
        const std::string character = Utf8Of(c);
        int entries = 0;
        for (const RealCharacters& entry : RealCharacterTable) {
            if (entry.privateUse == character) ++entries;
        }
        EXPECT_EQ(entries, 1) << std::hex << static_cast<unsigned>(c);
        EXPECT_FALSE(HoldsPrivateUse(WithRealCharacters(character))) << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_EQ(std::size(RealCharacterTable), std::size(ReportFontCodePoints));
}

TEST(RealCharacters, PlainTextOfReportLines) {
    struct Case {
        std::string text;
        std::string plain;
    };
    const std::vector<Case> cases = {
        {"条件：1、土容重γ=18kN/m\uE011；浮容重γ`=11kN/m\uE011；", "条件：1、土容重γ=18kN/m³；浮容重γ`=11kN/m³；"},
        {"地面堆载p= 10kN/m\uE010；外侧保护层厚50mm", "地面堆载p= 10kN/m²；外侧保护层厚50mm"},
        {"受压区高度x\uE020＝ho-(ho\uE010-2*γo*M/α\uE020/fc/b)\uE030 =32.0415766705536mm",
         "受压区高度x₁＝ho-(ho²-2*γo*M/α₁/fc/b)^(1/2) =32.0415766705536mm"},
        {"受压区高度 x\uE021＝ho", "受压区高度 x₂＝ho"},
        {"实配筋为\uE00116@100钢筋面积As=2010.618mm\uE010", "实配筋为Φ16@100钢筋面积As=2010.618mm²"},
        {"q1=5.00×10\uE017", "q1=5.00×10⁻³"},
        {"ξb=0.0033/(1+fy/(2.0×10\uE033))", "ξb=0.0033/(1+fy/(2.0×10⁻⁵))"},
        {"×10\uE034 and ×10\uE035", "×10⁶ and ×10⁶"},
        {"(b)\uE029", "(b)^(1/2)"},
        // The ideographic space is an ordinary character; a private-use
        // character the reports do not use stays as it is.
        {"αcr ＝ 2.1\u3000", "αcr ＝ 2.1\u3000"},
        {"a\uE002b", "a\uE002b"},
        {"", ""},
        {"\r\n计算书\r\n", "\r\n计算书\r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithRealCharacters(c.text), c.plain) << c.text;
}

TEST(RealCharacters, RunsRaiseWhatUnicodeHasNoRaisedFormOf) {
    using Runs = std::vector<TextRun>;
    EXPECT_EQ(WithRealCharacterRuns("(ho\uE010-2*M/α\uE020)\uE030 =32mm"),
              (Runs{{"(ho²-2*M/α₁)", false}, {"1/2", true}, {" =32mm", false}}));
    EXPECT_EQ(WithRealCharacterRuns("实配筋为\uE00116@100"), (Runs{{"实配筋为Φ16@100", false}}));
    EXPECT_EQ(WithRealCharacterRuns("\uE029\uE030"), (Runs{{"1/2", true}, {"1/2", true}}));
    EXPECT_EQ(WithRealCharacterRuns(")\uE030"), (Runs{{")", false}, {"1/2", true}}));
    EXPECT_EQ(WithRealCharacterRuns("          "), (Runs{{"          ", false}}));
    EXPECT_EQ(WithRealCharacterRuns(""), Runs{});
}

}  // namespace
}  // namespace walls::glyph
