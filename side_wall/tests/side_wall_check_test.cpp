// The side-wall press against the worked examples: loads and moment
// distribution, section design and crack widths, the civil-air-defence check,
// the order of the box writes, every stop, and garbage in every input box.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/calculation_stopped.h"
#include "common/number_text.h"
#include "common/testing/garbage_texts.h"
#include "common/testing/stop_reason.h"
#include "side_wall/side_wall_check.h"
#include "side_wall/tests/design_form.h"

namespace side_wall {
namespace {

using walls::testing::ContainsNanOrInf;

using walls::MapForm;
using Edits = std::vector<std::pair<std::string, std::string>>;
using Writes = std::vector<std::string>;

// The design form with some boxes typed over, and Option1 selected when the
// basement is a civil-air-defence one. The typing is not counted as writes.
MapForm DesignFormWith(const Edits& edits = {}, bool civilDefence = false) {
    // The form is built anew on each call, so no test sees boxes, selections or writes left by
    // another.
    MapForm form = SideWallDesignForm();
    // Edits are applied in order, so where a box appears twice the later text stands. With and
    // SeededRandomPresses rely on this when they append pairs that must override earlier ones.
    for (const auto& [box, text] : edits) form.SetText(box, text);
    if (civilDefence) {
        // Both buttons are set, so the form shows one selected option, as the window's option pair
        // does. Leaving Option2 selected would describe a state with both kinds of basement
        // chosen.
        form.SetSelected("Option1", true);
        form.SetSelected("Option2", false);
    }
    // Tests compare Writes() with whole lists that begin at Text12. An edited box left in the
    // record would stand ahead of it and break each such comparison.
    form.ClearWrites();
    return form;
}

// The reason of the stop of a press, or a test failure when it runs through.
std::string StopReason(MapForm& form) {
    // The results of the press are dropped here, but the form is held by reference, so the caller
    // can still read which boxes were written before the stop.
    return walls::testing::StopReason([&] { RunSideWallCheck(form); }, "the press ran to its end");
}

// A value checked to the digits the worked example prints: within half a unit
// of the last printed digit. A printed "0" stands for an exact zero.
void ExpectPrinted(double actual, std::string_view printed, std::string_view what) {
    // Without this branch "0" would count as a number without decimals and get a tolerance of 0.5,
    // so a value of 0.3 would pass for a term that must vanish. The match is on the text itself:
    // "0.00" would still get a tolerance of 0.005.
    if (printed == "0") {
        EXPECT_EQ(actual, 0.0) << what;
        return;
    }
    // The decimals are the characters after the point. "53.35" has its point at index 2 and a
    // length of 5, so 5 - 2 - 1 = 2 decimals and a tolerance of 0.005; "9700" has no point, so 0
    // decimals and a tolerance of 0.5.
    const std::size_t point = printed.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(printed.size() - point - 1);
    const double tolerance = 0.5 * std::pow(10.0, -decimals);
    // strtod needs a terminating zero, which a string_view does not promise, so the text is first
    // copied into a string. That temporary lives until the end of the full expression, long enough
    // for the conversion.
    EXPECT_NEAR(actual, std::strtod(std::string(printed).c_str(), nullptr), tolerance) << what;
}

// Values of a press by their symbols.
double Value(const SideWallResults& r, std::string_view name) {
    // Looks a value up by the symbol used in the tables of expected values. A new symbol needs a
    // line here before a table can name it.
    const LateralLoads& q = r.loads;
    const DistributionFactors& f = r.factors;
    if (name == "H2") return r.input.H2;
    if (name == "q1") return q.q1;
    if (name == "q2") return q.q2;
    if (name == "q3") return q.q3;
    if (name == "q4") return q.q4;
    if (name == "qD") return q.qD;
    if (name == "qC") return q.qC;
    if (name == "qB") return q.qB;
    if (name == "qA") return q.qA;
    if (name == "MC") return r.fixedEnd.MC;
    if (name == "MB") return r.fixedEnd.MB;
    if (name == "MA") return r.fixedEnd.MA;
    if (name == "i1") return f.i1;
    if (name == "i2") return f.i2;
    if (name == "i3") return f.i3;
    if (name == "muCD") return f.muCD;
    if (name == "muCB") return f.muCB;
    if (name == "muBC") return f.muBC;
    if (name == "muBA") return f.muBA;
    if (name == "Mc") return r.supports.Mc;
    if (name == "Mb") return r.supports.Mb;
    if (name == "Ma") return r.supports.Ma;
    if (name == "0.8Mc") return r.supports.McRedistributed;
    if (name == "0.8Mb") return r.supports.MbRedistributed;
    if (name == "0.8Ma") return r.supports.MaRedistributed;
    if (name == "xiB") return r.design.xiB;
    // The civil-air-defence symbols are looked up only when that check ran. Otherwise a table that
    // names "qe" falls through to the failure below instead of reading an empty optional.
    if (r.civil) {
        const CivilDefenceResult& c = *r.civil;
        if (name == "qe") return c.qe;
        if (name == "fcr") return c.fcr;
        if (name == "kr") return c.kr;
        if (name == "fyr") return c.fyr;
        if (name == "n") return c.n;
        if (name == "Ln") return c.Ln;
        if (name == "dn") return c.dn;
        if (name == "Mr") return c.Mr;
        if (name == "Mr1") return c.Mr1;
        if (name == "Mr2") return c.Mr2;
        if (name == "x1") return c.x1;
        if (name == "x2") return c.x2;
        if (name == "Asr1") return c.Asr1;
        if (name == "Asr2") return c.Asr2;
    }
    // ADD_FAILURE is used because the fatal assertions of GoogleTest cannot stand in a function
    // that returns a value. A misspelt symbol therefore fails the test even where the expected
    // text is "0", and the remaining rows are still checked.
    ADD_FAILURE() << "no value " << name;
    return 0;
}

// One expected value. In tables of symbols the digits of the text set the tolerance; in tables of
// boxes the same struct holds a box name and the exact text the box must show.
struct Printed {
    const char* name;
    const char* printed;
};

// The checks are not fatal, so one wrong value does not hide the others, and the symbol serves as
// the failure message.
void ExpectValues(const SideWallResults& r, const std::vector<Printed>& expected) {
    for (const Printed& e : expected) ExpectPrinted(Value(r, e.name), e.printed, e.name);
}

// The boxes the provided-steel and crack-width steps write, in their order.
const Writes CrackCheckBoxes = {"Text18", "Text22", "Text26", "Text19", "Text23", "Text27",
                                "Text28", "Text34", "Text31", "Text29", "Text30", "Text32"};
// Both steel areas are written before both ratios, so the box numbers do not ascend. A stop at the
// first ratio therefore leaves Text37 and Text39 already rewritten.
const Writes CivilBoxes = {"Text37", "Text39", "Text38", "Text40"};

// Joins the lists in the order given and keeps duplicates, because the result is compared element
// by element with the recorded writes.
Writes Concat(std::initializer_list<Writes> parts) {
    Writes all;
    for (const Writes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// ---------------------------------------------------------------------------
// Lateral loads and moment distribution

TEST(LateralLoadsAndMoments, DesignDefaultsGiveCase1AndTheWorkedExample) {
    // With H1 = 1000 the water stands in storey 1: H2 = 500 + 3500 + 3500 + 3200 - 1000 = 9700, q2
    // = 0.001·0.5·18·1000 = 9, q3 = 0.001·0.5·11·9700 = 53.35 and q4 = 0.001·10·9700 = 97. At C, 3
    // m below the water table, the pressure is 5 + 9 + 3·(5.5 + 10) = 60.5.
    MapForm form = DesignFormWith();
    const SideWallResults r = RunSideWallCheck(form);

    EXPECT_EQ(r.waterCase, WaterTableCase::Level1);
    EXPECT_EQ(form.Text("Text12"), "9700");
    ExpectValues(r, {{"H2", "9700"},        {"q1", "5"},           {"q2", "9"},           {"q3", "53.35"},
                     {"q4", "97"},          {"qD", "9.5"},         {"qC", "60.5"},        {"qB", "114.75"},
                     {"qA", "164.35"},      {"MC", "67.43625"},    {"MB", "113.98625"},   {"MA", "147.97824"},
                     {"i1", "1.0208333"},   {"i2", "2.1696429"},   {"i3", "3.2552083"},   {"muCD", "0.3199627"},
                     {"muCB", "0.6800373"}, {"muBC", "0.3999451"}, {"muBA", "0.6000549"}, {"Mc", "80.706115"},
                     {"Mb", "135.691885"},  {"Ma", "154.121418"},  {"0.8Mc", "64.5649"},  {"0.8Mb", "108.5535"},
                     {"0.8Ma", "123.2971"}});

    // μBA is held in single precision and enters the table so.
    EXPECT_EQ(r.factors.muBA, static_cast<float>(r.factors.i3 / (r.factors.i2 + r.factors.i3)));
    // Shows that rounding changes this quotient. If the factor were exact in single precision, the
    // comparison above could not tell a float from a double.
    EXPECT_NE(static_cast<double>(r.factors.muBA), r.factors.i3 / (r.factors.i2 + r.factors.i3));
    // The comparison is exact, so the factor must be rounded first and multiplied by ΔB in double
    // precision afterwards, as here.
    EXPECT_EQ(r.table.term[1][End::BA], static_cast<double>(r.factors.muBA) * r.table.deltaB);

    // Each entry as its sign times its term, to four decimals; "0" where the
    // table holds no computed value.
    const char* entries[7][5] = {
        {"-67.43625", "113.98625", "-113.98625", "147.97824", "-147.97824"},
        {"-14.8943", "-31.6557", "-13.5949", "-20.3971", "0"},
        {"0", "-6.7975", "-15.8279", "0", "-10.1985"},
        {"2.1749", "4.6225", "6.3303", "9.4976", "0"},
        {"0", "3.1651", "2.3113", "0", "4.7488"},
        {"-1.0127", "-2.1524", "-0.9244", "-1.3869", "0"},
        {"0", "-0.4622", "-1.0762", "0", "-0.6934"},
    };
    // The ends run C–D, C–B, B–C, B–A, A–B. The first row holds the fixed-end moments; after it,
    // rows that distribute a joint's unbalance alternate with rows that carry half of it to the
    // far end. For example -31.6557 at C–B in the second row gives -15.8279 at B–C in the third.
    for (int row = 0; row < 7; ++row) {
        for (int end = 0; end < 5; ++end) {
            const std::string what = "row " + std::to_string(row + 1) + " end " + std::to_string(end);
            if (std::string_view(entries[row][end]) == "0") {
                // Sign and term are checked apart, since their product would be zero even if one
                // of them held a stray value.
                EXPECT_EQ(EntrySign[row][end], 0) << what;
                EXPECT_EQ(r.table.term[row][end], 0.0) << what;
            } else {
                // A term is stored without the sign that the table sets before it, so the signed
                // entry is the product of the two.
                ExpectPrinted(EntrySign[row][end] * r.table.term[row][end], entries[row][end], what);
            }
        }
    }
    // Each sum adds up one column: -67.43625 - 14.8943 + 2.1749 - 1.0127 = -81.1683 at C–D. The
    // two sums at C do not cancel: -81.1683 + 80.7061 = -0.4622, which is the last carry-over to
    // C–B and is not distributed further.
    const char* sums[5] = {"-81.1683", "80.7061", "-136.7681", "135.6919", "-154.1214"};
    for (int end = 0; end < 5; ++end) ExpectPrinted(r.table.sum[end], sums[end], "sum");
    // The unbalanced moments are differences of neighbouring fixed-end moments: ΔC = MB - MC =
    // 113.98625 - 67.43625 = 46.55 and ΔB = MA - MB = 147.97824 - 113.98625 = 33.99199.
    ExpectPrinted(r.table.deltaC, "46.55", "ΔC");
    ExpectPrinted(r.table.deltaB, "33.99199", "ΔB");

    // Mc, Mb, Ma are the sums at C–B and B–A and the negated sum at A–B.
    EXPECT_EQ(r.supports.Mc, r.table.sum[End::CB]);
    EXPECT_EQ(r.supports.Mb, r.table.sum[End::BA]);
    EXPECT_EQ(r.supports.Ma, -r.table.sum[End::AB]);
}

// One depth of the water table with the case it must select. The list of values may be empty, and
// then the row checks the case alone.
struct WaterTableRow {
    const char* H1;
    WaterTableCase expectedCase;
    std::vector<Printed> values;
};

// A depth equal to a boundary belongs to the deeper case. Storey 1 ends at 500 + 3500 = 4000, so
// 3999.999 is case 1 and 4000 is case 2; storey 2 ends at 7500 in the same way. At 7499 one
// millimetre of wall above B is wet: qB = 5 + 0.009·7499 + 0.0155·1 = 72.5065.
TEST(LateralLoadsAndMoments, WaterTableCasesAndTheirBoundaries) {
    // One case to a row.
    // clang-format off
    const std::vector<WaterTableRow> rows = {
        {"5000", WaterTableCase::Level2,
         {{"qC", "41"}, {"qB", "88.75"}, {"qA", "138.35"}, {"MC", "48.32625"}, {"MB", "85.32125"},
          {"MA", "121.35424"}, {"Mc", "58.1727"}, {"Mb", "105.8104"}, {"Ma", "129.1262"}}},
        {"8000", WaterTableCase::Level3,
         {{"qC", "41"}, {"qB", "114.35"}, {"qA", "118.85"}, {"MC", "48.32625"}, {"MB", "104.13725"},
          {"MA", "119.8592"}, {"Mc", "66.178172"}, {"Mb", "121.170816"}, {"Ma", "119.203392"}}},
        // exactly Lo + L1: case 2, where the case-1 formula would give qC = 41 too
        {"4000", WaterTableCase::Level2, {{"qC", "41"}, {"qB", "95.25"}}},
        {"3999.999", WaterTableCase::Level1, {}},
        // exactly Lo + L1 + L2: case 3 with qB = qA
        {"7500", WaterTableCase::Level3, {{"qB", "122.1"}, {"qA", "122.1"}}},
        {"7499", WaterTableCase::Level2, {{"qB", "72.5065"}}},
        // below the base: the water counts as at the base, H1 = 10700, so
        // H2 = 0 and nothing presses below the water table
        {"12000", WaterTableCase::Level3,
         {{"H2", "0"}, {"q2", "96.3"}, {"q3", "0"}, {"q4", "0"}, {"qB", "72.5"}, {"qA", "101.3"}}},
        // within the soil cover
        {"0", WaterTableCase::Level1, {{"q2", "0"}, {"H2", "10700"}}},
    };
    // clang-format on
    for (const WaterTableRow& row : rows) {
        SCOPED_TRACE(std::string("H1 = ") + row.H1);
        MapForm form = DesignFormWith({{"Text11", row.H1}});
        const SideWallResults r = RunSideWallCheck(form);
        EXPECT_EQ(r.waterCase, row.expectedCase);
        // The case is also chosen anew from the returned input. For H1 = 12000 that input already
        // holds the depth limited to 10700, so both ways must agree on the limited value.
        EXPECT_EQ(ChooseWaterTableCase(r.input), row.expectedCase);
        ExpectValues(r, row.values);
    }
}

// The result boxes of a press, by name.
const char* const ResultBoxes[] = {"Text12", "Text18", "Text19", "Text22", "Text23", "Text26",
                                   "Text27", "Text28", "Text29", "Text30", "Text31", "Text32",
                                   "Text34", "Text37", "Text38", "Text39", "Text40"};

TEST(LateralLoadsAndMoments, AWaterTableBelowTheBaseCountsAsAtTheBase) {
    // The base lies at Lo + L1 + L2 + L3 = 500 + 3500 + 3500 + 3200 = 10700.
    // A water table deeper than that leaves the wall dry, as one at the base
    // does: the loads take H1 = 10700, so H2 = 0 and
    //   q1 = 0.5·10 = 5, q2 = 0.001·0.5·18·10700 = 96.3, q3 = q4 = 0,
    //   qD = 5 + 0.001·0.5·18·500 = 9.5, qC = 5 + 0.001·0.5·18·4000 = 41,
    //   qB = 5 + 0.001·0.5·18·7500 + 0 = 72.5, qA = 5 + 96.3 = 101.3;
    //   MC = 1.2·(7·9.5 + 8·41)·3.5²/120 = 1.2·394.5·12.25/120 = 48.32625,
    //   MB = 1.2·[(72.5 - 41)·3.5²/20 + 41·3.5²/12] = 1.2·(19.29375 + 41.8541667) = 73.3775,
    //   MA = 1.2·[(101.3 - 72.5)·3.2²/20 + 72.5·3.2²/12] = 1.2·(14.7456 + 61.8666667) = 91.93472.
    // Before, H1 = 20000 gave H2 = -9300, qB = -71.65 and qA = 40.85.
    const std::vector<Printed> atTheBase = {
        {"H2", "0"},       {"q1", "5"},        {"q2", "96.3"},    {"q3", "0"},       {"q4", "0"},
        {"qD", "9.5"},     {"qC", "41"},       {"qB", "72.5"},    {"qA", "101.3"},   {"MC", "48.32625"},
        {"MB", "73.3775"}, {"MA", "91.93472"}, {"Mc", "55.4470"}, {"Mb", "85.1534"}, {"Ma", "95.3254"}};
    // The civil-air-defence part is on in this reference press, so that its four boxes are written
    // and take part in the box-by-box comparison below.
    MapForm base = DesignFormWith({{"Text11", "10700"}}, true);
    const SideWallResults atBase = RunSideWallCheck(base);
    // A depth equal to the base is not marked as below it, although the loads are the same. The
    // mark begins beyond 10700, as the row with 10700.5 shows.
    EXPECT_FALSE(atBase.input.waterBelowBase);
    EXPECT_EQ(base.Text("Text12"), "0");
    ExpectValues(atBase, atTheBase);

    struct {
        const char* H1;
        // The depth as a number, which the input must keep beside the limited one that the loads
        // use.
        double typed;
    } rows[] = {{"12000", 12000}, {"20000", 20000}, {"10700.5", 10700.5}, {"1e300", 1e300}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("H1 = ") + row.H1);
        MapForm form = DesignFormWith({{"Text11", row.H1}}, true);
        const SideWallResults r = RunSideWallCheck(form);
        EXPECT_TRUE(r.input.waterBelowBase);
        EXPECT_EQ(r.input.H1Typed, row.typed);
        EXPECT_EQ(r.input.H1, 10700);
        EXPECT_EQ(r.waterCase, WaterTableCase::Level3);
        ExpectValues(r, atTheBase);
        // Every result box as with the water at the base.
        for (const char* box : ResultBoxes) EXPECT_EQ(form.Text(box), base.Text(box)) << box;
    }

    // Above the base nothing changed: 1 mm of water gives
    // q3 = 0.001·0.5·11·1 = 0.0055 and q4 = 0.001·10·1 = 0.01.
    MapForm above = DesignFormWith({{"Text11", "10699"}});
    // The depth just above the base must pass through unlimited, so H2 = 10700 - 10699 = 1.
    const SideWallResults r = RunSideWallCheck(above);
    EXPECT_FALSE(r.input.waterBelowBase);
    EXPECT_EQ(r.input.H1, 10699);
    EXPECT_EQ(above.Text("Text12"), "1");
    ExpectValues(r, {{"H2", "1"}, {"q3", "0.0055"}, {"q4", "0.01"}});
}

// A stiffness follows d³/(12·L)/1000: 350³/(12·3500)/1000 = 1.0208333 for storey 1 of the
// defaults. Equal L and d give equal stiffnesses, and i/(i + i) is exactly 0.5 in both precisions,
// so the checks need no tolerance.
TEST(LateralLoadsAndMoments, EqualSectionsGiveEqualDistributionFactors) {
    MapForm form = DesignFormWith({{"Text5", "3000"},
                                   {"Text6", "3000"},
                                   {"Text7", "3000"},
                                   {"Text8", "400"},
                                   {"Text9", "400"},
                                   {"Text10", "400"}});
    const SideWallResults r = RunSideWallCheck(form);
    EXPECT_EQ(r.factors.muCD, 0.5);
    EXPECT_EQ(r.factors.muCB, 0.5);
    EXPECT_EQ(r.factors.muBC, 0.5);
    EXPECT_EQ(r.factors.muBA, 0.5f);
}

TEST(LateralLoadsAndMoments, ANegativeUnbalancedMomentKeepsItsSignInTheTerms) {
    // A heavy storey 1 against a short storey 2 gives MB < MC, so ΔC < 0.
    MapForm form = DesignFormWith({{"Text5", "6000"}, {"Text6", "1500"}});
    const SideWallResults r = RunSideWallCheck(form);
    // This check is fatal because the signs tested below mean nothing unless ΔC is negative.
    ASSERT_LT(r.table.deltaC, 0);
    EXPECT_LT(r.table.term[1][End::CD], 0);  // μCD·ΔC, printed after its literal "-"
    // The sign at C–D in this row is negative, so a negative term gives a positive entry. Taking
    // the absolute value of the term would lose that.
    EXPECT_GT(EntrySign[1][End::CD] * r.table.term[1][End::CD], 0);
}

// ---------------------------------------------------------------------------
// Section design and crack widths

TEST(SectionDesign, DesignDefaultsGiveTheWorkedExample) {
    // With a redistributed moment M the depth is x = ho - √(ho² - 2·M·10⁶/(fc·1000)), where ho = d
    // - 50, and the steel is As = fc·1000·x/fy. At C: x = 300 - √(90000 - 2·64.5649·10⁶/14300) =
    // 15.4478 and As = 14300·15.4478/300 = 736.35.
    MapForm form = DesignFormWith();
    const SideWallResults r = RunSideWallCheck(form);
    ExpectPrinted(r.design.xiB, "0.5600", "ξb");

    struct {
        const char *ho, *designMoment, *x, *xiBho, *As;
    } supports[3] = {
        {"300", "64.5649", "15.4478", "168.00", "736.35"},
        {"400", "108.5535", "19.4508", "224.00", "927.15"},
        {"450", "123.2971", "19.586657", "252.00", "933.63063"},
    };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("support " + std::to_string(k));
        const SupportDesign& s = r.design.supports[k];
        ExpectPrinted(s.ho, supports[k].ho, "ho");
        ExpectPrinted(s.designMoment, supports[k].designMoment, "0.8·M");
        ExpectPrinted(s.x, supports[k].x, "x");
        ExpectPrinted(s.xiBho, supports[k].xiBho, "ξb·ho");
        ExpectPrinted(s.As, supports[k].As, "As");
    }

    // xa is held in single precision, and Asa is formed from the rounded value.
    const double xa = r.design.xa;
    // Floats near 19.59 lie about 1.9·10⁻⁶ apart, so rounding moves xa by about 7·10⁻⁷. The first
    // check accepts the rounded value and the second rules out the unrounded one.
    EXPECT_NEAR(xa, 19.58665657, 5e-9);
    EXPECT_GT(std::fabs(xa - 19.58665729), 5e-7);
    EXPECT_EQ(r.design.supports[2].x, xa);
    // Exact equality also depends on the order of the operations; multiplying or dividing in
    // another order may change the last bit.
    EXPECT_EQ(r.design.supports[2].As, 14.3 * 1000 * xa / 300);

    // These moments come from the support moments before the 0.8 reduction, divided by 1.2:
    // 80.706115/1.2 = 67.2551 at C. The redistributed moments serve the steel design, not the
    // crack widths.
    const char* Mk[3] = {"67.2551", "113.0766", "128.4345"};
    // Ate is half the section, 0.5·1000·d: 0.5·1000·350 = 175000 for storey 1.
    const double Ate[3] = {175000, 225000, 250000};
    const char* ratios[3] = {"0.00733", "0.00745", "0.00804"};
    const char* sigmaSk[3] = {"200.872", "193.930", "163.163"};
    const char* psi[3] = {"0.44959", "0.42630", "0.29926"};
    const char* omegaMax[3] = {"0.19629", "0.19358", "0.11433"};
    // Storey 1 traced: σsk = 67.2551·10⁶/(0.87·300·1282.816) = 200.872. As/Ate = 1282.816/175000 =
    // 0.00733 is raised to 0.01, so ψ = 1.1 - 0.65·2.01/(0.01·200.872) = 0.44959 and ωmax =
    // 2.1·0.44959·200.872·(95 + 0.08·14/0.01)/200000 = 0.19629.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("storey " + std::to_string(k + 1));
        const StoreyCrackCheck& c = r.storeys[k];
        ExpectPrinted(c.Mk, Mk[k], "Mk");
        EXPECT_EQ(c.Ate, Ate[k]);
        ExpectPrinted(c.ratioBeforeFloor, ratios[k], "As/Ate");
        // The floor replaces the ratio rather than being computed, so exact equality holds. The
        // ratio before the floor stays available beside it.
        EXPECT_EQ(c.rhoTe, 0.01);
        EXPECT_TRUE(c.atFloor);
        ExpectPrinted(c.sigmaSk, sigmaSk[k], "σsk");
        ExpectPrinted(c.psi, psi[k], "ψ");
        ExpectPrinted(c.omegaMax, omegaMax[k], "ωmax");
        EXPECT_EQ(c.verdict, VerdictPass);
    }
    // Storey 3 takes its diameter and keeps its width in single precision.
    EXPECT_EQ(r.storeys[2].deq, 16.0);
    // A double survives the trip to float and back unchanged exactly when it already is a
    // single-precision value.
    EXPECT_EQ(r.storeys[2].omegaMax, static_cast<double>(static_cast<float>(r.storeys[2].omegaMax)));

    // The areas show up to fifteen significant digits, the ratios and widths two decimals. Storey
    // 1: As = 14²·3.14159·1000/4/120 = 1282.8159 and the ratio is 0.1·1282.8159/300 = 0.43, taken
    // on the effective depth and not on the full thickness.
    const Printed boxes[] = {
        {"Text18", "1282.81591666667"},
        {"Text22", "1675.51466666667"},
        {"Text26", "2010.6176"},
        {"Text19", "0.43"},
        {"Text23", "0.42"},
        {"Text27", "0.45"},
        {"Text28", "0.20"},
        {"Text34", "0.19"},
        {"Text31", "0.11"},
        {"Text29", VerdictPass},
        {"Text30", VerdictPass},
        {"Text32", VerdictPass},
    };
    for (const Printed& box : boxes) EXPECT_EQ(form.Text(box.name), box.printed) << box.name;
    EXPECT_EQ(r.storeys[0].widthText, "0.20");  // passes with the width equal to the limit
}

// The verdict follows the width as shown, with two decimals. A spacing of 122 gives 0.20190, which
// shows as 0.20 and passes; one millimetre more gives 0.20607, which shows as 0.21 and fails.
TEST(SectionDesign, ADisplayedWidthOf020PassesAnd021Fails) {
    struct {
        const char* spacing;
        const char* omegaMax2;
        const char* shown;
        const char* verdict;
    } rows[] = {
        {"122", "0.20190", "0.20", VerdictPass},
        {"123", "0.20607", "0.21", VerdictFail},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("spacing ") + row.spacing);
        MapForm form = DesignFormWith({{"Text21", row.spacing}});
        const SideWallResults r = RunSideWallCheck(form);
        ExpectPrinted(r.storeys[1].omegaMax, row.omegaMax2, "ωmax2");
        EXPECT_EQ(form.Text("Text34"), row.shown);
        EXPECT_EQ(form.Text("Text30"), row.verdict);
    }
}

TEST(SectionDesign, VerdictJudgesTheWidthAsDisplayed) {
    struct {
        std::string shown;
        const char* verdict;
    } rows[] = {
        {walls::FixedDecimals(0.2049, 2), VerdictPass},
        {walls::FixedDecimals(0.2051, 2), VerdictFail},
        {"0.20", VerdictPass},
        {"0.19", VerdictPass},
        {"0.21", VerdictFail},
        {"-0.05", VerdictPass},
        {"1,234.00", VerdictFail},
    };
    // These two checks pin the texts that the first rows are built from, so a change in the
    // rounding of FixedDecimals shows here and not as a puzzling verdict.
    EXPECT_EQ(rows[0].shown, "0.20");
    EXPECT_EQ(rows[1].shown, "0.21");
    // EXPECT_STREQ compares the characters; a plain comparison of two C strings would compare
    // addresses.
    for (const auto& row : rows) EXPECT_STREQ(CrackWidthVerdict(row.shown), row.verdict) << row.shown;
    // The width must be a number as a whole. A text with a unit behind it stops the calculation
    // instead of being judged by its leading 0.2.
    EXPECT_THROW(CrackWidthVerdict("0.2mm"), walls::CalculationStopped);
}

// Bars of 25 at 100 give As = 25²·3.14159·1000/4/100 = 4908.734375 and a ratio of
// 4908.734375/250000 = 0.0196349. That lies above the floor of 0.01, so the formulas take it as it
// is.
TEST(SectionDesign, RatioAboveTheFloorIsUsedUnchanged) {
    MapForm form = DesignFormWith({{"Text24", "25"}, {"Text25", "100"}});
    const SideWallResults r = RunSideWallCheck(form);
    const StoreyCrackCheck& c = r.storeys[2];
    ExpectPrinted(c.As, "4908.734375", "As3");
    EXPECT_EQ(form.Text("Text26"), "4908.734375");
    ExpectPrinted(c.rhoTe, "0.0196349", "ρte3");
    EXPECT_FALSE(c.atFloor);
    EXPECT_EQ(c.rhoTe, c.ratioBeforeFloor);
    ExpectPrinted(c.sigmaSk, "66.831", "σsk3");
    // The formula's ψ3 lies below 0.2, so the width takes 0.2:
    // ωmax3 = 2.1·0.2·66.831·(95 + 0.08·25/0.0196349)/200000 = 0.42·66.831·196.859/200000 = 0.027628.
    ExpectPrinted(c.psiFormula, "0.10437", "ψ3 of the formula");
    EXPECT_TRUE(c.psiAtLowerLimit);
    EXPECT_EQ(c.psi, 0.2);
    ExpectPrinted(c.omegaMax, "0.027628", "ωmax3");
    EXPECT_EQ(form.Text("Text31"), "0.03");
    EXPECT_TRUE(r.storeys[0].atFloor);
    EXPECT_TRUE(r.storeys[1].atFloor);
}

TEST(SectionDesign, PsiBelowItsLowerLimitIsTakenAs02) {
    struct Row {
        const char* name;
        Edits edits;
        const char* psiFormula[3];
        bool atLimit[3];
        const char* omegaMax[3];
        const char* widthBoxes[3];  // Text28, Text34, Text31
    };
    // One case to a row.
    // clang-format off
    const Row rows[] = {
        // The dry wall (water at the base, 10700): light moments, σsk = 138.004,
        // 121.701, 100.917 and ψ = 1.1 - 0.65·2.01/0.01/σsk = 0.1533, 0.0265,
        // -0.1946, all below 0.2. With ψ = 0.2:
        //   ωmax1 = 2.1·0.2·138.004·(95 + 0.08·14/0.01)/200000 = 0.42·138.004·207/200000 = 0.059990,
        //   ωmax2 = 0.42·121.701·(95 + 0.08·16/0.01)/200000 = 0.42·121.701·223/200000 = 0.056992,
        //   ωmax3 = 0.42·100.917·223/200000 = 0.047260.
        // The formula's ψ gave 0.0460, 0.0075 and a negative -0.0460 that passed.
        {"water at the base",
         {{"Text11", "10700"}},
         {"0.1533", "0.0265", "-0.1946"},
         {true, true, true},
         {"0.059990", "0.056992", "0.047260"},
         {"0.06", "0.06", "0.05"}},
        // Bars of 25 at 100 in storey 3 only: ψ3 = 0.10437 is raised, storeys 1
        // and 2 keep the worked example's values.
        {"storey 3 heavily reinforced",
         {{"Text24", "25"}, {"Text25", "100"}},
         {"0.44959", "0.42630", "0.10437"},
         {false, false, true},
         {"0.19629", "0.19358", "0.027628"},
         {"0.20", "0.19", "0.03"}},
        // The design defaults: every ψ lies above 0.2 and is used as the formula gives it.
        {"defaults", {}, {"0.44959", "0.42630", "0.29926"}, {false, false, false},
         {"0.19629", "0.19358", "0.11433"}, {"0.20", "0.19", "0.11"}},
    };
    // clang-format on
    const char* const widthBoxes[3] = {"Text28", "Text34", "Text31"};
    // The index is the storey, but the box numbers do not follow the storeys: the width of storey
    // 2 stands in Text34, while Text31 belongs to storey 3.
    const char* const verdictBoxes[3] = {"Text29", "Text30", "Text32"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapForm form = DesignFormWith(row.edits);
        const SideWallResults r = RunSideWallCheck(form);
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE("storey " + std::to_string(k + 1));
            const StoreyCrackCheck& c = r.storeys[k];
            ExpectPrinted(c.psiFormula, row.psiFormula[k], "ψ of the formula");
            EXPECT_EQ(c.psiAtLowerLimit, row.atLimit[k]);
            // At the limit ψ is the constant 0.2 itself; otherwise it is the formula's value,
            // unrounded. Both comparisons can therefore be exact.
            EXPECT_EQ(c.psi, row.atLimit[k] ? 0.2 : c.psiFormula);
            ExpectPrinted(c.omegaMax, row.omegaMax[k], "ωmax");
            EXPECT_EQ(form.Text(widthBoxes[k]), row.widthBoxes[k]);
            EXPECT_EQ(form.Text(verdictBoxes[k]), VerdictPass);
        }
    }
}

// A diameter of 12.3 has no exact binary form, so its float and double values differ and reveal
// which of them a formula took. The whole diameters of the design are exact in both and could not.
TEST(SectionDesign, Storey3WidthTakesTheSinglePrecisionDiameter) {
    MapForm form = DesignFormWith({{"Text24", "12.3"}});
    const SideWallResults r = RunSideWallCheck(form);
    EXPECT_EQ(r.input.storeys[2].barDiameterSingle, 12.3f);
    EXPECT_EQ(r.storeys[2].deq, static_cast<double>(12.3f));
    EXPECT_NE(r.storeys[2].deq, 12.3);
    // The area takes the diameter in double precision.
    EXPECT_EQ(r.storeys[2].As, 12.3 * 12.3 * 3.14159 * 1000 / 4 / 100);
    EXPECT_EQ(r.storeys[0].deq, 14.0);
}

// The values fit ξb = 0.8/(1 + fy/k), where k falls as the grade rises: 720 at C20, 700 at C30,
// 660 at C50 and 640 at C60. For C30 with fy 300 this is 0.8/(1 + 300/700) = 0.5600, and with fy
// 360 it is 0.8/(1 + 360/700) = 0.5283.
TEST(SectionDesign, BalancedDepthFallsWithGradeAndSteel) {
    struct {
        const char* grade;
        const char* fy;
        const char* xiB;
    } rows[] = {
        {"20", "300", "0.5647"}, {"30", "300", "0.5600"}, {"50", "300", "0.5500"}, {"60", "300", "0.5447"},
        {"20", "360", "0.5333"}, {"30", "360", "0.5283"}, {"60", "360", "0.5120"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("C") + row.grade + " fy " + row.fy);
        MapForm form = DesignFormWith({{"Text14", row.grade}, {"Text15", row.fy}});
        const SideWallResults r = RunSideWallCheck(form);
        ExpectPrinted(r.design.xiB, row.xiB, "ξb");
    }
}

TEST(SectionDesign, NegativeMomentsPassThroughAsNegativeWidths) {
    // No water below the base and a negative Ko: every pressure and moment is negative.
    MapForm form = DesignFormWith({{"Text3", "-0.5"}, {"Text11", "10700"}});
    const SideWallResults r = RunSideWallCheck(form);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("storey " + std::to_string(k + 1));
        EXPECT_LT(r.design.supports[k].x, 0);
        EXPECT_LT(r.design.supports[k].As, 0);
        EXPECT_LT(r.storeys[k].sigmaSk, 0);
        // ψ is 1.1 minus a term divided by σsk. A negative stress turns the subtraction into an
        // addition, so ψ exceeds 1.1 and its lower limit plays no part.
        EXPECT_GT(r.storeys[k].psi, 1.1);
        EXPECT_LT(r.storeys[k].omegaMax, 0);
        // A negative width lies below the limit and therefore passes; it neither stops the press
        // nor loses its sign in the box.
        EXPECT_EQ(r.storeys[k].verdict, VerdictPass);
    }
    EXPECT_EQ(form.Text("Text28").front(), '-');
}

TEST(SectionDesign, ASectionBeyondItsBalancedDepthIsNamedInTheNotice) {
    // The notice lists the sections concerned, joined by "、" in the order C, B, A and then the top
    // and bottom of the civil-air-defence storey, and ends with this text once. With no section to
    // name, the whole notice is empty.
    const std::string tail = "截面超筋：受压区高度x大于ξb×ho";
    struct Row {
        const char* name;
        Edits edits;
        bool civil;
        bool over[3];       // supports C, B, A
        bool civilOver[2];  // top and bottom of the civil-air-defence storey
        std::string notice;
        std::vector<Printed> boxes;
    };
    // One case to a row.
    // clang-format off
    const std::vector<Row> rows = {
        // d1 = 140: ho = 90, ξb·ho = 0.56·90 = 50.4; Mc = 68.0706, so
        // xc = 90 - √(90² - 2·0.8·68.0706·10⁶/14.3/1000) = 90 - √(8100 - 7616.29) = 68.01 > 50.4.
        // The press runs to its end: the thin wall's bars give ρ1 = 0.1·1282.82/90 = 1.43
        // and a failing width of 0.90.
        {"d1 = 140", {{"Text8", "140"}}, false, {true, false, false}, {false, false},
         "C点（负一层底）" + tail,
         {{"Text19", "1.43"}, {"Text28", "0.90"}, {"Text29", VerdictFail}, {"Text34", "0.21"}}},
        // Thin walls in storeys 1 and 3: xc = 83.57 > 50.4 and
        // xa = 88.07 > ξb·(190 - 50) = 78.4, while xb = 44.64 < ξb·200 = 112.
        {"d1 = 140, d2 = 250, d3 = 190",
         {{"Text8", "140"}, {"Text9", "250"}, {"Text10", "190"}}, false, {true, false, true}, {false, false},
         "C点（负一层底）、A点（负三层底）" + tail, {{"Text28", "0.96"}, {"Text34", "0.70"}, {"Text31", "0.82"}}},
        // The civil-air-defence storey 3 under qe = 1910: Mr = 1910·3.2²/12 = 1629.867,
        // Mr1 = 113.0766 + 1629.867 = 1742.943, Mr2 = 128.4345 + 1629.867 = 1758.301;
        // x1 = 450 - √(202500 - 2·1742.943·10⁶/21.45/1000) = 450 - √39988.2 = 250.03 < 252,
        // x2 = 450 - √(202500 - 163944.0) = 450 - √38556.0 = 253.64 > 252.
        {"storey 3, qe = 1910", {{"Text36", "1910"}}, true, {false, false, false}, {false, true},
         "人防负3层底端" + tail, {{"Text37", "13,242"}, {"Text39", "13,434"}}},
        // qe = 1950: Mr = 1664, x1 = 258.15 and x2 = 261.92 both above 252.
        {"storey 3, qe = 1950", {{"Text36", "1950"}}, true, {false, false, false}, {true, true},
         "人防负3层顶端、人防负3层底端" + tail, {}},
        {"d1 = 140 and storey 3, qe = 1910", {{"Text8", "140"}, {"Text36", "1910"}}, true,
         {true, false, false}, {false, true}, "C点（负一层底）、人防负3层底端" + tail, {}},
        // No storey of that number: x1 = x2 = 0 against ξb·(0 - 50) = -28, but
        // no section was designed for the load, so nothing is named.
        {"storey 4", {{"Text35", "4"}}, true, {false, false, false}, {true, true}, "", {}},
        // The sound side: the defaults, and qe = 1900 just short of the
        // limit (x2 = 251.63 < 252).
        {"defaults", {}, true, {false, false, false}, {false, false}, "", {{"Text28", "0.20"}}},
        {"storey 3, qe = 1900", {{"Text36", "1900"}}, true, {false, false, false}, {false, false}, "", {}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MapForm form = DesignFormWith(row.edits, row.civil);
        const SideWallResults r = RunSideWallCheck(form);
        for (int k = 0; k < 3; ++k) {
            const SupportDesign& s = r.design.supports[k];
            EXPECT_EQ(s.overReinforced, row.over[k]) << "support " << k;
            // The mark is tied to the two values in the results: a depth equal to ξb·ho is still
            // within the limit.
            EXPECT_EQ(s.overReinforced, s.x > s.xiBho) << "support " << k;
        }
        // The marks for the civil-air-defence storey exist only when that check ran, so for the
        // other rows the expected pair is not looked at.
        if (row.civil) {
            ASSERT_TRUE(r.civil.has_value());
            EXPECT_EQ(r.civil->topOverReinforced, row.civilOver[0]);
            EXPECT_EQ(r.civil->bottomOverReinforced, row.civilOver[1]);
        }
        EXPECT_EQ(form.Notice(), row.notice);
        // The notice given to the form must be the same text that the results alone produce.
        EXPECT_EQ(OverReinforcedNotice(r), row.notice);
        // The results stay: the report is written.
        EXPECT_NE(form.Text("Text33"), "计算书");
        for (const Printed& box : row.boxes) EXPECT_EQ(form.Text(box.name), box.printed) << box.name;
    }
}

TEST(SectionDesign, ConcreteStrengthZeroStopsAtTheDepthAtC) {
    // Each grade of the strength table has fc above 0. The test therefore takes a complete press
    // for valid moments, sets fc to 0 afterwards and calls the design step directly.
    MapForm form = DesignFormWith();
    SideWallResults r = RunSideWallCheck(form);
    r.input.fc = 0;
    try {
        FlexuralDesign(r.input, r.supports);
        // Reached only if the step returns normally. The try block is used in place of
        // EXPECT_THROW because the text of the reason is checked as well.
        ADD_FAILURE() << "no stop";
    } catch (const walls::CalculationStopped& stop) {
        EXPECT_EQ(stop.Reason(), "混凝土强度fc为0，C点受压区高度无法计算");
    }
}

// ---------------------------------------------------------------------------
// The run sequence

TEST(RunSequence, BoxesAreWrittenInOrderAndTheReportLast) {
    // Two things change the sequence: a grade with a note adds Label26 right after Text12, and the
    // civil-air-defence part adds its four boxes just before the report.
    struct {
        const char* name;
        Edits edits;
        bool civil;
        Writes writes;
    } rows[] = {
        {"defaults", {}, false, Concat({{"Text12", "Label26"}, CrackCheckBoxes, {"Text33"}})},
        {"civil defence", {}, true, Concat({{"Text12", "Label26"}, CrackCheckBoxes, CivilBoxes, {"Text33"}})},
        {"C20 has no note", {{"Text14", "20"}}, false, Concat({{"Text12"}, CrackCheckBoxes, {"Text33"}})},
        {"C25 has no note", {{"Text14", "25"}}, true, Concat({{"Text12"}, CrackCheckBoxes, CivilBoxes, {"Text33"}})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        MapForm form = DesignFormWith(row.edits, row.civil);
        RunSideWallCheck(form);
        EXPECT_EQ(form.Writes(), row.writes);
    }
}

// A single blank is the text of these boxes in the design form, so finding it still there shows
// that the press did not even clear them.
TEST(RunSequence, DefaultsLeaveTheCivilBoxesAlone) {
    MapForm form = DesignFormWith();
    const SideWallResults r = RunSideWallCheck(form);
    EXPECT_FALSE(r.civil.has_value());
    EXPECT_FALSE(r.input.civilDefence);
    EXPECT_EQ(r.input.fc, 14.3);
    EXPECT_EQ(r.input.ftk, 2.01);
    EXPECT_EQ(form.Text("Label26"), "受弯构件最小配筋率为0.25%");
    for (const char* box : {"Text37", "Text38", "Text39", "Text40"}) EXPECT_EQ(form.Text(box), " ") << box;
}

// The grade is compared as a number, so blanks around it and a trailing ".0" do not matter. The
// typed text is kept unchanged, blanks included, beside the number.
TEST(RunSequence, GradeTextsThatAreTheNumber30) {
    for (const char* text : {" 30 ", "30.0", "30"}) {
        SCOPED_TRACE(text);
        MapForm form = DesignFormWith({{"Text14", text}});
        const SideWallResults r = RunSideWallCheck(form);
        EXPECT_EQ(r.input.C, 30);
        EXPECT_EQ(r.input.gradeText, text);
        EXPECT_EQ(r.input.fc, 14.3);
        EXPECT_EQ(form.Text("Label26"), "受弯构件最小配筋率为0.25%");
    }
}

TEST(RunSequence, GradeWithoutNoteKeepsTheEarlierNote) {
    // C40 has a note and C25 has none. The second press leaves Label26 unwritten, so the earlier
    // text remains while fc and ftk already change to those of C25.
    MapForm form = DesignFormWith({{"Text14", "40"}});
    RunSideWallCheck(form);
    EXPECT_EQ(form.Text("Label26"), "受弯构件最小配筋率为0.3%");
    form.SetText("Text14", "25");
    // The record is emptied between the presses; otherwise the note written by the first press
    // would be counted below.
    form.ClearWrites();
    const SideWallResults r = RunSideWallCheck(form);
    EXPECT_EQ(form.Text("Label26"), "受弯构件最小配筋率为0.3%");
    EXPECT_EQ(std::count(form.Writes().begin(), form.Writes().end(), "Label26"), 0);
    EXPECT_EQ(r.input.fc, 11.9);
    EXPECT_EQ(r.input.ftk, 1.78);
}

TEST(RunSequence, ConcreteGradeTable) {
    struct {
        double C, fc, ftk;
        const char* note;
    } rows[] = {
        {20, 9.6, 1.54, nullptr},
        {25, 11.9, 1.78, nullptr},
        {30, 14.3, 2.01, "受弯构件最小配筋率为0.25%"},
        {35, 16.7, 2.20, "受弯构件最小配筋率为0.25%"},
        {40, 19.1, 2.39, "受弯构件最小配筋率为0.3%"},
        {45, 21.1, 2.51, "受弯构件最小配筋率为0.3%"},
        {50, 23.1, 2.64, "受弯构件最小配筋率为0.3%"},
        {55, 25.3, 2.74, "受弯构件最小配筋率为0.3%"},
        {60, 27.5, 2.85, "受弯构件最小配筋率为0.3%"},
    };
    for (const auto& row : rows) {
        const std::optional<ConcreteGrade> g = LookUpConcreteGrade(row.C);
        // This check is fatal because the lines below read through the optional.
        ASSERT_TRUE(g.has_value()) << row.C;
        EXPECT_EQ(g->fc, row.fc);
        EXPECT_EQ(g->ftk, row.ftk);
        // A grade without a note holds a null pointer, not an empty text. The press uses the
        // difference to decide whether it writes Label26 at all.
        if (row.note == nullptr) {
            EXPECT_EQ(g->note, nullptr);
        } else {
            EXPECT_STREQ(g->note, row.note);
        }
    }
    // The match is exact and has no tolerance: 30.000000000000004 is the next double above 30 and
    // already has no grade.
    for (double C : {0.0, 15.0, 32.0, 30.5, 30.000000000000004, 65.0, -30.0}) {
        EXPECT_FALSE(LookUpConcreteGrade(C).has_value()) << C;
    }
}

TEST(RunSequence, CivilResultsStayWhenTheCheckIsOff) {
    MapForm form = DesignFormWith({}, true);
    RunSideWallCheck(form);
    // The steel of 773.4646 shows as 773, and its ratio 0.1·773.4646/450 as 0.17. These texts must
    // outlast the press that follows with the part switched off.
    EXPECT_EQ(form.Text("Text37"), "773");
    form.SetSelected("Option1", false);
    form.SetSelected("Option2", true);
    form.ClearWrites();
    const SideWallResults r = RunSideWallCheck(form);
    // The results hold no civil-air-defence values after this press, although the boxes still show
    // the earlier ones. A box text is thus no sign that the check ran in the latest press.
    EXPECT_FALSE(r.civil.has_value());
    const Printed kept[] = {{"Text37", "773"}, {"Text39", "861"}, {"Text38", "0.17"}, {"Text40", "0.19"}};
    for (const Printed& box : kept) EXPECT_EQ(form.Text(box.name), box.printed) << box.name;
    for (const Printed& box : kept) {
        EXPECT_EQ(std::count(form.Writes().begin(), form.Writes().end(), box.name), 0) << box.name;
    }
}

// A press that stops between two complete ones must leave nothing behind that changes the second.
// The stopped press does rewrite Text12, with 500 + 0 + 3500 + 3200 - 1000 = 6200, so the last
// check shows that the box was written again.
TEST(RunSequence, EveryPressStartsFromTheBoxes) {
    MapForm form = DesignFormWith();
    const SideWallResults first = RunSideWallCheck(form);
    form.SetText("Text5", "0");
    EXPECT_THROW(RunSideWallCheck(form), walls::CalculationStopped);
    form.SetText("Text5", "3500");
    const SideWallResults again = RunSideWallCheck(form);
    EXPECT_EQ(again.supports.Mc, first.supports.Mc);
    EXPECT_EQ(again.storeys[2].omegaMax, first.storeys[2].omegaMax);
    EXPECT_EQ(form.Text("Text12"), "9700");
}

// ---------------------------------------------------------------------------
// Stops: the reason, and which boxes the press has written by then

struct StopRow {
    const char* name;
    Edits edits;
    bool civil;
    const char* reason;
    // The boxes written before the stop, in order. An empty list means that the press stopped even
    // before Text12.
    Writes writes;
};

// Soil, surcharge and water that load the wall with nothing.
const Edits NoLoad = {{"Text1", "0"}, {"Text2", "0"}, {"Text13", "0"}, {"Text11", "10700"}};

// The base list is taken by value, so the shared NoLoad stays unchanged. The added pairs come last
// and win over an earlier text for the same box.
Edits With(Edits edits, const Edits& more) {
    edits.insert(edits.end(), more.begin(), more.end());
    return edits;
}

TEST(Stops, EachStopWritesOnlyTheBoxesBeforeIt) {
    // The lists below grow with the progress of a press, each one a prefix of the next. H2 is
    // written before the grade is read, so a stop at the grade leaves Text12 rewritten.
    const Writes h2 = {"Text12"};
    const Writes noted = {"Text12", "Label26"};
    // All three areas are written before the first ratio is formed. The ratios are then written
    // one storey at a time, which is why a stop at storey 2 still leaves Text19 rewritten.
    const Writes areas = Concat({noted, {"Text18", "Text22", "Text26"}});
    const Writes ratios = Concat({areas, {"Text19", "Text23", "Text27"}});
    // The civil-air-defence stops in the table below happen after the last verdict and before the
    // first of that part's own boxes, so they share this list.
    const Writes crack = Concat({noted, CrackCheckBoxes});
    // One case to a row.
    // clang-format off
    const std::vector<StopRow> rows = {
        {"empty grade", {{"Text14", ""}}, false, "混凝土强度等级不是数字", h2},
        {"grade C30", {{"Text14", "C30"}}, false, "混凝土强度等级不是数字", h2},
        {"grade 30C", {{"Text14", "30C"}}, false, "混凝土强度等级不是数字", h2},
        // A comma only between groups of three digits: "3,0" is no C30.
        {"grade 3,0", {{"Text14", "3,0"}}, false, "混凝土强度等级不是数字", h2},
        {"grade 32", {{"Text14", "32"}}, false, "混凝土强度等级C32不在C20～C60之内", h2},
        {"grade 30.5", {{"Text14", "30.5"}}, false, "混凝土强度等级C30.5不在C20～C60之内", h2},
        {"grade 65", {{"Text14", "65"}}, false, "混凝土强度等级C65不在C20～C60之内", h2},
        {"L1 zero", {{"Text5", "0"}}, false, "层高L1为0，无法计算线刚度", noted},
        {"L2 empty", {{"Text6", ""}}, false, "层高L2为0，无法计算线刚度", noted},
        {"L3 zero", {{"Text7", "0"}}, false, "层高L3为0，无法计算线刚度", noted},
        {"joint C without stiffness", {{"Text8", "0"}, {"Text9", "0"}}, false,
         "C点两侧线刚度之和为0，无法计算分配系数", noted},
        {"joint B without stiffness", {{"Text9", "0"}, {"Text10", "0"}}, false,
         "B点两侧线刚度之和为0，无法计算分配系数", noted},
        {"fy zero", {{"Text15", "0"}}, false, "钢筋抗拉强度fy为0，C点受拉钢筋面积无法计算", noted},
        {"moment too large at C", {{"Text8", "60"}}, false, "C点截面弯矩过大，受压区高度无法计算", noted},
        {"thickness 50 at C", {{"Text8", "50"}}, false, "C点截面弯矩过大，受压区高度无法计算", noted},
        {"moment too large at B", {{"Text9", "60"}}, false, "B点截面弯矩过大，受压区高度无法计算", noted},
        {"moment too large at A", {{"Text10", "60"}}, false, "A点截面弯矩过大，受压区高度无法计算", noted},
        {"spacing 1 zero", {{"Text17", "0"}}, false, "负一层钢筋间距为0，无法计算钢筋面积", noted},
        {"spacing 2 empty", {{"Text21", ""}}, false, "负二层钢筋间距为0，无法计算钢筋面积", noted},
        {"spacing 3 zero", {{"Text25", "0"}}, false, "负三层钢筋间距为0，无法计算钢筋面积", noted},
        {"ho zero, no moment, storey 1", With(NoLoad, {{"Text8", "50"}}), false,
         "负一层有效高度ho为0，无法计算配筋率", areas},
        {"ho zero, no moment, storey 2", With(NoLoad, {{"Text9", "50"}}), false,
         "负二层有效高度ho为0，无法计算配筋率", Concat({areas, {"Text19"}})},
        {"diameter 1 zero", {{"Text16", "0"}}, false, "负一层钢筋面积为0，无法计算钢筋应力", ratios},
        {"diameter 3 empty", {{"Text24", ""}}, false, "负三层钢筋面积为0，无法计算钢筋应力", ratios},
        {"thickness 0, no moment", With(NoLoad, {{"Text8", "0"}}), false,
         "负一层侧壁厚度为0，无法计算有效配筋率ρte", ratios},
        {"no moment", NoLoad, false, "负一层钢筋应力为0，无法计算ψ", ratios},
        {"civil with fy 335", {{"Text15", "335"}}, true, "钢筋抗拉强度fy不是300或360，人防钢筋强度无法确定", crack},
        {"civil with fy 335 and no storey", {{"Text15", "335"}, {"Text35", "4"}}, true,
         "钢筋抗拉强度fy不是300或360，人防钢筋强度无法确定", crack},
        {"civil moment too large at the top", {{"Text36", "100000"}}, true,
         "人防顶端组合弯矩过大，受压区高度x1无法计算", crack},
        {"civil moment too large at the bottom", {{"Text35", "1"}, {"Text36", "1000"}}, true,
         "人防底端组合弯矩过大，受压区高度x2无法计算", crack},
        {"a number too large for a double", {{"Text1", "1e999"}}, false, "容重γ超出数值范围", {}},
        {"a height that overflows H2", {{"Text5", "1e308"}, {"Text6", "1e308"}}, false, "H2超出数值范围", {}},
    };
    // clang-format on
    for (const StopRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The load decides where a wall of thickness 50, with ho = 0, stops. With a moment the
        // value under the root is negative, so the depth at C stops the press; under NoLoad the
        // root is 0, the areas are written, and the steel ratio stops it because it divides by ho.
        MapForm form = DesignFormWith(row.edits, row.civil);
        EXPECT_EQ(StopReason(form), row.reason);
        EXPECT_EQ(form.Writes(), row.writes);
        // The report is written last, so a stopped press leaves the former text in its box.
        EXPECT_EQ(form.Text("Text33"), "计算书");
    }
}

TEST(Stops, BoxesWrittenBeforeAStopShowTheirNewTexts) {
    // A diameter of 0 gives an area of 0, which is shown with its ratio of 0.00. The press stops
    // when the stress divides by that area, and by then the areas of the other storeys are shown
    // too, but no crack width.
    MapForm form = DesignFormWith({{"Text16", "0"}});
    // The reason is not needed here, but the helper still reports a failure if the press runs to
    // its end.
    StopReason(form);
    EXPECT_EQ(form.Text("Text12"), "9700");
    EXPECT_EQ(form.Text("Text18"), "0");
    EXPECT_EQ(form.Text("Text19"), "0.00");
    EXPECT_EQ(form.Text("Text22"), "1675.51466666667");
    EXPECT_EQ(form.Text("Text28"), " ");
}

TEST(Stops, CivilStopKeepsTheEarlierCivilTextsAndReport) {
    MapForm form = DesignFormWith({}, true);
    RunSideWallCheck(form);
    // The report of the complete press is kept for comparison, since the stopped press must leave
    // the box with exactly this text.
    const std::string report = form.Text("Text33");
    form.SetText("Text15", "335");
    // An fy of 335 passes the steel design and the crack checks, and stops the press only where
    // the civil-air-defence part looks for its strength factor.
    EXPECT_EQ(StopReason(form), "钢筋抗拉强度fy不是300或360，人防钢筋强度无法确定");
    const Printed kept[] = {{"Text37", "773"}, {"Text39", "861"}, {"Text38", "0.17"}, {"Text40", "0.19"}};
    for (const Printed& box : kept) EXPECT_EQ(form.Text(box.name), box.printed) << box.name;
    EXPECT_EQ(form.Text("Text33"), report);
}

TEST(Stops, CivilStoreyWithoutDepthStopsAtTheRatioOfText38) {
    // Through a press, a storey of 50 mm stops earlier at its provided-steel
    // ratio; the step alone, with moments of 0, reaches the civil ratio.
    SideWallInput in;
    // Index 2 is storey 3, the one that n selects. The other storeys keep their initial values.
    in.storeys[2].L = 3200;
    in.storeys[2].d = 50;
    in.n = 3;
    in.qe = 0;
    in.fy = 300;
    in.fc = 14.3;
    SupportMoments none;
    // The step takes its numbers from the input struct, so the form serves here to record the
    // writes.
    MapForm form = DesignFormWith({}, true);
    try {
        // The last argument is ξb, given directly because no section design precedes the step.
        CivilDefenceCheck(form, in, none, 0.56);
        ADD_FAILURE() << "no stop";
    } catch (const walls::CalculationStopped& stop) {
        EXPECT_EQ(stop.Reason(), "人防层有效高度ho为0，无法计算配筋率");
    }
    // With ho = 50 - 50 = 0 and no moment both depths are 0, so both areas are written as 0 before
    // the ratio divides by ho. The outer parentheses keep the comma inside the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(form.Writes(), (Writes{"Text37", "Text39"}));
    EXPECT_EQ(form.Text("Text37"), "0");
    EXPECT_EQ(form.Text("Text39"), "0");
}

// ---------------------------------------------------------------------------
// Civil-air-defence check

struct CivilRow {
    const char* name;
    Edits edits;
    std::vector<Printed> values;
    const char* boxes[4];  // Text37, Text39, Text38, Text40
};

TEST(CivilDefence, WorkedExamples) {
    // A number that is not exactly 1, 2 or 3 selects no storey. The check still completes and
    // writes zeros instead of stopping.
    const std::vector<Printed> noStorey = {{"Ln", "0"}, {"dn", "0"}, {"Mr", "0"},   {"Mr1", "0"}, {"Mr2", "0"},
                                           {"x1", "0"}, {"x2", "0"}, {"Asr1", "0"}, {"Asr2", "0"}};
    // Storey 3 traced: fcr = 1.5·14.3 = 21.45, fyr = 1.35·300 = 405 and Mr = 30·3.2²/12 = 25.6.
    // The top takes 135.691885/1.2 + 25.6 = 138.6766, so x1 = 450 - √(202500 -
    // 2·138.6766·10⁶/21450) = 14.6039 and Asr1 = 21450·14.6039/405 = 773.46.
    const std::vector<Printed> storey3 = {
        {"qe", "30"},        {"fcr", "21.45"},    {"kr", "1.35"},       {"fyr", "405"},        {"n", "3"},
        {"Ln", "3200"},      {"dn", "500"},       {"Mr", "25.6"},       {"Mr1", "138.676571"}, {"Mr2", "154.034515"},
        {"x1", "14.603877"}, {"x2", "16.251446"}, {"Asr1", "773.4646"}, {"Asr2", "860.7247"}};
    // One case to a row.
    // clang-format off
    const std::vector<CivilRow> rows = {
        {"n = 3", {}, storey3, {"773", "861", "0.17", "0.19"}},
        {"n = 2",
         {{"Text35", "2"}},
         {{"Ln", "3500"}, {"dn", "450"}, {"Mr", "30.625"}, {"Mr1", "97.880096"}, {"Mr2", "143.701571"},
          {"x1", "11.575425"}, {"x2", "17.114571"}, {"Asr1", "613.0688"}, {"Asr2", "906.4384"}},
         {"613", "906", "0.15", "0.23"}},
        {"n = 1",
         {{"Text35", "1"}},
         {{"Ln", "3500"}, {"dn", "350"}, {"Mr", "45.9375"}, {"Mr1", "0"}, {"Mr2", "113.192596"},
          {"x1", "0"}, {"x2", "18.138489"}, {"Asr1", "0"}, {"Asr2", "960.6681"}},
         {"0", "961", "0.00", "0.32"}},
        {"fy 360",
         {{"Text15", "360"}},
         {{"kr", "1.2"}, {"fyr", "432"}, {"Asr1", "725.1231"}, {"Asr2", "806.9294"}},
         {"725", "807", "0.16", "0.18"}},
        {"n = 4", {{"Text35", "4"}}, noStorey, {"0", "0", "0.00", "0.00"}},
        {"n = 2.5", {{"Text35", "2.5"}}, noStorey, {"0", "0", "0.00", "0.00"}},
        {"n empty", {{"Text35", ""}}, noStorey, {"0", "0", "0.00", "0.00"}},
        {"n = 3abc", {{"Text35", "3abc"}}, storey3, {"773", "861", "0.17", "0.19"}},
        {"qe = 0",
         {{"Text36", "0"}},
         {{"Mr", "0"}, {"Mr1", "113.076571"}, {"Mr2", "128.434515"}, {"x1", "11.871332"}, {"x2", "13.508587"}},
         {"629", "715", "0.14", "0.16"}},
        {"H1 = 8000",
         {{"Text11", "8000"}},
         {{"Mr1", "126.575680"}, {"Mr2", "124.936160"}},
         {"705", "696", "0.16", "0.15"}},
    };
    // clang-format on
    const char* boxNames[4] = {"Text37", "Text39", "Text38", "Text40"};
    // Storey 1 differs from the others: its top carries no moment, and its load moment divides by
    // 8 instead of 12, so Mr = 30·3.5²/8 = 45.9375 and Mr2 = 67.2551 + 45.9375 = 113.1926. In
    // storeys 2 and 3 the top takes the moment of the support above and the bottom that of the
    // support below.
    for (const CivilRow& row : rows) {
        SCOPED_TRACE(row.name);
        MapForm form = DesignFormWith(row.edits, true);
        const SideWallResults r = RunSideWallCheck(form);
        ASSERT_TRUE(r.civil.has_value());
        ExpectValues(r, row.values);
        for (int b = 0; b < 4; ++b) EXPECT_EQ(form.Text(boxNames[b]), row.boxes[b]) << boxNames[b];
    }
}

TEST(CivilDefence, StoreyTextIsKeptAsTypedAndX2InSinglePrecision) {
    MapForm form = DesignFormWith({{"Text35", "3abc"}}, true);
    const SideWallResults r = RunSideWallCheck(form);
    EXPECT_EQ(r.input.nText, "3abc");
    // The storey is read from the leading digits of its text. The grade is stricter: "30C" stops
    // the press.
    EXPECT_EQ(r.input.n, 3);
    // Asr2 is formed from the single-precision x2.
    const CivilDefenceResult& c = *r.civil;
    // The equality is exact, so it holds only if the steel is formed from the rounded x2 and in
    // this order of operations.
    EXPECT_EQ(c.Asr2, c.fcr * 1000 * static_cast<double>(c.x2) / c.fyr);
}

TEST(CivilDefence, SteelIsComparedWithTheBarsAtTheStoreysSupports) {
    // Provided areas of storeys 1, 2, 3; an area equal to the provided one is
    // within it.
    std::array<StoreyCrackCheck, 3> storeys;
    // The three areas differ, so a comparison with the bars of the wrong storey changes the
    // outcome. With 2500 at both ends of storey 3, the bottom is within 3000 but the top exceeds
    // the 2000 at support B.
    storeys[0].As = 1000;
    storeys[1].As = 2000;
    storeys[2].As = 3000;
    struct {
        double n, Asr1, Asr2;
        bool exceeds;
    } rows[] = {
        // One case to a row.
        // clang-format off
        {3, 2000, 3000, false},    // at the top As2, at the bottom As3: both equal
        {3, 2000.001, 0, true},    // the top above As2
        {3, 0, 3000.001, true},    // the bottom above As3
        {3, 2500, 2500, true},     // 2500 > As2 although below As3
        {2, 1000, 2000, false},    // storey 2: As1 and As2
        {2, 1000.001, 0, true},
        {2, 0, 2000.001, true},
        {1, 1e9, 1000, false},     // storey 1: Asr2 against As1 only (its top is the pinned roof)
        {1, 0, 1000.001, true},
        {4, 1e9, 1e9, false},      // no storey of that number: nothing to compare
        {0, 1e9, 1e9, false},
        // clang-format on
    };
    for (const auto& row : rows) {
        // The comparison is tried on hand-set values without a press, so both sides of each limit
        // can be reached exactly.
        CivilDefenceResult cd;
        cd.n = row.n;
        cd.Asr1 = row.Asr1;
        cd.Asr2 = row.Asr2;
        EXPECT_EQ(CivilSteelExceedsProvided(cd, storeys), row.exceeds)
            << "n " << row.n << " Asr1 " << row.Asr1 << " Asr2 " << row.Asr2;
    }
}

TEST(CivilDefence, SteelStrengthAdjustment) {
    EXPECT_EQ(SteelStrengthAdjustment(300), 1.35);
    EXPECT_EQ(SteelStrengthAdjustment(360), 1.2);
    // Only the two strengths themselves have a factor; even 300.0000001 has none. This empty
    // result is what a press turns into its stop for fy 335.
    for (double fy : {335.0, 0.0, 300.0000001, 400.0}) EXPECT_FALSE(SteelStrengthAdjustment(fy).has_value()) << fy;
}

// ---------------------------------------------------------------------------
// Garbage in every input box

const char* const InputBoxes[] = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
                                  "Text9",  "Text10", "Text11", "Text13", "Text14", "Text15", "Text16", "Text17",
                                  "Text20", "Text21", "Text24", "Text25", "Text35", "Text36"};

// The plain numbers at the end aim at divisors that can become zero. A thickness of 50 makes ho =
// 0, and an fy of -700 at C30 makes 1 + fy/700 zero in the formula for ξb.
constexpr auto Extremes = walls::testing::JoinTexts(
    walls::testing::kNoNumberTexts, std::array{"Infinity"}, walls::testing::kDoubleRangeTexts,
    std::array{"0.000000000000000000001", "99999999999999999999999999999",
               "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
               "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
               "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890"
               "1234567890123456789012345678901234567890",
               "1,000", "3."},
    walls::testing::kPartNumberTexts,
    std::array{"3abc", "30", "300", "360", "50", "-50", "-700", "-720", "-640", "1", "2", "3", "12.3"});

// Texts a formatter writes. GeneralNumberText: an optional "-", digits without
// a leading zero, an optional fraction without trailing zeros, an optional
// exponent "E+dd" / "E-ddd".
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks through the text once with a single index. Each step tests the index against the length
// before it reads a character, so a text that ends early is rejected rather than read past its
// end.
bool IsGeneralForm(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    const std::size_t whole = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    // At least one digit is needed, which turns away "nan" and "inf". A leading zero is allowed
    // only when it stands alone, so "0.5" passes and "01" does not.
    if (i == whole || (t[whole] == '0' && i - whole > 1)) return false;
    if (i < t.size() && t[i] == '.') {
        // The index steps over the point first, so the fraction starts at its first digit. An
        // empty fraction, as in "1.", is then recognised because the index has not moved on.
        const std::size_t fraction = ++i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        if (i == fraction || t[i - 1] == '0') return false;
    }
    if (i < t.size() && t[i] == 'E') {
        // The sign of the exponent is required: "1E5" is refused, and the two or three digits
        // demanded below also refuse "1E+5".
        if (++i >= t.size() || (t[i] != '+' && t[i] != '-')) return false;
        const std::size_t exponent = ++i;
        while (i < t.size() && IsDigit(t[i])) ++i;
        if (i - exponent < 2 || i - exponent > 3) return false;
    }
    // Whatever is left over makes the text invalid. This is how "1,000" fails: the digits end at
    // the comma, and no later step accepts one.
    return i == t.size();
}

// FixedDecimals: an optional "-", groups of three digits joined by ",", and
// exactly the given count of decimals.
bool IsFixedForm(std::string_view t, int decimals) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    const std::size_t whole = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    // The first group has one to three digits, so an ungrouped "1282.82" is refused here.
    if (i == whole || i - whole > 3) return false;
    while (i < t.size() && t[i] == ',') {
        // A comma needs three more characters behind it, and this bound is checked before they are
        // read. In "1,28.82" they exist, but the third is the point, so the next line refuses the
        // text.
        if (i + 3 >= t.size()) return false;
        if (!IsDigit(t[i + 1]) || !IsDigit(t[i + 2]) || !IsDigit(t[i + 3])) return false;
        i += 4;
    }
    // With no decimals asked for, a point is not consumed here and "773.0" fails the final length
    // check.
    if (decimals > 0) {
        if (i >= t.size() || t[i] != '.') return false;
        ++i;
        for (int d = 0; d < decimals; ++d, ++i) {
            if (i >= t.size() || !IsDigit(t[i])) return false;
        }
    }
    return i == t.size();
}

TEST(Garbage, TheFormCheckersKnowTheFormattersTexts) {
    // The checkers are tried on their own first. If they accepted too much, the garbage presses
    // below would pass without proving anything.
    for (const char* t :
         {"9700", "0.5", "1282.81591666667", "1E-05", "1.5E+15", "-1300", "0", "1.79769313486232E+308"}) {
        EXPECT_TRUE(IsGeneralForm(t)) << t;
    }
    for (const char* t : {"", "nan", "inf", "-inf", "1.50", "01", "1,000", "1.", "1E5", "1E+5", " 1"}) {
        EXPECT_FALSE(IsGeneralForm(t)) << t;
    }
    for (const char* t : {"0.20", "1,282.82", "-12.35", "123,456,789.00"}) EXPECT_TRUE(IsFixedForm(t, 2)) << t;
    for (const char* t : {"1282.82", "0.2", "1,28.82", "nan", "inf", "", "0.200"}) EXPECT_FALSE(IsFixedForm(t, 2)) << t;
    for (const char* t : {"0", "773", "1,283", "-1,000,000"}) EXPECT_TRUE(IsFixedForm(t, 0)) << t;
    for (const char* t : {"1283", "773.0", "1,28", "-", "inf"}) EXPECT_FALSE(IsFixedForm(t, 0)) << t;
}

// The boxes a complete press writes, in order.
Writes FullOrder(bool note, bool civil) {
    // This order must change together with that of the press, since each garbage press is compared
    // with a prefix of it.
    Writes order = {"Text12"};
    if (note) order.push_back("Label26");
    order.insert(order.end(), CrackCheckBoxes.begin(), CrackCheckBoxes.end());
    if (civil) order.insert(order.end(), CivilBoxes.begin(), CivilBoxes.end());
    order.push_back("Text33");
    return order;
}

// One press on garbage: it completes or stops, writes a prefix of the full
// order, and every box it wrote holds what a formatter writes.
void PressAndCheck(MapForm form, const std::string& trace) {
    SCOPED_TRACE(trace);
    // The expected note is worked out from the typed grade. A text that is no number, or a number
    // without a grade, gives no note, so Label26 must then not be written.
    const std::optional<double> C = walls::StrictNumber(form.Text("Text14"));
    const std::optional<ConcreteGrade> grade = C ? LookUpConcreteGrade(*C) : std::nullopt;
    const char* const note = grade ? grade->note : nullptr;
    const bool civil = form.IsSelected("Option1");
    bool completed = false;
    try {
        RunSideWallCheck(form);
        completed = true;
    } catch (const walls::CalculationStopped& stop) {
        // A press may end in two ways: complete, or with a stop that names its reason. Another
        // standard exception is reported as a failure below.
        EXPECT_FALSE(stop.Reason().empty());
    } catch (const std::exception& e) {
        ADD_FAILURE() << "a press threw " << e.what();
        return;
    }
    const Writes full = FullOrder(note != nullptr, civil);
    const Writes& writes = form.Writes();
    // This check is fatal because the comparison after it reads as many entries from the full
    // order as there are writes, and would run past its end if there were more.
    ASSERT_LE(writes.size(), full.size());
    EXPECT_TRUE(std::equal(writes.begin(), writes.end(), full.begin()));
    // The report is the last box, so a complete press and a complete list must go together. A stop
    // after the report, or a completed press with a box left out, fails here.
    EXPECT_EQ(completed, writes.size() == full.size());

    for (const std::string& box : writes) {
        const std::string text = form.Text(box);
        // The report is exempt at this point because it quotes typed texts, which may themselves
        // contain such words. It is checked below, once the quotations are taken out.
        EXPECT_FALSE(ContainsNanOrInf(box == "Text33" ? std::string() : text)) << box << ": " << text;
        bool wellFormed = false;
        // Each box has the form of its kind: H2 and the provided areas are general numbers, the
        // civil-air-defence areas whole numbers with grouping. The ratios and crack widths fall to
        // the last branch, with two decimals.
        if (box == "Text12" || box == "Text18" || box == "Text22" || box == "Text26") {
            wellFormed = IsGeneralForm(text);
        } else if (box == "Text37" || box == "Text39") {
            wellFormed = IsFixedForm(text, 0);
        } else if (box == "Text29" || box == "Text30" || box == "Text32") {
            wellFormed = text == VerdictPass || text == VerdictFail;
        } else if (box == "Label26") {
            wellFormed = note != nullptr && text == note;
        } else if (box == "Text33") {
            wellFormed = true;
        } else {
            wellFormed = IsFixedForm(text, 2);
        }
        EXPECT_TRUE(wellFormed) << box << ": " << text.substr(0, 200);
        // A small negative value can round to zero, and then "-0.00" must show as "0.00". A text
        // that starts with a minus sign therefore has to contain a digit other than 0.
        if (box != "Text33" && box != "Label26" && text.size() > 1 && text.front() == '-') {
            // A displayed zero has no minus sign.
            EXPECT_NE(text.find_first_of("123456789"), std::string::npos) << box << ": " << text;
        }
    }
    if (completed) {
        // The report quotes some boxes as typed; apart from those texts it
        // holds no non-finite number.
        std::string report = form.Text("Text33");
        for (const char* quoted : {"Text14", "Text16", "Text17", "Text20", "Text21", "Text24", "Text25", "Text35"}) {
            const std::string typed = form.Text(quoted);
            // An empty text would be found at each position of the report, and a marker would be
            // inserted there again and again.
            if (typed.empty()) continue;
            for (std::size_t at = report.find(typed); at != std::string::npos; at = report.find(typed, at + 1)) {
                // A marker replaces the quotation instead of leaving a gap, so that the characters
                // on both sides cannot join into a new word such as "inf". The search goes on
                // behind the marker.
                report.replace(at, typed.size(), "\x01");
            }
        }
        EXPECT_FALSE(ContainsNanOrInf(report));
    }
}

TEST(Garbage, HandPickedExtremesInEveryInputBox) {
    for (bool civil : {false, true}) {
        for (const char* box : InputBoxes) {
            for (const char* text : Extremes) {
                MapForm form = DesignFormWith({{box, text}}, civil);
                // The trace names the box and its text, since the form itself is moved into the
                // check.
                PressAndCheck(std::move(form), std::string(box) + " = \"" + text + "\"" + (civil ? " civil" : ""));
                // The test ends at the first failing text, so the output shows one case and not a
                // long series with the same cause.
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

// Mostly numbers of engineering size, so that many presses get far.
constexpr walls::testing::TextMix PressMix{.maxExponent = 330, .plainLow = -20000, .plainHigh = 20000};

std::string RandomText(std::mt19937& random) { return walls::testing::RandomText(random, Extremes, PressMix); }

TEST(Garbage, SeededRandomPresses) {
    // The seed is constant, so a failure can be repeated. The generator's numbers are set by the
    // C++ standard, but the distributions may turn them into different presses under another
    // standard library.
    std::mt19937 random(20240611);
    std::bernoulli_distribution retype(0.2), civil(0.5), validGrade(0.7), usualSteel(0.5);
    const char* const grades[] = {"20", "25", "30", " 35 ", "40", "45.0", "50", "55", "60"};
    for (int press = 0; press < 4000; ++press) {
        Edits edits = walls::testing::RetypeSome(random, InputBoxes, retype, [&] { return RandomText(random); });
        // A random text is seldom a valid grade, and a press without one stops right after Text12.
        // In about seven of ten presses a valid grade is appended last, so it overrides a random
        // one and lets the press go further.
        if (validGrade(random)) {
            // Both bounds are inclusive, so 0 to 8 covers the nine grades; the upper bound must
            // follow the length of the list.
            edits.emplace_back("Text14", grades[std::uniform_int_distribution<int>(0, 8)(random)]);
        }
        // The civil-air-defence part needs an fy of 300 or 360, so half of the presses are given
        // one of them. The draw from civil is a plain coin toss here and independent of the one
        // that selects the option below.
        if (usualSteel(random)) edits.emplace_back("Text15", civil(random) ? "300" : "360");
        const std::string trace = walls::testing::EditsTrace("press " + std::to_string(press) + ":", edits, 60);
        // The trace is built before this call and holds the edits, but the option is drawn here;
        // PressAndCheck reads it back from the form.
        PressAndCheck(DesignFormWith(edits, civil(random)), trace);
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace side_wall
