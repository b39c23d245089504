// "强度计算" and "裂缝计算" against the worked examples: the box texts, the
// order of the writes, the values held in single precision, the read-backs of
// result boxes, every stop with the boxes written before it, and garbage in
// every input box.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "basement_wall/basement_wall_check.h"
#include "basement_wall/basement_wall_report.h"
#include "basement_wall/tests/design_form.h"
#include "basement_wall/tests/worked_example.h"
#include "common/calculation_stopped.h"
#include "common/number_text.h"
#include "common/testing/garbage_texts.h"
#include "common/testing/stop_reason.h"

namespace basement_wall {
namespace {

using basement_wall::testing::BoxText;
using basement_wall::testing::kCrackWidthOfTheDesignTexts;
using basement_wall::testing::kStrengthOfTheDesignTexts;
using walls::MapForm;
using walls::testing::ContainsNanOrInf;
using Edits = std::vector<std::pair<std::string, std::string>>;
using Writes = std::vector<std::string>;

// The window as it opens, with some boxes typed over; typing is not counted
// as writes.
MapForm DesignFormWith(const Edits& edits = {}) {
    // BasementWallDesignForm fills the boxes, then the edits replace single texts in the order
    // given, so a box named twice keeps its last text. ClearWrites comes last because SetText is
    // recorded too; without it the typed boxes would stand in front of the command's own writes
    // and each comparison with StrengthOrder or CrackOrder would fail.
    MapForm form = BasementWallDesignForm();
    for (const auto& [box, text] : edits) form.SetText(box, text);
    form.ClearWrites();
    return form;
}

// The window after "强度计算" on the design defaults, then some boxes typed over.
MapForm AfterStrengthWith(const Edits& edits = {}) {
    // The edits come after the strength run because that run writes Text24, the moment that the
    // crack-width check reads. Typed before it, an Mk of "20" would be replaced by "110.2688". The
    // strength run itself therefore always sees the unedited defaults, and a wall thickness edited
    // here reaches only the crack-width check.
    MapForm form = BasementWallDesignForm();
    RunStrengthCalculation(form);
    for (const auto& [box, text] : edits) form.SetText(box, text);
    form.ClearWrites();
    return form;
}

// Compares only the boxes listed, so a box left out of the list may hold anything. The box name
// goes into the failure message because the line of the failure is the same for every entry.
void ExpectBoxes(const MapForm& form, const std::vector<BoxText>& expected) {
    for (const BoxText& e : expected) EXPECT_EQ(form.Text(e.box), e.text) << e.box;
}

// The reason a command stops with, or a test failure when it runs through.
template <typename Command>
std::string StopReason(MapForm& form, Command command) {
    // The command is wrapped in a lambda because the shared helper calls something without
    // arguments. The stop is caught in there, so the form can still be examined afterwards with
    // the boxes written up to that point.
    return walls::testing::StopReason([&] { command(form); }, "the command ran to its end");
}

// The order in which a complete run writes its boxes. The stop tests count along it: a stop with 5
// boxes written leaves the loads Text19 to Text23 new and Text5 old, and one with 8 has got as far
// as Text24. Moving a write in the command means changing this list and the counts in the stop
// rows.
const Writes StrengthOrder = {"Text19", "Text20", "Text21", "Text22", "Text23", "Text5",
                              "Text6",  "Text24", "Text11", "Text12", "Text7",  "Text8"};
// Same use for the crack-width check. The stress σsk has no box here, which is why a stop at σsk
// and the boxes around it are counted by ρte (second) and ftk (fourth).
const Writes CrackOrder = {"Text14", "Text26", "Text16", "Text28", "Text27", "Text15", "Text18"};

// The first n boxes of an order.
Writes FirstOf(const Writes& order, std::size_t n) { return Writes(order.begin(), order.begin() + n); }

// ---------------------------------------------------------------------------
// "强度计算"

TEST(Strength, DesignDefaultsGiveTheWorkedExample) {
    // Runs CalculateStrength itself instead of the command, because the returned values show what
    // the box texts have rounded away. The effective depth is the wall of 300 mm less 50 mm, and L
    // is the 4500 mm of Text9 in metres.
    MapForm form = DesignFormWith();
    const StrengthResults r = CalculateStrength(form);
    EXPECT_EQ(form.Writes(), StrengthOrder);
    ExpectBoxes(form, kStrengthOfTheDesignTexts);
    EXPECT_EQ(r.input.ho, 250.0f);
    EXPECT_EQ(r.input.L, 4.5f);
    EXPECT_EQ(r.input.C, 30.0);
    // fc = 14.3 held in single precision: 14.30000019...
    EXPECT_EQ(r.input.fc, 14.3f);
    // Widening the float to double before printing brings out the error it carries from single
    // precision; comparing with 14.3f alone would not show what later double arithmetic works
    // with.
    EXPECT_EQ(walls::GeneralNumberText(static_cast<double>(r.input.fc)), "14.3000001907349");
}

TEST(Strength, TheDepthComesFromTheSinglePrecisionMomentAndStrength) {
    // The same formula on the exact decimals M1 = 107.208 and fc = 14.3 gives
    // 32.0415770705933; the stored single-precision values give the box's text.
    EXPECT_EQ(walls::GeneralNumberText(CompressionZoneDepth(250.0f, 107.208f, 14.3f, "支座")), "32.0415766705536");
    // The same formula in plain doubles with b = 1000 mm: 2·107.208·10⁶/14300 = 14994.1, √(62500 -
    // 14994.1) = 217.958, and 250 less that is 32.0416. The two results part only in the seventh
    // decimal, so the test fails if the inputs stop being held as floats.
    const double exact = 250.0 - std::sqrt(250.0 * 250.0 - 2 * 107.208 * 1e6 / (14.3 * 1000));
    EXPECT_EQ(walls::GeneralNumberText(exact), "32.0415770705933");
}

TEST(Strength, SteelFollowsTheDepthAsItsBoxShowsIt) {
    MapForm form = DesignFormWith();
    const StrengthResults r = CalculateStrength(form);
    // These are the texts of Text11 and Text12 turned back into floats. The steel areas must start
    // from them and not from the unrounded depth, so that each area can be followed from what its
    // box shows.
    const float x1Shown = static_cast<float>(32.0415766705536);
    const float x2Shown = static_cast<float>(25.1085968211755);
    EXPECT_EQ(r.section.x1Read, x1Shown);
    EXPECT_EQ(r.section.x2Read, x2Shown);
    // The product is formed in double and narrowed to float once at the end: 14.3·1000·32.0416/300
    // = 1527.315 mm². The comparison is exact, so an implementation that rounds after each factor
    // could miss it in the last bit.
    EXPECT_EQ(r.section.As1, static_cast<float>(static_cast<double>(14.3f) * 1000 * x1Shown / 300));
    EXPECT_EQ(r.section.As2, static_cast<float>(static_cast<double>(14.3f) * 1000 * x2Shown / 300));
}

TEST(Strength, WaterLevelBelowTheBaseGivesNegativeOrdinatesThatAreUsed) {
    // With h1 = 6 m against H = 5 m the difference H - h1 is -1 and is not cut off at 0. The
    // ordinates become 0.5·18·6 = 54, 0.5·11·(-1) = -5.5 and 10·(-1) = -10, and the total is 1.4·5
    // + 1.2·(54 - 5.5 - 10) = 53.2. The run completes without a stop.
    MapForm form = DesignFormWith({{"Text2", "6"}});
    RunStrengthCalculation(form);
    EXPECT_EQ(form.Writes(), StrengthOrder);
    ExpectBoxes(form, {{"Text20", "54"},
                       {"Text21", "-5.5"},
                       {"Text22", "-10"},
                       {"Text23", "53.2"},
                       {"Text5", "118.0980"},
                       {"Text8", "1282.632"}});
}

TEST(Strength, AnyGradeNumberGivesItsStrength) {
    struct Row {
        const char* grade;
        float fc;
    };
    const Row rows[] = {{"25", 11.9f}, {"30", 14.3f}, {"35", 16.7f}, {"40", 19.1f}, {"32", 15.26f}, {"30abc", 14.3f}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.grade);
        MapForm form = DesignFormWith({{"Text10", row.grade}});
        const StrengthResults r = CalculateStrength(form);
        EXPECT_EQ(r.input.fc, row.fc);
        EXPECT_EQ(form.Writes(), StrengthOrder);
    }
    EXPECT_EQ(ConcreteDesignStrength(32), 15.26f);
}

TEST(Strength, InputsAreReadLeniently) {
    // A unit after the number, blanks inside it, a leading point: the numbers
    // of the design defaults all the same.
    MapForm form = DesignFormWith({{"Text1", "10kN"}, {"Text2", " .5"}, {"Text9", "4 500"}, {"Text4", "300mm"}});
    RunStrengthCalculation(form);
    ExpectBoxes(form, {{"Text19", "5"}, {"Text5", "107.2080"}, {"Text11", "32.0415766705536"}, {"Text8", "1196.843"}});
}

TEST(Strength, EveryPressStartsFromTheBoxes) {
    // A second press must repeat the first, which would break if a result box were fed back into
    // the strength calculation. With the surcharge at 0 the total load loses exactly its share,
    // 1.4·5 = 7, and goes from 96.1 to 89.1.
    MapForm form = DesignFormWith();
    RunStrengthCalculation(form);
    RunStrengthCalculation(form);
    EXPECT_EQ(form.Text("Text7"), "1527.315");
    form.SetText("Text1", "0");
    RunStrengthCalculation(form);
    EXPECT_EQ(form.Text("Text19"), "0");
    EXPECT_EQ(form.Text("Text23"), "89.1");
}

// ---------------------------------------------------------------------------
// "裂缝计算"

TEST(CrackWidth, DesignDefaultsAfterTheStrengthCalculation) {
    // The check takes its moment from Text24 as the strength run left it. With As = 2010.618 mm²,
    // σsk = 110.2688·10⁶/(0.87·250·2010.618) = 252.1528, which the test reads from the returned
    // results because no box shows it.
    MapForm form = AfterStrengthWith();
    const CrackWidthResults r = CheckCrackWidth(form);
    EXPECT_EQ(form.Writes(), CrackOrder);
    ExpectBoxes(form, kCrackWidthOfTheDesignTexts);
    EXPECT_EQ(walls::FixedDecimals(r.sigmaSk, 4), "252.1528");
    EXPECT_EQ(walls::GeneralNumberText(r.psi), "0.7134486");
    EXPECT_EQ(r.Es, 210000.0f);
    EXPECT_EQ(r.ftk, 2.01f);
}

TEST(CrackWidth, WorkedExamples) {
    struct Row {
        const char* name;
        Edits edits;
        std::vector<BoxText> boxes;
    };
    // Each row changes what one step sees. Bars of 20 at 100 give ten bars per metre, 3141.59 mm²,
    // and 3141.59/150000 = 0.020944. Bars of 10 at 200 give only 392.6987 mm²; that ratio would be
    // 0.0026 and is raised to 0.010000. The two moments near 80.5 lie on either side of the limit
    // of 0.2 and still share one text and one verdict.
    const std::vector<Row> rows = {
        {"bars 20 at 100",
         {{"Text17", "20"}},
         {{"Text14", "3141.59"}, {"Text26", "0.020944"}, {"Text15", "0.1973"}, {"Text18", "满足要求"}}},
        {"Mk 80.49", {{"Text24", "80.49"}}, {{"Text15", "0.2000"}, {"Text18", "满足要求"}}},
        {"Mk 80.48", {{"Text24", "80.48"}}, {{"Text15", "0.2000"}, {"Text18", "满足要求"}}},
        {"bars 10 at 200",
         {{"Text17", "10"}, {"Text25", "200"}},
         {{"Text14", "392.6987"}, {"Text26", "0.010000"}, {"Text15", "2.2566"}, {"Text18", "不满足要求！"}}},
        {"grade 32", {{"Text10", "32"}}, {{"Text28", "0"}, {"Text15", "0.5284"}, {"Text18", "不满足要求！"}}},
        {"Mk 20", {{"Text24", "20"}}, {{"Text15", "0.0174"}, {"Text18", "满足要求"}}},
        {"bar grade 2", {{"Combo1", "2"}}, {{"Text27", "200000"}}},
        {"bar grade 3", {{"Combo1", "3"}}, {{"Text27", "200000"}}},
        {"bar grade 1 without blank", {{"Combo1", "1"}}, {{"Text27", "210000"}, {"Text15", "0.3427"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapForm form = AfterStrengthWith(row.edits);
        RunCrackWidthCheck(form);
        // Even a width that fails the check is a complete run: all seven boxes are written, and
        // only a stop shortens the list.
        EXPECT_EQ(form.Writes(), CrackOrder);
        ExpectBoxes(form, row.boxes);
    }
}

TEST(CrackWidth, SinglePrecisionValuesOfTheExamples) {
    struct Row {
        const char* name;
        Edits edits;
        const char* omegaMax;  // 7 significant digits
        const char* psi;
    };
    // A nullptr leaves that value unchecked. For Mk 80.49 the width is 0.2000044, just over 0.2,
    // yet its box shows "0.2000" and the verdict above is a pass; this table pins down the hidden
    // digits that the four decimals drop.
    const std::vector<Row> rows = {
        {"Mk 80.49", {{"Text24", "80.49"}}, "0.2000044", nullptr},
        {"Mk 80.48", {{"Text24", "80.48"}}, "0.1999566", nullptr},
        {"grade 32", {{"Text10", "32"}}, nullptr, "1.1"},
        {"Mk 20", {{"Text24", "20"}}, "0.0174241", "0.2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapForm form = AfterStrengthWith(row.edits);
        const CrackWidthResults r = CheckCrackWidth(form);
        if (row.omegaMax) {
            EXPECT_EQ(walls::GeneralNumberText(r.omegaMax), row.omegaMax);
        }
        if (row.psi) {
            EXPECT_EQ(walls::GeneralNumberText(r.psi), row.psi);
        }
    }
}

// ψ below 0.2 is taken as 0.2 before the crack width; at 0.2 and above, and
// above 1.0, it stays as the formula gives it. With the design defaults after
// "强度计算" (As = 2010.618, ρte = 0.0134041, ftk = 2.01, Es = 210000, deq = 16):
//   σsk = Mk·10⁶/(0.87·250·2010.618), ψ = 1.1 - 0.65·2.01/(0.0134041·σsk),
//   ωmax = (0.08·16/0.0134041 + 95)·(2.1·ψ·σsk)/210000 = 190.4937·2.1·ψ·σsk/210000.
TEST(CrackWidth, PsiIsTakenNoSmallerThanItsLowerLimit) {
    // psiFormula is the value before the lower limit and psi the one that enters the width, so a
    // row can tell a wrong formula from a wrong limit. Both are compared as texts of seven
    // significant digits.
    struct Row {
        const char* name;
        Edits edits;
        const char* psiFormula;  // 7 significant digits
        const char* psi;
        const char* omegaMax;  // 7 significant digits
        const char* Text15;
        const char* Text18;
    };
    const std::vector<Row> rows = {
        // σsk = 45.73421; ψ = 1.1 - 1.3065/0.6130204 = -1.031228 -> 0.2;
        // ωmax = 190.4937·2.1·0.2·45.73421/210000 = 0.0174241.
        {"Mk 20", {{"Text24", "20"}}, "-1.031228", "0.2", "0.0174241", "0.0174", "满足要求"},
        // σsk = 91.46843; ψ = 1.1 - 1.3065/1.226041 = 0.03438592 -> 0.2;
        // ωmax = 190.4937·2.1·0.2·91.46843/210000 = 0.0348482.
        {"Mk 40", {{"Text24", "40"}}, "0.03438592", "0.2", "0.0348482", "0.0348", "满足要求"},
        // σsk = 102.902; ψ = 1.1 - 1.3065/1.379310 = 0.1527875 -> 0.2;
        // ωmax = 190.4937·2.1·0.2·102.902/210000 = 0.03920422.
        {"Mk 45", {{"Text24", "45"}}, "0.1527875", "0.2", "0.03920422", "0.0392", "满足要求"},
        // Above the limit nothing changes: the worked example.
        {"design defaults", {}, "0.7134486", "0.7134486", "0.3426934", "0.3427", "不满足要求！"},
        // ftk 0: ψ = 1.1 stays, above 1.0 (the safe side).
        // ωmax = 190.4937·2.1·1.1·252.1528/210000 = 0.528367.
        {"grade 32", {{"Text10", "32"}}, "1.1", "1.1", "0.528367", "0.5284", "不满足要求！"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapForm form = AfterStrengthWith(row.edits);
        const CrackWidthResults r = CheckCrackWidth(form);
        EXPECT_EQ(walls::GeneralNumberText(r.psiFormula), row.psiFormula);
        EXPECT_EQ(walls::GeneralNumberText(r.psi), row.psi);
        EXPECT_EQ(walls::GeneralNumberText(r.omegaMax), row.omegaMax);
        ExpectBoxes(form, {{"Text15", row.Text15}, {"Text18", row.Text18}});
    }
    // The limit is 0.2 held in single precision.
    EXPECT_EQ(PsiLowerLimit, 0.2f);
    // Compares with 0.2f exactly, which the text "0.2" in the table cannot do: neighbouring floats
    // print the same seven digits.
    MapForm small = AfterStrengthWith({{"Text24", "20"}});
    EXPECT_EQ(CheckCrackWidth(small).psi, 0.2f);
}

TEST(CrackWidth, AsCancelsOutOfPsiWhileTheRatioIsAboveItsFloor) {
    // ρte is As/Ate and σsk is Mk/(0.87·ho·As), so their product is Mk/(0.87·ho·Ate) and As drops
    // out. Both bar sizes stay above the floor of 0.01, with 0.0134 and 0.0209. Once the floor
    // replaces the ratio, as with bars of 10 at 200, ψ depends on As again. The comparison is
    // exact, so a changed order of the arithmetic can break it by a rounding.
    MapForm bars16 = AfterStrengthWith();
    MapForm bars20 = AfterStrengthWith({{"Text17", "20"}});
    EXPECT_EQ(CheckCrackWidth(bars16).psi, CheckCrackWidth(bars20).psi);
}

TEST(CrackWidth, TheWindowJustOpenedUsesTheDesignMk) {
    // No strength run comes first, so Text24 still holds the opening moment of 100 and the width
    // is 0.2935 instead of 0.3427. The check does not demand that the strength calculation has
    // been run.
    MapForm form = DesignFormWith();
    const CrackWidthResults r = CheckCrackWidth(form);
    EXPECT_EQ(r.Mk, 100.0f);
    ExpectBoxes(form, {{"Text15", "0.2935"}, {"Text18", "不满足要求！"}});
}

TEST(CrackWidth, AMomentTypedOverTheStrengthResultIsTheOneUsed) {
    // The order matters: another strength run after the typing would write 110.2688 over the
    // 80.49. The expected list also holds Text24 itself, to show that the check leaves it as
    // typed.
    MapForm form = DesignFormWith();
    RunStrengthCalculation(form);
    form.SetText("Text24", "80.49");
    RunCrackWidthCheck(form);
    ExpectBoxes(form, {{"Text24", "80.49"}, {"Text15", "0.2000"}, {"Text18", "满足要求"}});
}

TEST(CrackWidth, TheVerdictJudgesTheWidthAsDisplayed) {
    // The function takes the text of the box, and 0.2 itself still passes. Negative widths pass as
    // well. Grouped text is read leniently up to its comma, which still gives 1 and a fail.
    EXPECT_STREQ(CrackWidthVerdict("0.2000"), VerdictPass);
    EXPECT_STREQ(CrackWidthVerdict("0.2001"), VerdictFail);
    EXPECT_STREQ(CrackWidthVerdict("0.1999"), VerdictPass);
    EXPECT_STREQ(CrackWidthVerdict("-0.0898"), VerdictPass);
    EXPECT_STREQ(CrackWidthVerdict("2.2566"), VerdictFail);
    EXPECT_STREQ(CrackWidthVerdict("1,234.5678"), VerdictFail);  // read as 1
    EXPECT_STREQ(CrackWidthVerdict("0.00"), VerdictPass);
}

TEST(CrackWidth, EveryRunWritesAVerdictWhateverTheBoxHeld) {
    // The box may already hold the right verdict, the opposite one, nothing or typed text. Running
    // a passing and a failing moment over each of them shows that the verdict is written afresh
    // both ways.
    for (const char* before : {"", "满足要求", "不满足要求！", "typed"}) {
        for (const char* mk : {"20", "110.2688"}) {
            MapForm form = AfterStrengthWith({{"Text18", before}, {"Text24", mk}});
            RunCrackWidthCheck(form);
            // The string_view makes this a comparison of the characters; two const char* compared
            // with == would compare addresses.
            EXPECT_EQ(form.Text("Text18"), std::string_view(mk) == "20" ? VerdictPass : VerdictFail)
                << before << " " << mk;
        }
    }
}

TEST(CrackWidth, GradeTables) {
    // The tensile strength is looked up by exact grade with no values in between: 29.999999
    // already gives 0, and so does 45. A result of 0 is no stop here; it carries on to ψ = 1.1. A
    // modulus of 0 does stop the check, because the width is divided by Es.
    EXPECT_EQ(ConcreteTensileStrength(25), 1.78f);
    EXPECT_EQ(ConcreteTensileStrength(30), 2.01f);
    EXPECT_EQ(ConcreteTensileStrength(35), 2.2f);
    EXPECT_EQ(ConcreteTensileStrength(40), 2.39f);
    for (double C : {0.0, 20.0, 29.999999, 30.000001, 45.0, -30.0}) EXPECT_EQ(ConcreteTensileStrength(C), 0.0f) << C;
    EXPECT_EQ(BarModulus(1), 210000.0f);
    EXPECT_EQ(BarModulus(2), 200000.0f);
    EXPECT_EQ(BarModulus(3), 200000.0f);
    for (double g : {0.0, 4.0, 1.5, -1.0}) EXPECT_EQ(BarModulus(g), 0.0f) << g;
}

TEST(CrackWidth, TheConcreteGradeIsReadLenientlyAndTheBarGradeStrictly) {
    // Blanks around the bar grade are accepted, but a character after the number is not, so "  2
    // " is 2 and "1级" stops. The concrete grade takes the leading 30 and ignores the rest.
    MapForm form = AfterStrengthWith({{"Text10", "30 (C30)"}, {"Combo1", "  2  "}});
    RunCrackWidthCheck(form);
    ExpectBoxes(form, {{"Text28", "2.01"}, {"Text27", "200000"}});
    MapForm lettered = AfterStrengthWith({{"Combo1", "1级"}});
    EXPECT_EQ(StopReason(lettered, RunCrackWidthCheck), "钢筋级别不是数字");
}

// ---------------------------------------------------------------------------
// Stops: the reason, and which boxes the command has written by then

struct StopRow {
    // One row for ExpectStops, which serves both commands. reason is compared in full, so a
    // reworded message in a command has to be reworded here too.
    const char* name;
    Edits edits;
    const char* reason;
    std::size_t written;  // how many boxes of the command's order
};

// Each row from its window: the reason of the stop, and the command's first
// boxes written before it.
void ExpectStops(const std::vector<StopRow>& rows, MapForm (*window)(const Edits&), void (*command)(walls::Form&),
                 const Writes& order) {
    // Every row gets a fresh window, so boxes written before one stop cannot leak into the next
    // row. The functions are passed as plain pointers, which drop their default argument; that is
    // why the edits are always handed over, even if empty.
    for (const StopRow& row : rows) {
        SCOPED_TRACE(row.name);
        MapForm form = window(row.edits);
        EXPECT_EQ(StopReason(form, command), row.reason);
        EXPECT_EQ(form.Writes(), FirstOf(order, row.written));
    }
}

TEST(Stops, StrengthStopsWriteOnlyTheBoxesBeforeThem) {
    // A wall of 150 mm has ho = 100 and can carry 14.3·1000·100²/2 = 71.5 kN·m, less than the
    // 107.208 needed. "abc" is read as 0, so ho = -50, whose square allows only 17.9 kN·m and ends
    // in the same stop. A water level of 1e38 gives 0.5·18·1e38 = 9e38, above the largest float of
    // about 3.4e38. Inputs that do not fit a float stop before the first write.
    const std::vector<StopRow> rows = {
        {"wall of 150 mm at the support", {{"Text4", "150"}}, "支座弯矩过大（超过fc·b·ho²/2），无法计算受压区高度", 8},
        {"wall thickness not a number", {{"Text4", "abc"}}, "支座弯矩过大（超过fc·b·ho²/2），无法计算受压区高度", 8},
        {"empty fy", {{"Text13", ""}}, "钢筋抗拉强度fy为0，无法计算钢筋面积", 10},
        {"a surcharge beyond single precision", {{"Text1", "1e39"}}, "地面堆载q超出数值范围", 0},
        {"a surcharge beyond a double", {{"Text1", "1e999"}}, "地面堆载q超出数值范围", 0},
        {"a water level whose ordinate overflows", {{"Text2", "1e38"}}, "Kaγh1超出数值范围", 1},
        {"a storey height whose moment overflows", {{"Text9", "1e22"}}, "支座弯矩超出数值范围", 5},
        {"a grade beyond single precision", {{"Text10", "1e39"}}, "混凝土强度fc超出数值范围", 0},
    };
    ExpectStops(rows, DesignFormWith, RunStrengthCalculation, StrengthOrder);
}

TEST(Stops, MidSpanStopsAfterTheSupportDepthIsShown) {
    // Under the surcharge alone (no soil ordinates: h1 = H = 0) the mid-span
    // moment 1.25·9/128 exceeds the support moment 0.8/12: with q = 400,
    // M1 = 378 and M2 = 498.3 kN·m against fc·b·ho²/2 = 446.875 kN·m.
    MapForm form = DesignFormWith({{"Text1", "400"}, {"Text2", "0"}, {"Text3", "0"}});
    const std::string reason = StopReason(form, RunStrengthCalculation);
    // Nine boxes are the eight up to Text24 plus Text11, the support depth; Text12 is not reached.
    // ASSERT prints the reason, since a wrong count usually means that another stop came first.
    ASSERT_EQ(form.Writes().size(), 9u) << reason;
    EXPECT_EQ(reason, "跨中弯矩过大（超过fc·b·ho²/2），无法计算受压区高度");
}

TEST(Stops, BoxesWrittenBeforeAStopShowTheirNewTextsAndTheOthersTheirOld) {
    MapForm form = DesignFormWith({{"Text4", "150"}});
    // The reason is not needed here; the helper is used to catch the stop. Afterwards Text24 has
    // its new moment, while Text11 to Text8 keep the round texts the window opened with, so after
    // a stop the boxes show two different calculations.
    StopReason(form, RunStrengthCalculation);
    ExpectBoxes(form, {{"Text19", "5"},
                       {"Text23", "96.1"},
                       {"Text5", "107.2080"},
                       {"Text24", "110.2688"},
                       {"Text11", "100"},
                       {"Text12", "100"},
                       {"Text7", "1000"},
                       {"Text8", "1000"}});
}

TEST(Stops, AZeroConcreteStrengthStopsTheDepth) {
    try {
        // Called directly with a strength of 0. The formula divides by fc, so the zero has to be
        // caught before the division, and the expected reason names fc and not an overloaded
        // section.
        CompressionZoneDepth(250.0f, 107.208f, 0.0f, "支座");
        ADD_FAILURE() << "no stop";
    } catch (const walls::CalculationStopped& stop) {
        EXPECT_EQ(stop.Reason(), "混凝土强度fc为0，无法计算受压区高度");
    }
}

TEST(Stops, CrackWidthStopsWriteOnlyTheBoxesBeforeThem) {
    // A diameter of 0 gets through As and ρte, since neither divides by it, and stops only at σsk.
    // An empty Mk makes σsk 0, which is noticed when ψ divides by it, after ftk is written. Bar
    // grade 4 is a number, so Text27 is written before the modulus of 0 stops the check. A moment
    // of 3e38 still fits a float, but its stress of about 6.9e38 does not.
    const std::vector<StopRow> rows = {
        {"spacing 0", {{"Text25", "0"}}, "钢筋间距为0，无法计算钢筋面积", 0},
        {"empty spacing", {{"Text25", ""}}, "钢筋间距为0，无法计算钢筋面积", 0},
        {"wall thickness 0", {{"Text4", "0"}}, "墙厚为0，无法计算有效配筋率ρte", 1},
        {"wall of 50 mm", {{"Text4", "50"}}, "有效高度ho为0，无法计算钢筋应力σsk", 2},
        {"diameter 0", {{"Text17", "0"}}, "钢筋面积为0，无法计算钢筋应力σsk", 2},
        {"empty Mk", {{"Text24", ""}}, "弯矩标准值Mk为0，无法计算ψ", 4},
        {"empty bar grade", {{"Combo1", ""}}, "钢筋级别不是数字", 4},
        {"bar grade C1", {{"Combo1", "C1"}}, "钢筋级别不是数字", 4},
        {"bar grade ,1", {{"Combo1", ",1"}}, "钢筋级别不是数字", 4},
        {"bar grade 4", {{"Combo1", "4"}}, "钢筋级别不是1、2或3，弹性模量Es为0，无法计算裂缝宽度", 5},
        {"a diameter beyond single precision", {{"Text17", "1e39"}}, "钢筋直径超出数值范围", 0},
        {"a bar whose area overflows", {{"Text17", "1e20"}}, "钢筋面积超出数值范围", 0},
        {"a spacing so small that As overflows", {{"Text25", "1e-300"}}, "钢筋面积超出数值范围", 0},
        {"an Mk beyond single precision", {{"Text24", "1e39"}}, "弯矩标准值Mk超出数值范围", 0},
        {"a stress beyond single precision", {{"Text24", "3e38"}}, "钢筋应力σsk超出数值范围", 2},
    };
    ExpectStops(rows, AfterStrengthWith, RunCrackWidthCheck, CrackOrder);
}

// ---------------------------------------------------------------------------
// Garbage in every input box: the three commands in turn never crash, never
// leave a non-finite number in a box, and every result text they write is one
// that the later commands read back.

const char* const InputBoxes[] = {"Text1",  "Text2",  "Text3",  "Text4",  "Text9", "Text10",
                                  "Text13", "Text24", "Text17", "Text25", "Combo1"};

constexpr auto Extremes = walls::testing::JoinTexts(
    std::array{"",       " ",        "abc",  "nan",   "-nan",      "inf",   "-Infinity", "1e38",  "-1e38",
               "3.4e38", "3.5e38",   "1e39", "1e308", "-1e308",    "1e309", "1e-38",     "1e-46", "-1e-46",
               "1e-300", "4.9e-324", "-0",   "0",     "0.0000001", "1,000", "1.2.3"},
    walls::testing::kPartNumberTexts,
    std::array{"12abc", "50", "49.99", "50.01", "-50", "150", "1", "2", "3", "4", " 1", "25", "30", "35", "40",
               "0.2083333333333333", "99999999999999999999999999",
               "1234567890123456789012345678901234567890123456789012345678901234567890"});

// How many decimals a fixed-decimals text shows.
int DecimalsOf(std::string_view text) {
    // Counts the characters after the first point: "0.3427" has six characters with the point at
    // index 1, so 6 - 1 - 1 = 4. A text without a point counts as 0.
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Looks only at the boxes the command wrote, because the others may still hold the garbage typed
// into them. Text18 holds words and is compared with the two verdicts; it must skip the number
// checks.
void ExpectWellFormed(const MapForm& form, const Writes& writes, const std::string& command) {
    for (const std::string& box : writes) {
        const std::string text = form.Text(box);
        if (box == "Text18") {
            EXPECT_TRUE(text == VerdictPass || text == VerdictFail) << command << " " << box << ": " << text;
            continue;
        }
        EXPECT_FALSE(ContainsNanOrInf(text)) << command << " " << box << ": " << text;
        // The report reads these texts back with StrictNumber.
        EXPECT_TRUE(walls::StrictNumber(text).has_value()) << command << " " << box << ": " << text;
        // These boxes have fixed decimals and may carry group commas, as in "1,234.5678", so their
        // commas are not tested. The remaining result boxes are plain numbers, where a comma would
        // cut the value short in a lenient reading.
        if (box == "Text5" || box == "Text6" || box == "Text16" || box == "Text15") {
            EXPECT_EQ(DecimalsOf(text), 4) << command << " " << box << ": " << text;
        } else if (box == "Text26") {
            EXPECT_EQ(DecimalsOf(text), 6) << command << " " << box << ": " << text;
        } else {
            EXPECT_EQ(text.find(','), std::string::npos) << command << " " << box << ": " << text;
        }
    }
}

// One command: it completes or stops with a reason, and writes a prefix of
// its order.
template <typename Command>
bool RunAndCheck(MapForm& form, Command command, const Writes& order, const std::string& name) {
    // Clears the writes of the previous command, which would otherwise stand before this one's and
    // spoil the prefix comparison.
    form.ClearWrites();
    bool completed = false;
    try {
        command(form);
        completed = true;
    } catch (const walls::CalculationStopped& stop) {
        EXPECT_FALSE(stop.Reason().empty()) << name;
    } catch (const std::exception& e) {
        ADD_FAILURE() << name << " threw " << e.what();
        return false;
    }
    const Writes& writes = form.Writes();
    EXPECT_LE(writes.size(), order.size()) << name;
    // EXPECT_LE reports a run with too many writes but does not leave the function, so this guard
    // keeps FirstOf from stepping past the end of the order.
    if (writes.size() <= order.size()) {
        EXPECT_EQ(writes, FirstOf(order, writes.size())) << name;
    }
    // Ties the two outcomes to the writes: a completed command has written its whole order, and a
    // stopped one has left out at least the last box. A stop raised after the final write fails
    // here.
    EXPECT_EQ(completed, writes.size() == order.size()) << name;
    ExpectWellFormed(form, writes, name);
    return completed;
}

// The commands in turn: the strength calculation (or not, so that a typed Mk
// reaches the crack-width check), the crack-width check, the report.
void CommandsAndCheck(MapForm form, bool strengthFirst, const std::string& trace) {
    // The form is taken by value, so both passes of a caller start from their own window. The
    // crack-width check and the report run even if the command before them stopped, and then read
    // a mixture of new, old and garbage texts.
    SCOPED_TRACE(trace + (strengthFirst ? "" : " (no 强度计算)"));
    if (strengthFirst) RunAndCheck(form, RunStrengthCalculation, StrengthOrder, "强度计算");
    RunAndCheck(form, RunCrackWidthCheck, CrackOrder, "裂缝计算");
    const std::string reportBefore = form.Text("Text29");
    try {
        // Assembling gives the numbers behind the lines, which the box cannot show. Building
        // afterwards from the same boxes must give the same text.
        const BasementWallReport built = AssembleCalculationReport(form);
        const RecomputedValues& v = built.values;
        for (double value : {v.L, v.Qk, v.Ate, v.MkNmm, v.ho, v.sigmaSk, v.psi}) EXPECT_TRUE(std::isfinite(value));
        BuildCalculationReport(form);
        EXPECT_EQ(form.Text("Text29"), built.report.Joined());
    } catch (const walls::CalculationStopped& stop) {
        EXPECT_FALSE(stop.Reason().empty());
        EXPECT_EQ(form.Text("Text29"), reportBefore);
    }
}

TEST(Garbage, HandPickedExtremesInEveryInputBox) {
    for (const char* box : InputBoxes) {
        for (const char* text : Extremes) {
            for (bool strengthFirst : {true, false}) {
                CommandsAndCheck(DesignFormWith({{box, text}}), strengthFirst,
                                 std::string(box) + " = \"" + text + "\"");
            }
            // Leaves at the first failing text, since one fault would otherwise be reported again
            // for hundreds of combinations.
            if (::testing::Test::HasFailure()) return;
        }
    }
}

// Numbers of a float's range and of the size the boxes hold, so that many
// commands get through.
constexpr walls::testing::TextMix CommandMix{
    .maxExponent = 60, .plainLow = -500, .plainHigh = 5000, .weights = {2, 2, 4, 0, 1, 1}};

TEST(Garbage, SeededRandomCommands) {
    // The fixed seed makes a failing round come up again in the next run with the same library.
    // Even rounds start with the strength calculation; odd rounds leave it out so that a random
    // Text24 reaches the crack-width check.
    std::mt19937 random(20240612);
    std::bernoulli_distribution retype(0.3);
    for (int round = 0; round < 3000; ++round) {
        const Edits edits = walls::testing::RetypeSome(
            random, InputBoxes, retype, [&] { return walls::testing::RandomText(random, Extremes, CommandMix); });
        const std::string trace = walls::testing::EditsTrace("round " + std::to_string(round) + ":", edits);
        CommandsAndCheck(DesignFormWith(edits), round % 2 == 0, trace);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace basement_wall
