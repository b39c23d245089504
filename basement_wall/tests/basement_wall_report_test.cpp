// "生成计算书": the 55-line report, line by line against texts written out from
// the report's line table; the recomputed values; box texts copied as they
// stand; the stops that leave the report box alone; garbage in the boxes the
// report reads.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "basement_wall/basement_wall_check.h"
#include "basement_wall/basement_wall_report.h"
#include "basement_wall/tests/design_form.h"
#include "common/calculation_stopped.h"
#include "common/number_text.h"
#include "common/testing/garbage_texts.h"
#include "common/testing/stop_reason.h"

namespace basement_wall {
namespace {

using walls::MapForm;
using walls::testing::ContainsNanOrInf;
using Edits = std::vector<std::pair<std::string, std::string>>;

// The blanks of the report's indents, given as a count so that the expected lines can be checked
// against the line table. The count must not be negative, because the cast would turn it into an
// enormous length.
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The window after "强度计算" and "裂缝计算" on the design defaults, then some
// boxes typed over; typing is not counted as writes.
MapForm AfterBothCommandsWith(const Edits& edits = {}) {
    // The crack-width check needs the moment that the strength run writes, so the two keep this
    // order. The edits come last and nothing is recalculated after them: a typed thickness or
    // moment reaches the report, while As, ρte, the width and the verdict stay those of the
    // defaults.
    MapForm form = BasementWallDesignForm();
    RunStrengthCalculation(form);
    RunCrackWidthCheck(form);
    for (const auto& [box, text] : edits) form.SetText(box, text);
    form.ClearWrites();
    return form;
}

// The box texts of the report's first worked example.
const Edits FirstExampleBoxes = {{"Text9", "4500"},  {"Text19", "5"},   {"Text20", "4.5"}, {"Text21", "24.75"},
                                 {"Text22", "45"},   {"Text4", "300"},  {"Text24", "100"}, {"Text14", "2000"},
                                 {"Text28", "2.01"}, {"Text26", "0.01"}};

// Lines 1 to 48 of the design defaults after both commands.
std::vector<std::string> DefaultLines() {
    return {
        /* 1 */ B(20) + "计 算 书",
        /* 2 */ "条件：1、土容重γ=18kN/m\uE011；浮容重γ`=11kN/m\uE011；",
        /* 3 */ B(9) + "内摩擦角取30度；按静止土压力计算Ka=0.5，",
        /* 4 */ B(6) + "2、地下室层高L=4500mm；埋深H = 5m",
        /* 5 */ B(9) + "设防水位高h1= 0.5mm；墙厚=300mm",
        /* 6 */ B(9) + "地面堆载p= 10kN/m\uE010；外侧保护层厚50mm",
        /* 7 */ B(6) + "3、混凝土强度等级为C30；钢筋抗拉强度fy=300",
        /* 8 */ "计算" + B(2) + "1、强度计算：",
        /* 9 */ B(7) + "（1）荷载计算：",
        /* 10 */ B(9) + "Ka*p=5kN；" + B(14) + "Ka*γ*h1=4.5kN；",
        /* 11 */ B(9) + "Ka*γ`*(H-h1)=24.75kN；" + B(3) + "γw*(H - h1)=45kN",
        /* 12 */ B(9) + "荷载组合",
        /* 13 */ B(9) + "Q=1.4Ka*p+1.2[Kaγh1+Kaγ`(H - h1)+γw (H - h1)]" + B(1),
        /* 14 */ B(10) + "= 96.1kN；",
        /* 15 */ B(9) + "按单跨梁计算，考虑塑性内力重分布，支座弯距调幅系数",
        /* 16 */ B(9) + "取0.8。查静力计算手册，支座弯距系数为1/15；跨中弯",
        /* 17 */ B(9) + "距系数为0.0298。",
        /* 18 */ B(6) + "（2）配筋计算：",
        /* 19 */ B(10) + "支座弯距M1=0.8*Q*L\uE010/15=0.8* 96.1*4.5\uE010/15=107.2080kN.m",
        /* 20 */ B(10) + "受压区高度x\uE020＝ho-(ho\uE010-2*γo*M/α\uE020/fc/b)\uE030 =32.0415766705536mm",
        /* 21 */ B(10) + "As\uE020＝α\uE020*fc*b*x\uE020/fy=1527.315mm\uE010",
        /* 22 */ B(10) + "跨中弯距M2=1.25*Q*L\uE010*0.0298= 1.25*96.1*4.5\uE010*0.0298=85.2556kN.m",
        /* 23 */ B(10) + "受压区高度 x\uE021＝ho-(ho\uE010-2*γo*M/α\uE020/fc/b)\uE030 =25.1085968211755mm",
        /* 24 */ B(10) + "As\uE020＝α\uE020*fc*b*x\uE020/fy=1196.843mm\uE010",
        /* 25 */ B(6) + "（3）裂缝计算：",
        /* 26 */ B(10) + "荷载标准值 Qk =Ka*p+Kaγh1+Kaγ`(H - h1)+γw (H - h1)" + B(1),
        /* 27 */ B(24) + "=79.25kN",
        /* 28 */ B(10) + "弯距标准值" + B(18) + "Mk =Qk*L\uE010/15=110.2688kN.m",
        /* 29 */ B(10) + "矩形截面受弯构件，构件受力特征系数" + B(2) + "αcr ＝ 2.1\u3000",
        /* 30 */ B(10) + "带肋钢筋的相对粘结特性系数" + B(10) + "υ ＝ 1.0",
        /* 31 */ B(10) + "取1米宽墙计算，截面宽度" + B(14) + "b ＝ 1000mm",
        /* 32 */ B(10) + "受拉区纵向钢筋的等效直径",
        /* 33 */ B(14) + "deq ＝ ∑(ni * di\uE010) / ∑(ni * υ * di) ＝16mm",
        /* 34 */ B(10) + "实配筋为\uE00116@100钢筋面积As=2010.618mm\uE010",
        /* 35 */ B(10) + "配筋率ρ=0.8042%",
        /* 36 */ B(10) + "按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率ρte，按下列公式计算：\u3000",
        /* 37 */ B(10) + "ρte = As / Ate" + B(4) + "（混凝土规范 8.1.2－4）",
        /* 38 */ B(17) + "对矩形截面的受弯构件：Ate=0.5*b*h=0.5*1000*300=150000mm\uE010",
        /* 39 */ B(10) + "ρte = 2010.618/150000=0.013404",
        /* 40 */ B(10) + "在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01",
        /* 41 */ B(10) + "按荷载效应的标准组合计算的纵向受拉钢筋的等效应力σsk按下列公式计算：",
        /* 42 */ B(10) + "σsk = Mk/(0.87*ho*As)=110268800/(0.87* 250*2010.618)",
        /* 43 */ B(15) + "=252.15281495826",
        /* 44 */ B(10) + "裂缝间纵向受拉钢筋应变不均匀系数ψ，按下列公式计算：",
        // The fixed text ends in "=0" and ψ is written with its zero before
        // the point, so the line shows "=00.7...".
        /* 45 */ B(10) + "ψ＝1.1-0.65*ftk/ρte/σsk=00.713445107785793",
        /* 46 */ B(10) + "最大裂缝宽度ωmax，按下列公式计算：" + B(1),
        /* 47 */ B(10) + "ωmax = αcr*ψ*σsk*(1.9*c+0.08*deq/ρte)/Es=0.3427mm",
        /* 48 */ B(10) + "不满足要求！",
    };
}

// The lines of a joined text, each without its CR LF; fails on a line end
// that is not CR LF.
std::vector<std::string> SplitCrLf(const std::string& joined) {
    // Cuts at each CR LF and goes on two characters behind it, so two line ends in a row give an
    // empty line: "a\r\n\r\n" becomes "a" and "". That is needed to count the seven empty lines at
    // the end of the report.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = joined.find("\r\n"); end != std::string::npos; end = joined.find("\r\n", start)) {
        lines.push_back(joined.substr(start, end - start));
        start = end + 2;
    }
    // If the text does not end with CR LF, its tail is not added to the lines but reported here.
    // EXPECT is used because googletest's ASSERT macros can only leave functions that return void.
    EXPECT_EQ(start, joined.size()) << "text after the last CR LF";
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare CR or LF in: " << line;
    }
    return lines;
}

// The reason the report stops with, or a test failure when it is built.
std::string StopReason(MapForm& form) {
    // Takes the form by reference, so the caller can look at the boxes and the list of writes
    // after the stop has been caught.
    return walls::testing::StopReason([&] { BuildCalculationReport(form); }, "the report was built");
}

// ---------------------------------------------------------------------------
// The report of the design defaults

TEST(Report, DesignDefaultsLineByLine) {
    MapForm form = AfterBothCommandsWith();
    BuildCalculationReport(form);
    // The report reads many boxes but writes only this one. Another name in the list would mean
    // that it had changed an input or a result.
    EXPECT_EQ(form.Writes(), std::vector<std::string>{"Text29"});
    const std::vector<std::string> lines = SplitCrLf(form.Text("Text29"));
    // Must be an ASSERT: the loop below indexes the lines by the size of the expected ones, and a
    // shorter report would be read past its end.
    ASSERT_EQ(lines.size(), 55u);
    const std::vector<std::string> expected = DefaultLines();
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    for (std::size_t i = expected.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
}

TEST(Report, TheJoinedTextEndsWithTheVerdictAndEightLineEnds) {
    MapForm form = AfterBothCommandsWith();
    BuildCalculationReport(form);
    const std::string text = form.Text("Text29");
    std::string ending = "不满足要求！";
    for (int i = 0; i < 8; ++i) ending += "\r\n";
    // Guards the subtraction in the next line, which is unsigned and would wrap around for a text
    // shorter than the ending.
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
}

TEST(Report, RecomputedValuesOfTheDesignDefaults) {
    // The values are worked out again from the box texts, in double. ψ uses ρte as shown,
    // 0.013404, and so comes to 1.1 - 1.3065/(0.013404·252.1528) = 0.713445, while the crack-width
    // check gets 0.7134486 from its unrounded ratio. The two are expected to differ.
    const BasementWallReport built = AssembleCalculationReport(AfterBothCommandsWith());
    const RecomputedValues& v = built.values;
    EXPECT_EQ(walls::GeneralNumberText(v.L), "4.5");
    EXPECT_EQ(walls::GeneralNumberText(v.Qk), "79.25");
    EXPECT_EQ(walls::GeneralNumberText(v.Ate), "150000");
    EXPECT_EQ(walls::GeneralNumberText(v.MkNmm), "110268800");
    EXPECT_EQ(walls::GeneralNumberText(v.ho), "250");
    EXPECT_EQ(walls::GeneralNumberText(v.sigmaSk), "252.15281495826");
    EXPECT_EQ(walls::GeneralNumberText(v.psi), "0.713445107785793");
}

TEST(Report, TheFirstWorkedExample) {
    // Typed after both commands, so these texts are what the report reads. With Mk = 100 and As =
    // 2000, σsk = 10⁸/(0.87·250·2000) = 229.885 and ψ = 1.1 - 0.65·2.01/(0.01·229.885) =
    // 0.5316725.
    const BasementWallReport built = AssembleCalculationReport(AfterBothCommandsWith(FirstExampleBoxes));
    const RecomputedValues& v = built.values;
    EXPECT_EQ(walls::GeneralNumberText(v.L), "4.5");
    EXPECT_EQ(walls::GeneralNumberText(v.Qk), "79.25");
    EXPECT_EQ(walls::GeneralNumberText(v.Ate), "150000");
    EXPECT_EQ(walls::GeneralNumberText(v.MkNmm), "100000000");
    EXPECT_EQ(walls::GeneralNumberText(v.ho), "250");
    EXPECT_EQ(walls::GeneralNumberText(v.sigmaSk), "229.885057471264");
    EXPECT_EQ(walls::GeneralNumberText(v.psi), "0.5316725");
    const walls::CalculationReport& r = built.report;
    EXPECT_EQ(r.Line(27), B(24) + "=79.25kN");
    EXPECT_EQ(r.Line(38), B(17) + "对矩形截面的受弯构件：Ate=0.5*b*h=0.5*1000*300=150000mm\uE010");
    // Shows that the line is put together from texts: the 0.01 is what Text26 holds, not the
    // quotient of the two numbers before it, which would be 0.0133.
    EXPECT_EQ(r.Line(39), B(10) + "ρte = 2000/150000=0.01");
    EXPECT_EQ(r.Line(42), B(10) + "σsk = Mk/(0.87*ho*As)=100000000/(0.87* 250*2000)");
    EXPECT_EQ(r.Line(43), B(15) + "=229.885057471264");
    EXPECT_EQ(r.Line(45), B(10) + "ψ＝1.1-0.65*ftk/ρte/σsk=00.5316725");
}

TEST(Report, LinesOfPsiBeyondItsUsualRange) {
    struct Row {
        const char* name;
        Edits edits;
        const char* line45end;
    };
    const std::vector<Row> rows = {
        // A grade outside C25 to C40: the crack-width check leaves ftk 0.
        {"grade 32", {{"Text10", "32"}}, "=01.1"},
        // A small Mk: σsk = 45.7342085808969, ψ = 1.1 - 2.01·0.65/0.013404/σsk
        // = 1.1 - 2.1312472 = -1.0312472, negative after the fixed "=0", and
        // below 0.2, so the line says that 0.2 is taken.
        {"Mk 20", {{"Text24", "20"}}, "=0-1.0312472049295<0.2，取ψ=0.2"},
        // σsk = 45·10⁶/(2010.618·217.5) = 102.901969307018,
        // ψ = 1.1 - 97.4709042076992/σsk = 0.152779020031334, below 0.2.
        {"Mk 45", {{"Text24", "45"}}, "=00.152779020031334<0.2，取ψ=0.2"},
        // σsk = 50·10⁶/(2010.618·217.5) = 114.335521452242,
        // ψ = 1.1 - 97.4709042076992/σsk = 0.247501118028201, above 0.2: as before.
        {"Mk 50", {{"Text24", "50"}}, "=00.247501118028201"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The edits go between the two commands here, unlike in AfterBothCommandsWith. They must
        // follow the strength run, which would overwrite Text24, and precede the crack-width
        // check, which has to turn grade 32 into an ftk of 0 in Text28 for the report to read.
        MapForm form = BasementWallDesignForm();
        RunStrengthCalculation(form);
        for (const auto& [box, text] : row.edits) form.SetText(box, text);
        RunCrackWidthCheck(form);
        const BasementWallReport built = AssembleCalculationReport(form);
        // The expected ending begins with the "=0" of the fixed text, so a ψ of 1.1 reads "=01.1"
        // and a negative one "=0-1.03...". The note about 0.2 is added only below the limit, and
        // the value before it stays the one the formula gave.
        EXPECT_EQ(built.report.Line(45), B(10) + "ψ＝1.1-0.65*ftk/ρte/σsk" + row.line45end);
    }
}

// ---------------------------------------------------------------------------
// Box texts enter the report as they stand

TEST(Report, TypedTextsArePrintedExactlyAsTyped) {
    // Mixes boxes that the report only copies with boxes that it also reads. The letters in Text16
    // and the empty Text3, Text13 and Text18 group cause no stop because no number is needed from
    // them; Text14 has to be a number and gets by with its blanks and its proper grouping.
    MapForm form = AfterBothCommandsWith({{"Text5", "107.21"},
                                          {"Text3", ""},
                                          {"Text13", "300 N/mm2"},
                                          {"Text14", " 2,010.618 "},
                                          {"Text16", "abc"},
                                          {"Text18", ""},
                                          {"Text19", "5kN"}});
    BuildCalculationReport(form);
    const std::vector<std::string> lines = SplitCrLf(form.Text("Text29"));
    ASSERT_EQ(lines.size(), 55u);
    EXPECT_EQ(lines[3], B(6) + "2、地下室层高L=4500mm；埋深H = m");
    EXPECT_EQ(lines[6], B(6) + "3、混凝土强度等级为C30；钢筋抗拉强度fy=300 N/mm2");
    EXPECT_EQ(lines[9], B(9) + "Ka*p=5kNkN；" + B(14) + "Ka*γ*h1=4.5kN；");
    EXPECT_EQ(lines[18], B(10) + "支座弯距M1=0.8*Q*L\uE010/15=0.8* 96.1*4.5\uE010/15=107.21kN.m");
    // Text19 is read leniently for Qk: "5kN" is 5.
    EXPECT_EQ(lines[26], B(24) + "=79.25kN");
    EXPECT_EQ(lines[33], B(10) + "实配筋为\uE00116@100钢筋面积As= 2,010.618 mm\uE010");
    EXPECT_EQ(lines[34], B(10) + "配筋率ρ=abc%");
    EXPECT_EQ(lines[38], B(10) + "ρte =  2,010.618 /150000=0.013404");
    EXPECT_EQ(lines[41], B(10) + "σsk = Mk/(0.87*ho*As)=110268800/(0.87* 250* 2,010.618 )");
    // The same stress as for the defaults, which shows that " 2,010.618 " was read as 2010.618
    // although it is printed with its blanks and comma.
    EXPECT_EQ(lines[42], B(15) + "=252.15281495826");
    // An empty verdict leaves only the indent of ten blanks. The line is still there, so the
    // report keeps its 55 lines.
    EXPECT_EQ(lines[47], B(10));
}

TEST(Report, ARoundedMomentTypedInDisagreesWithTheRecomputedValues) {
    // The report copies the engineer's Text24 and recomputes σsk from it.
    MapForm form = AfterBothCommandsWith({{"Text24", "110.27"}});
    const BasementWallReport built = AssembleCalculationReport(form);
    EXPECT_EQ(built.report.Line(28), B(10) + "弯距标准值" + B(18) + "Mk =Qk*L\uE010/15=110.27kN.m");
    EXPECT_EQ(built.report.Line(42), B(10) + "σsk = Mk/(0.87*ho*As)=110270000/(0.87* 250*2010.618)");
    EXPECT_EQ(built.report.Line(47), B(10) + "ωmax = αcr*ψ*σsk*(1.9*c+0.08*deq/ρte)/Es=0.3427mm");
}

TEST(Report, EveryPressRebuildsTheWholeBox) {
    // The box is replaced and not appended to, so anything the engineer typed into it is gone
    // after the next press. The second half shows the same for an edited report.
    MapForm form = AfterBothCommandsWith({{"Text29", "the engineer's own notes"}});
    BuildCalculationReport(form);
    const std::string first = form.Text("Text29");
    EXPECT_EQ(first.find("notes"), std::string::npos);
    // A search backwards from position 0 can match only at the very start, so this tests that the
    // text begins with the title line.
    EXPECT_EQ(first.rfind(B(20) + "计 算 书\r\n", 0), 0u);
    form.SetText("Text29", first + "edited");
    BuildCalculationReport(form);
    EXPECT_EQ(form.Text("Text29"), first);
}

TEST(Report, AllSlotsEmptyButTheFirst48) {
    const BasementWallReport built = AssembleCalculationReport(AfterBothCommandsWith());
    EXPECT_EQ(built.report.SlotCount(), 55);
    // Lines and slots count from 1. The seven slots after the verdict exist and are empty, and
    // they produce the empty lines at the end of the joined text.
    for (int slot = 1; slot <= 48; ++slot) EXPECT_FALSE(built.report.Line(slot).empty()) << slot;
    for (int slot = 49; slot <= 55; ++slot) EXPECT_TRUE(built.report.Line(slot).empty()) << slot;
}

// ---------------------------------------------------------------------------
// Stops leave Text29 and every other box as they were

TEST(Report, BeforeAnyCrackWidthCheckTheReportStopsAtFtk) {
    // After a strength run alone the box for ftk does not yet hold a number, since only the
    // crack-width check writes it. The report stops there, and its box keeps the text the window
    // opened with.
    MapForm form = BasementWallDesignForm();
    RunStrengthCalculation(form);
    form.ClearWrites();
    EXPECT_EQ(StopReason(form), "ftk不是数字（请先进行裂缝计算），无法写出计算书");
    EXPECT_TRUE(form.Writes().empty());
    EXPECT_EQ(form.Text("Text29"), "计算书\r\n");
}

TEST(Report, EachStopLeavesTheReportBoxAlone) {
    struct Row {
        const char* name;
        Edits edits;
        const char* reason;
    };
    // These boxes are read strictly, so a unit, an empty text or a stray comma stops the report
    // where the two calculations would read the leading number. Zeros are caught before they
    // divide: a wall of 50 mm gives ho = 0. The last four rows leave the range of a double in
    // different values: Qk, then 0.5·1000·1e307 = 5e309, then 1e303·10⁶ = 1e309, and finally the
    // quotient in ψ, about 5.7e309.
    const std::vector<Row> rows = {
        {"empty storey height", {{"Text9", ""}}, "地下室高度不是数字，无法写出计算书"},
        {"storey height with a unit", {{"Text9", "4500mm"}}, "地下室高度不是数字，无法写出计算书"},
        {"Text20 with a unit", {{"Text20", "4.5kN"}}, "Kaγh1不是数字，无法写出计算书"},
        {"empty Text21", {{"Text21", ""}}, "Kaγ`h2不是数字，无法写出计算书"},
        {"Text22 with two points", {{"Text22", "4.5.1"}}, "γwh2不是数字，无法写出计算书"},
        {"thickness with a unit", {{"Text4", "300mm"}}, "墙厚不是数字，无法写出计算书"},
        {"empty Mk", {{"Text24", ""}}, "弯矩标准值不是数字，无法写出计算书"},
        // A comma only between groups of three digits: never 1102688.
        {"Mk with a stray comma", {{"Text24", "110,2688"}}, "弯矩标准值不是数字，无法写出计算书"},
        {"As grouped wrongly", {{"Text14", "20,10.618"}}, "钢筋面积不是数字，无法写出计算书"},
        {"As as letters", {{"Text14", "As"}}, "钢筋面积不是数字，无法写出计算书"},
        {"ftk as letters", {{"Text28", "Text28"}}, "ftk不是数字（请先进行裂缝计算），无法写出计算书"},
        {"empty ρte", {{"Text26", ""}}, "有效配筋率ρte不是数字，无法写出计算书"},
        {"As of 0", {{"Text14", "0"}}, "钢筋面积为0，无法计算钢筋应力σsk"},
        {"a wall of 50 mm", {{"Text4", "50"}}, "有效高度ho为0，无法计算钢筋应力σsk"},
        {"ρte of 0", {{"Text26", "0.000000"}}, "有效配筋率ρte为0，无法计算ψ"},
        {"Mk of 0", {{"Text24", "0"}}, "钢筋应力σsk为0，无法计算ψ"},
        {"Text19 beyond a double", {{"Text19", "1e999"}}, "计算书中的数值超出数值范围"},
        {"Ate beyond a double", {{"Text4", "1e307"}}, "计算书中的数值超出数值范围"},
        {"Mk in N·mm beyond a double", {{"Text24", "1e303"}}, "计算书中的数值超出数值范围"},
        {"ψ beyond a double", {{"Text26", "1e-300"}, {"Text24", "1e-10"}}, "计算书中的数值超出数值范围"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapForm form = AfterBothCommandsWith(row.edits);
        // A known text is put in place so that a report box emptied or half filled before the stop
        // would show. The writes are cleared after it, since this typing is recorded too.
        form.SetText("Text29", "earlier report");
        form.ClearWrites();
        EXPECT_EQ(StopReason(form), row.reason);
        EXPECT_TRUE(form.Writes().empty());
        EXPECT_EQ(form.Text("Text29"), "earlier report");
    }
}

// ---------------------------------------------------------------------------
// Garbage in every box the report reads

const char* const ReportBoxes[] = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",
                                   "Text8",  "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14",
                                   "Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21",
                                   "Text22", "Text23", "Text24", "Text25", "Text26", "Text28"};

// The report calculates in double, so the limits lie near 1e308 and not near the float limits of
// the other test. 1e150 fits by itself but can overflow or vanish in products and quotients. "50"
// and "50.0" both give ho = 0, and the grouped, padded and cut-off numbers try the strict reading.
const char* const Extremes[] = {"",      " ",      "abc",     "nan",      "inf",   "-inf", "1e308", "-1e308",
                                "1e309", "1e-300", "-1e-300", "4.9e-324", "-0",    "0",    "0.0",   "50",
                                "50.0",  "1,000",  "1,000.5", " 12 ",     "12abc", "1e",   ".5",    "5.",
                                "-",     "2.01",   "0.01",    "300",      "100",   "-20",  "1e150", "-1e150"};

// One press: either the report box holds the joined report, with every
// recomputed value finite, or the press stopped and changed nothing.
void PressAndCheck(MapForm form, const std::string& trace) {
    SCOPED_TRACE(trace);
    // Replaces the text of Text29 in this copy of the form, so that an untouched box can be told
    // from a rewritten one in both outcomes.
    form.SetText("Text29", "earlier report");
    form.ClearWrites();
    try {
        BuildCalculationReport(form);
    } catch (const walls::CalculationStopped& stop) {
        EXPECT_FALSE(stop.Reason().empty());
        EXPECT_TRUE(form.Writes().empty());
        EXPECT_EQ(form.Text("Text29"), "earlier report");
        // Ends a stopped press here; the checks further down hold only for a report that was
        // built.
        return;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "the report threw " << e.what();
        return;
    }
    EXPECT_EQ(form.Writes(), std::vector<std::string>{"Text29"});
    // Assembling again after the press gives the same report, because Text29 is not among the
    // boxes the report reads. If it became one, this comparison would be made against different
    // input.
    const BasementWallReport built = AssembleCalculationReport(form);
    EXPECT_EQ(form.Text("Text29"), built.report.Joined());
    const RecomputedValues& v = built.values;
    for (double value : {v.L, v.Qk, v.Ate, v.MkNmm, v.ho, v.sigmaSk, v.psi}) EXPECT_TRUE(std::isfinite(value));
    // The count also covers copied garbage: none of the hand-picked texts holds a line end, so
    // however odd a box is, it cannot add or remove a line.
    EXPECT_EQ(SplitCrLf(form.Text("Text29")).size(), 55u);
}

TEST(ReportGarbage, HandPickedExtremesInEveryBox) {
    // 27 boxes times 32 texts make 864 presses, each from a window with both commands already run.
    // The result boxes are among them, which reaches combinations the commands would not write
    // themselves.
    for (const char* box : ReportBoxes) {
        for (const char* text : Extremes) {
            PressAndCheck(AfterBothCommandsWith({{box, text}}), std::string(box) + " = \"" + text + "\"");
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// Numbers of a double's range and of the size the boxes hold.
constexpr walls::testing::TextMix ReportMix{
    .maxExponent = 320, .plainLow = -500, .plainHigh = 5000, .weights = {2, 2, 4, 0, 1, 1}};

TEST(ReportGarbage, SeededRandomPresses) {
    // A fixed seed, as in the test of the commands. One strictly read box with a bad text is
    // enough to stop a press, so the low chance of 0.15 for typing over a box lets more presses
    // reach a finished report.
    std::mt19937 random(20240613);
    std::bernoulli_distribution retype(0.15);
    for (int press = 0; press < 3000; ++press) {
        const Edits edits = walls::testing::RetypeSome(
            random, ReportBoxes, retype, [&] { return walls::testing::RandomText(random, Extremes, ReportMix); });
        const std::string trace = walls::testing::EditsTrace("press " + std::to_string(press) + ":", edits);
        PressAndCheck(AfterBothCommandsWith(edits), trace);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace basement_wall
