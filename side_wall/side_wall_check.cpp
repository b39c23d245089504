/*
 * Checks a three-storey basement side wall in one pass from form boxes to report: lateral loads,
 * fixed-end moments, moment distribution, section design, crack widths and, for a shelter, the
 * civil-defence load. CalculateSideWall drives the stages and gathers their results in one
 * SideWallResults; RunSideWallCheck adds the report and the status notice. Index k means the same
 * thing throughout: 0, 1, 2 are storeys 1, 2, 3 and their lower supports C, B, A. Stages depend on
 * earlier ones, so the call order matters, above all the provided steel areas before the crack
 * check. Boxes are written along the way, so a stop leaves the earlier ones filled.
 */
#include "side_wall/side_wall_check.h"

#include <cmath>
#include <string>
#include <string_view>

#include "common/calculation_stopped.h"
#include "common/number_text.h"
#include "common/strip_width.h"
#include "side_wall/side_wall_report.h"

namespace side_wall {

namespace {

using walls::CheckedDivide;
using walls::CheckedFinite;
using walls::CheckedSingle;
using walls::CheckedSqrt;
using walls::FixedDecimals;
using walls::GeneralNumberText;
using walls::ReadFinite;
namespace strip = walls::strip;

// Read here by ξb alone; the crack width divides by its own literal 200000, so a changed modulus
// has to be entered in both places.
constexpr double Es = 200000;   // steel modulus, N/mm²
// Stays 1.0 for every grade in the table, and enters both the depth x and the steel area.
constexpr double alpha1 = 1.0;  // α1, the factor on fc of the rectangular stress block

// The grade table: nine grades, found by the exact grade number.
struct GradeRow {
    // Compared with ==, which works because the grades are whole numbers that a double holds
    // exactly.
    double C;
    // Filled in the order fc, ftk, note; a null note means the grade has no minimum-ratio text, so
    // test it before use.
    ConcreteGrade grade;
};
constexpr const char* MinimumRatio025 = "受弯构件最小配筋率为0.25%";
constexpr const char* MinimumRatio03 = "受弯构件最小配筋率为0.3%";
// One grade to a row.
// clang-format off
constexpr GradeRow ConcreteGradeTable[] = {
    {20, {9.6, 1.54, nullptr}},
    {25, {11.9, 1.78, nullptr}},
    {30, {14.3, 2.01, MinimumRatio025}},
    {35, {16.7, 2.20, MinimumRatio025}},
    {40, {19.1, 2.39, MinimumRatio03}},
    {45, {21.1, 2.51, MinimumRatio03}},
    {50, {23.1, 2.64, MinimumRatio03}},
    {55, {25.3, 2.74, MinimumRatio03}},
    {60, {27.5, 2.85, MinimumRatio03}},
};
// clang-format on

// Per-storey (and per-support) texts of the stops and boxes.
struct StoreyNames {
    // The box names follow no arithmetic pattern over the storeys (the widths go to Text28,
    // Text34, Text31), so look them up here rather than computing them from k.
    const char* diameterBox;
    const char* spacingBox;
    const char* areaBox;
    const char* ratioBox;
    const char* widthBox;
    const char* verdictBox;
    const char* diameterOverflow;
    const char* spacingOverflow;
    const char* zeroSpacing;
    const char* areaOverflow;
    const char* zeroDepth;
    const char* ratioOverflow;
    // Names the wall thickness although the divisor is Ate, because Ate = 0.5·b·d becomes 0 when d
    // does.
    const char* zeroAte;
    const char* ateOverflow;
    const char* zeroArea;
    const char* stressOverflow;
    const char* zeroStress;
    const char* psiOverflow;
    const char* widthOverflow;
    // From here on the texts belong to the section design and name the support C, B or A instead
    // of the storey.
    const char* zeroFc;
    const char* depthOverflow;
    // For a negative value under the root of the depth formula: no compression zone in this
    // section can balance the moment.
    const char* momentTooLarge;
    const char* zeroFy;
    const char* steelOverflow;
};

// Shares its index with the input storeys, the support designs and the crack checks. Designated
// initialisers must keep the order in which the members are declared.
constexpr StoreyNames Storeys[3] = {
    {
        .diameterBox = "Text16",
        .spacingBox = "Text17",
        .areaBox = "Text18",
        .ratioBox = "Text19",
        .widthBox = "Text28",
        .verdictBox = "Text29",
        .diameterOverflow = "负一层钢筋直径超出数值范围",
        .spacingOverflow = "负一层钢筋间距超出数值范围",
        .zeroSpacing = "负一层钢筋间距为0，无法计算钢筋面积",
        .areaOverflow = "负一层钢筋面积超出数值范围",
        .zeroDepth = "负一层有效高度ho为0，无法计算配筋率",
        .ratioOverflow = "负一层配筋率超出数值范围",
        .zeroAte = "负一层侧壁厚度为0，无法计算有效配筋率ρte",
        .ateOverflow = "负一层有效受拉面积Ate超出数值范围",
        .zeroArea = "负一层钢筋面积为0，无法计算钢筋应力",
        .stressOverflow = "负一层钢筋应力超出数值范围",
        .zeroStress = "负一层钢筋应力为0，无法计算ψ",
        .psiOverflow = "负一层钢筋应变不均匀系数ψ超出数值范围",
        .widthOverflow = "负一层裂缝宽度超出数值范围",
        .zeroFc = "混凝土强度fc为0，C点受压区高度无法计算",
        .depthOverflow = "C点受压区高度超出数值范围",
        .momentTooLarge = "C点截面弯矩过大，受压区高度无法计算",
        .zeroFy = "钢筋抗拉强度fy为0，C点受拉钢筋面积无法计算",
        .steelOverflow = "C点受拉钢筋面积超出数值范围",
    },
    {
        .diameterBox = "Text20",
        .spacingBox = "Text21",
        .areaBox = "Text22",
        .ratioBox = "Text23",
        .widthBox = "Text34",
        .verdictBox = "Text30",
        .diameterOverflow = "负二层钢筋直径超出数值范围",
        .spacingOverflow = "负二层钢筋间距超出数值范围",
        .zeroSpacing = "负二层钢筋间距为0，无法计算钢筋面积",
        .areaOverflow = "负二层钢筋面积超出数值范围",
        .zeroDepth = "负二层有效高度ho为0，无法计算配筋率",
        .ratioOverflow = "负二层配筋率超出数值范围",
        .zeroAte = "负二层侧壁厚度为0，无法计算有效配筋率ρte",
        .ateOverflow = "负二层有效受拉面积Ate超出数值范围",
        .zeroArea = "负二层钢筋面积为0，无法计算钢筋应力",
        .stressOverflow = "负二层钢筋应力超出数值范围",
        .zeroStress = "负二层钢筋应力为0，无法计算ψ",
        .psiOverflow = "负二层钢筋应变不均匀系数ψ超出数值范围",
        .widthOverflow = "负二层裂缝宽度超出数值范围",
        .zeroFc = "混凝土强度fc为0，B点受压区高度无法计算",
        .depthOverflow = "B点受压区高度超出数值范围",
        .momentTooLarge = "B点截面弯矩过大，受压区高度无法计算",
        .zeroFy = "钢筋抗拉强度fy为0，B点受拉钢筋面积无法计算",
        .steelOverflow = "B点受拉钢筋面积超出数值范围",
    },
    {
        .diameterBox = "Text24",
        .spacingBox = "Text25",
        .areaBox = "Text26",
        .ratioBox = "Text27",
        .widthBox = "Text31",
        .verdictBox = "Text32",
        .diameterOverflow = "负三层钢筋直径超出数值范围",
        .spacingOverflow = "负三层钢筋间距超出数值范围",
        .zeroSpacing = "负三层钢筋间距为0，无法计算钢筋面积",
        .areaOverflow = "负三层钢筋面积超出数值范围",
        .zeroDepth = "负三层有效高度ho为0，无法计算配筋率",
        .ratioOverflow = "负三层配筋率超出数值范围",
        .zeroAte = "负三层侧壁厚度为0，无法计算有效配筋率ρte",
        .ateOverflow = "负三层有效受拉面积Ate超出数值范围",
        .zeroArea = "负三层钢筋面积为0，无法计算钢筋应力",
        .stressOverflow = "负三层钢筋应力超出数值范围",
        .zeroStress = "负三层钢筋应力为0，无法计算ψ",
        .psiOverflow = "负三层钢筋应变不均匀系数ψ超出数值范围",
        .widthOverflow = "负三层裂缝宽度超出数值范围",
        .zeroFc = "混凝土强度fc为0，A点受压区高度无法计算",
        .depthOverflow = "A点受压区高度超出数值范围",
        .momentTooLarge = "A点截面弯矩过大，受压区高度无法计算",
        .zeroFy = "钢筋抗拉强度fy为0，A点受拉钢筋面积无法计算",
        .steelOverflow = "A点受拉钢筋面积超出数值范围",
    },
};

// The support moment M of storey k's lower support: Mc, Mb, Ma.
double SupportMoment(const SupportMoments& s, int k) { return k == 0 ? s.Mc : (k == 1 ? s.Mb : s.Ma); }

}  // namespace

// An exact match only, with no rounding to a neighbour: 30 finds its row, 32 gives nullopt and the
// caller stops the calculation.
std::optional<ConcreteGrade> LookUpConcreteGrade(double C) {
    for (const GradeRow& row : ConcreteGradeTable) {
        if (C == row.C) return row.grade;
    }
    return std::nullopt;
}

// A water table exactly at a floor counts to the storey below it. With Lo = 1000 and L1 = L2 =
// 3000, H1 = 3999 gives Level1, 4000 gives Level2 and 7000 gives Level3.
WaterTableCase ChooseWaterTableCase(const SideWallInput& in) {
    const double Lo = in.Lo, L1 = in.storeys[0].L, L2 = in.storeys[1].L, H1 = in.H1;
    if (H1 < Lo + L1) return WaterTableCase::Level1;
    if (H1 >= (Lo + L1) + L2) return WaterTableCase::Level3;
    return WaterTableCase::Level2;
}

// Pressures at the levels D, C, B, A from top to bottom, without load factor; the factor 1.2 comes
// in with the fixed-end moments. H1 and H2 must already be settled by the caller.
LateralLoads ComputeLateralLoads(const SideWallInput& in, WaterTableCase waterCase) {
    const double gamma = in.gamma, gammaPrime = in.gammaPrime, Ko = in.Ko, Lo = in.Lo;
    const double L1 = in.storeys[0].L, L2 = in.storeys[1].L, L3 = in.storeys[2].L;
    const double H1 = in.H1, H2 = in.H2, p = in.p;
    constexpr const char* overflow = "侧压力超出数值范围";

    LateralLoads q;
    q.q1 = CheckedFinite(Ko * p, overflow);
    // The factor 0.001 turns millimetres into metres: Ko = 0.5, γ = 18 and H1 = 4000 give 36
    // kN/m².
    q.q2 = CheckedFinite(0.001 * Ko * gamma * H1, overflow);
    q.q3 = CheckedFinite(0.001 * Ko * gammaPrime * H2, overflow);
    // Water pressure with a unit weight of 10 kN/m³; Ko does not apply, since water presses
    // equally in all directions.
    q.q4 = CheckedFinite(0.001 * 10 * H2, overflow);
    // The soil over the roof is taken with γ in all three cases.
    q.qD = CheckedFinite(q.q1 + 0.001 * Ko * gamma * Lo, overflow);
    switch (waterCase) {
        case WaterTableCase::Level1:
            // C lies under water here: the full q2 down to the water table, then buoyant soil plus
            // water over the remaining depth Lo + L1 − H1.
            q.qC = CheckedFinite(q.q1 + q.q2 + 0.001 * (Ko * gammaPrime + 10) * (L1 + Lo - H1), overflow);
            q.qB = CheckedFinite(q.q1 + q.q2 + 0.001 * (Ko * gammaPrime + 10) * (L2 + L1 + Lo - H1), overflow);
            break;
        case WaterTableCase::Level2:
            q.qC = CheckedFinite(q.q1 + 0.001 * Ko * gamma * (Lo + L1), overflow);
            // H2 − L3 is the height of water above B, the same as Lo + L1 + L2 − H1, because H2 is
            // measured from the base.
            q.qB = CheckedFinite(q.q1 + q.q2 + 0.001 * (Ko * gammaPrime + 10) * (H2 - L3), overflow);
            break;
        case WaterTableCase::Level3:
            q.qC = CheckedFinite(q.q1 + 0.001 * Ko * gamma * (Lo + L1), overflow);
            q.qB = CheckedFinite(q.q1 + 0.001 * Ko * gamma * (Lo + L1 + L2) + 0.001 * (Ko * gammaPrime + 10) * H2,
                                 overflow);
            break;
    }
    // The base carries surcharge, soil above and below the water table, and water, so one sum
    // serves all cases.
    q.qA = CheckedFinite(q.q1 + q.q2 + q.q3 + q.q4, overflow);
    return q;
}

// Storey 1 is pinned at D and fixed at C; storeys 2 and 3 are fixed at both ends. The loads are
// trapezoids, the spans go from mm to m before squaring, and 1.2 makes the results design moments.
FixedEndMoments ComputeFixedEndMoments(const LateralLoads& q, const SideWallInput& in) {
    const double L1 = in.storeys[0].L, L2 = in.storeys[1].L, L3 = in.storeys[2].L;
    const double l1Squared = (0.001 * L1) * (0.001 * L1);
    const double l2Squared = (0.001 * L2) * (0.001 * L2);
    const double l3Squared = (0.001 * L3) * (0.001 * L3);
    constexpr const char* overflow = "固端弯矩超出数值范围";

    FixedEndMoments m;
    // An even load checks the coefficients: with qD = qC = q, (7 + 8)/120 is 1/8, the moment of a
    // propped span.
    m.MC = CheckedFinite(1.2 * (7 * q.qD + 8 * q.qC) * l1Squared / 120, overflow);
    // The trapezoid is split into a rectangle qC (1/12) and a triangle growing to qB (1/20 at its
    // heavy end).
    m.MB = CheckedFinite(1.2 * ((q.qB - q.qC) * l2Squared / 20 + q.qC * l2Squared / 12), overflow);
    m.MA = CheckedFinite(1.2 * ((q.qA - q.qB) * l3Squared / 20 + q.qB * l3Squared / 12), overflow);
    return m;
}

// Shares the joint moments at C and B in proportion to the line stiffness d³/(12·L) of the two
// walls that meet there. Equal walls get 0.5 each.
DistributionFactors ComputeDistributionFactors(const SideWallInput& in) {
    const double d1 = in.storeys[0].d, d2 = in.storeys[1].d, d3 = in.storeys[2].d;
    const double L1 = in.storeys[0].L, L2 = in.storeys[1].L, L3 = in.storeys[2].L;

    DistributionFactors f;
    // The scale 0.001 cancels in the factors and only sets the size of the stiffness: d = 300 and
    // L = 3000 give 0.75.
    f.i1 = CheckedDivide(0.001 * std::pow(d1, 3), 12 * L1, "层高L1为0，无法计算线刚度", "线刚度i1超出数值范围");
    f.i2 = CheckedDivide(0.001 * std::pow(d2, 3), 12 * L2, "层高L2为0，无法计算线刚度", "线刚度i2超出数值范围");
    f.i3 = CheckedDivide(0.001 * std::pow(d3, 3), 12 * L3, "层高L3为0，无法计算线刚度", "线刚度i3超出数值范围");

    constexpr const char* jointC = "C点两侧线刚度之和为0，无法计算分配系数";
    constexpr const char* jointB = "B点两侧线刚度之和为0，无法计算分配系数";
    constexpr const char* overflowC = "C点分配系数超出数值范围";
    constexpr const char* overflowB = "B点分配系数超出数值范围";
    const double sumC = CheckedFinite(f.i1 + f.i2, overflowC);
    const double sumB = CheckedFinite(f.i2 + f.i3, overflowB);
    // The sum is 0 when both walls at the joint have thickness 0, and the division then stops with
    // the text for that joint.
    f.muCD = CheckedDivide(f.i1, sumC, jointC, overflowC);
    f.muCB = CheckedDivide(f.i2, sumC, jointC, overflowC);
    f.muBC = CheckedDivide(f.i2, sumB, jointB, overflowB);
    // Narrowed to single precision, unlike the other three, so muBC + muBA may differ from 1 in
    // the last digits.
    f.muBA = CheckedSingle(CheckedDivide(f.i3, sumB, jointB, overflowB), overflowB);
    return f;
}

// Seven fixed rows instead of a loop to convergence. Columns are the member ends CD, CB, BC, BA,
// AB. Each distribution multiplies by the factor at the joint, and each carry-over sends half to
// the far end. CD and BA receive nothing, because D is pinned and A is never released; AB only
// receives. With both muCB and muBC at 0.5 and dB = 64, the amounts passed between B and C run 32,
// 16, 8, 4, 2, 1.
MomentDistributionTable RunMomentDistribution(const FixedEndMoments& m, const DistributionFactors& f) {
    const double MC = m.MC, MB = m.MB, MA = m.MA;
    const double muCD = f.muCD, muCB = f.muCB, muBC = f.muBC;
    const double muBA = f.muBA;  // the single-precision factor, widened
    constexpr const char* overflow = "弯矩分配结果超出数值范围";

    MomentDistributionTable t;
    // The out-of-balance moment at each joint: the difference between the fixed-end moments of the
    // spans below and above it.
    t.deltaC = CheckedFinite(MB - MC, overflow);
    t.deltaB = CheckedFinite(MA - MB, overflow);
    const double dC = t.deltaC, dB = t.deltaB;
    auto& r = t.term;

    // 1: fixed-end moments
    r[0] = {MC, MB, MB, MA, MA};
    // 2: first distribution
    r[1] = {muCD * dC, muCB * dC, muBC * dB, muBA * dB, 0};
    // 3: first carry-over
    r[2] = {0, muBC * dB / 2, muCB * dC / 2, 0, muBA * dB / 2};
    // 4: second distribution
    r[3] = {muCD * muBC * dB / 2, muCB * muBC * dB / 2, muBC * muCB * dC / 2, muBA * muCB * dC / 2, 0};
    // 5: second carry-over
    r[4] = {0, muBC * muCB * dC / 4, muCB * muBC * dB / 4, 0, muBA * muCB * dC / 4};
    // 6: third distribution
    r[5] = {muCD * muBC * muCB * dC / 4, muCB * muBC * muCB * dC / 4, muBC * muCB * muBC * dB / 4,
            muBA * muCB * muBC * dB / 4, 0};
    // 7: third carry-over
    r[6] = {0, muBC * muCB * muBC * dB / 8, muCB * muBC * muCB * dC / 8, 0, muBA * muCB * muBC * dB / 8};

    // The rows hold their terms without the sign they take in the sum; EntrySign supplies it, so
    // formulas and signs must be changed together.
    for (int end = 0; end < 5; ++end) {
        double sum = 0;
        for (int row = 0; row < 7; ++row) {
            // Comes before the sign test, so an entry left out of the sum by a zero sign must be
            // finite too.
            CheckedFinite(r[row][end], overflow);
            if (EntrySign[row][end] != 0) sum += EntrySign[row][end] * r[row][end];
        }
        t.sum[end] = CheckedFinite(sum, overflow);
    }
    return t;
}

// Picks one member end for each support and turns the sign at A, where the table's convention runs
// the other way. The 0.8 values are redistributed design moments; crack and civil-defence checks
// start from the full ones.
SupportMoments DeriveSupportMoments(const MomentDistributionTable& t) {
    SupportMoments s;
    s.Mc = t.sum[End::CB];
    s.Mb = t.sum[End::BA];
    s.Ma = -t.sum[End::AB];
    s.McRedistributed = 0.8 * s.Mc;
    s.MbRedistributed = 0.8 * s.Mb;
    s.MaRedistributed = 0.8 * s.Ma;
    return s;
}

// Finds the compression depth and tension steel at each support for the redistributed moment. A
// section that is too deep in compression is only flagged; its steel is still computed and the run
// goes on.
FlexuralDesignResult FlexuralDesign(const SideWallInput& in, const SupportMoments& s) {
    const double fy = in.fy, C = in.C, fc = in.fc;
    constexpr const char* overflowXiB = "界限相对受压区高度ξb超出数值范围";

    FlexuralDesignResult r;
    // The ultimate concrete strain, 0.0033 at C50. There fy = 360 gives a strain term of 360/660 =
    // 0.545 and ξb = 0.8/1.545 = 0.518.
    const double strain = 0.0033 - (C - 50) * 1e-5;
    const double strainTerm = CheckedDivide(fy, Es * strain, "混凝土极限压应变为0，无法计算ξb", overflowXiB);
    r.xiB = CheckedDivide(0.8, 1 + strainTerm, "ξb的分母为0，无法计算ξb", overflowXiB);

    const double redistributed[3] = {s.McRedistributed, s.MbRedistributed, s.MaRedistributed};
    for (int k = 0; k < 3; ++k) {
        const StoreyNames& names = Storeys[k];
        // The full moment; the 0.8 is applied in the depth formula below, so passing a
        // redistributed value here would reduce it twice.
        const double M = SupportMoment(s, k);
        SupportDesign& support = r.supports[k];
        const double ho = in.storeys[k].d - strip::cover;
        support.ho = ho;
        support.designMoment = redistributed[k];
        const double zoneTerm =
            CheckedDivide(2 * 0.8 * M * 1e6 / alpha1, fc, names.zeroFc, names.depthOverflow) / strip::b;
        // The smaller root of x² − 2·ho·x + term = 0, from moment balance about the tension steel.
        // With ho = 250 and a term of 4900, x = 250 − √57600 = 10.
        double x = ho - CheckedSqrt(ho * ho - zoneTerm, names.momentTooLarge);
        x = CheckedFinite(x, names.depthOverflow);
        // Support A goes on with the single-precision depth, so its over-reinforcement test and
        // steel area rest on the rounded x.
        if (k == 2) {
            r.xa = CheckedSingle(x, names.depthOverflow);
            x = r.xa;
        }
        support.x = x;
        support.xiBho = CheckedFinite(r.xiB * ho, overflowXiB);
        support.overReinforced = x > support.xiBho;
        // Force balance: the steel at fy carries the stress block α1·fc·b·x.
        support.As = CheckedDivide(alpha1 * fc * strip::b * x, fy, names.zeroFy, names.steelOverflow);
    }
    return r;
}

// Takes out the load factor 1.2 that ComputeFixedEndMoments put in: a design moment of 120 becomes
// 100.
std::array<double, 3> CharacteristicMoment(const SupportMoments& s) { return {s.Mc / 1.2, s.Mb / 1.2, s.Ma / 1.2}; }

// Fills As, which CrackWidthCheck divides by, so it has to run first. All three areas are computed
// before one is shown, so a zero spacing in storey 3 leaves every area box untouched.
void ProvidedSteelArea(walls::Form& form, const SideWallInput& in, std::array<StoreyCrackCheck, 3>& storeys) {
    for (int k = 0; k < 3; ++k) {
        const double deq = in.storeys[k].barDiameter;  // double for every storey
        const double s = in.storeys[k].barSpacing;
        storeys[k].As =
            CheckedDivide(deq * deq * 3.14159 * strip::b / 4, s, Storeys[k].zeroSpacing, Storeys[k].areaOverflow);
    }
    for (int k = 0; k < 3; ++k) form.SetText(Storeys[k].areaBox, GeneralNumberText(storeys[k].As));
    for (int k = 0; k < 3; ++k) {
        const double ho = in.storeys[k].d - strip::cover;
        // The ratio in percent: As = 1000 and ho = 250 give 0.4. The 0.1 is 100 % over a 1000 mm
        // strip, written as a literal, so it does not follow a change of strip::b.
        storeys[k].rho = CheckedDivide(0.1 * storeys[k].As, ho, Storeys[k].zeroDepth, Storeys[k].ratioOverflow);
        form.SetText(Storeys[k].ratioBox, FixedDecimals(storeys[k].rho, 2));
    }
}

// Takes the text from the width box instead of the raw number, so that verdict and displayed width
// cannot contradict each other.
const char* CrackWidthVerdict(std::string_view widthText) {
    // The width as displayed is judged: 0.20 passes, whatever digits lay behind it.
    const double shown = walls::CheckedStrictNumber(widthText, "裂缝宽度不是数字");
    return shown <= CrackWidthLimit ? VerdictPass : VerdictFail;
}

// Works stage by stage over all storeys, not storey by storey, so the stage decides which stop
// comes first. No width box is written until all three widths are known, and no verdict until all
// widths are shown.
void CrackWidthCheck(walls::Form& form, const SideWallInput& in, const SupportMoments& s,
                     std::array<StoreyCrackCheck, 3>& storeys) {
    const double ftk = in.ftk;
    for (int k = 0; k < 3; ++k) {
        storeys[k].Ate = CheckedFinite(0.5 * strip::b * in.storeys[k].d, Storeys[k].ateOverflow);
    }
    for (int k = 0; k < 3; ++k) {
        storeys[k].ratioBeforeFloor =
            CheckedDivide(storeys[k].As, storeys[k].Ate, Storeys[k].zeroAte, Storeys[k].ratioOverflow);
    }
    for (StoreyCrackCheck& c : storeys) {
        // The effective ratio is not taken below 0.01; atFloor is also true for a ratio of exactly
        // 0.01.
        c.rhoTe = c.ratioBeforeFloor < 0.01 ? 0.01 : c.ratioBeforeFloor;
        c.atFloor = c.rhoTe == 0.01;
    }
    for (int k = 0; k < 3; ++k) {
        const double M = SupportMoment(s, k);
        const double ho = in.storeys[k].d - strip::cover;
        // Steel stress from the characteristic moment, M/1.2, with a lever arm of 0.87·ho. M goes
        // from kN·m to N·mm by 1e6.
        const double perDepth =
            CheckedDivide(M * 1e6 / 1.2 / 0.87, ho, Storeys[k].zeroDepth, Storeys[k].stressOverflow);
        // A bar diameter of 0 comes to a stop here: its ratio was lifted to 0.01 above, but As
        // itself is still 0.
        storeys[k].sigmaSk = CheckedDivide(perDepth, storeys[k].As, Storeys[k].zeroArea, Storeys[k].stressOverflow);
    }
    for (int k = 0; k < 3; ++k) {
        StoreyCrackCheck& c = storeys[k];
        // With ftk = 2.01, rhoTe = 0.01 and a stress of 200, ψ = 1.1 − 130.65/200 = 0.447. The
        // unlimited value is kept beside the one used.
        c.psiFormula =
            1.1 - CheckedDivide(0.65 * ftk / c.rhoTe, c.sigmaSk, Storeys[k].zeroStress, Storeys[k].psiOverflow);
        c.psiAtLowerLimit = c.psiFormula < PsiLowerLimit;
        c.psi = c.psiAtLowerLimit ? PsiLowerLimit : c.psiFormula;
    }
    for (int k = 0; k < 3; ++k) {
        StoreyCrackCheck& c = storeys[k];
        // Storeys 1 and 2 take the diameter in double precision, storey 3 its
        // single-precision copy, and storey 3's width is stored in single precision.
        c.deq = k == 2 ? static_cast<double>(in.storeys[k].barDiameterSingle) : in.storeys[k].barDiameter;
        // Continuing with ψ = 0.44675, a stress of 200, deq = 16 and rhoTe = 0.01: the bracket is
        // 95 + 128 = 223 and the width 0.209, shown as 0.21.
        const double omegaMax =
            CheckedFinite(2.1 * c.psi * c.sigmaSk * (95 + 0.08 * c.deq / c.rhoTe) / 200000, Storeys[k].widthOverflow);
        c.omegaMax = k == 2 ? static_cast<double>(CheckedSingle(omegaMax, Storeys[k].widthOverflow)) : omegaMax;
    }
    for (int k = 0; k < 3; ++k) {
        storeys[k].widthText = FixedDecimals(storeys[k].omegaMax, 2);
        form.SetText(Storeys[k].widthBox, storeys[k].widthText);
    }
    for (int k = 0; k < 3; ++k) {
        storeys[k].verdict = CrackWidthVerdict(storeys[k].widthText);
        form.SetText(Storeys[k].verdictBox, storeys[k].verdict);
    }
}

// Known for fy of exactly 300 or 360 only: 300 becomes 405 and 360 becomes 432 in the
// civil-defence check.
std::optional<double> SteelStrengthAdjustment(double fy) {
    if (fy == 300) return 1.35;
    if (fy == 360) return 1.2;
    return std::nullopt;
}

// Designs top and bottom of the sheltered storey n for the static moments without their load
// factor plus the moment of the equivalent load qe. Material strengths are raised for this load,
// ξb is taken over from the ordinary design, and no 0.8 redistribution is applied.
CivilDefenceResult CivilDefenceCheck(walls::Form& form, const SideWallInput& in, const SupportMoments& s, double xiB) {
    const double n = in.n, qe = in.qe, fy = in.fy, fc = in.fc;
    const double Mc = s.Mc, Mb = s.Mb, Ma = s.Ma;
    constexpr const char* overflow = "人防计算结果超出数值范围";

    CivilDefenceResult r;
    r.qe = qe;
    r.n = n;
    r.fcr = 1.5 * fc;
    // An unlisted fy gives kr = 0 and so fyr = 0; the steel division further down then stops with
    // the noKr text.
    r.kr = SteelStrengthAdjustment(fy).value_or(0);
    r.fyr = r.kr * fy;

    // The number is compared exactly, so 2.5 enters none of the branches. The top of storey 3 is
    // support B and its bottom support A; for storey 2 they are C and B.
    if (n == 3) {
        r.Ln = in.storeys[2].L;
        r.dn = in.storeys[2].d;
        // Both ends fixed, hence the divisor 12: qe = 60 over 3000 mm gives 45 kN·m. The 1e-6
        // turns mm² into m².
        r.Mr = CheckedFinite(qe * (r.Ln * r.Ln) * 1e-6 / 12, overflow);
        r.Mr1 = CheckedFinite(Mb / 1.2 + r.Mr, overflow);
        r.Mr2 = CheckedFinite(Ma / 1.2 + r.Mr, overflow);
    } else if (n == 2) {
        r.Ln = in.storeys[1].L;
        r.dn = in.storeys[1].d;
        r.Mr = CheckedFinite(qe * (r.Ln * r.Ln) * 1e-6 / 12, overflow);
        r.Mr1 = CheckedFinite(Mc / 1.2 + r.Mr, overflow);
        r.Mr2 = CheckedFinite(Mb / 1.2 + r.Mr, overflow);
    } else if (n == 1) {
        // The roof is pinned: no moment at the top, and the span takes the divisor 8.
        r.Ln = in.storeys[0].L;
        r.dn = in.storeys[0].d;
        // The same load and span as a propped wall give 67.5 instead of 45.
        r.Mr = CheckedFinite(qe * (r.Ln * r.Ln) * 1e-6 / 8, overflow);
        r.Mr1 = 0;
        r.Mr2 = CheckedFinite(Mc / 1.2 + r.Mr, overflow);
    }

    const double ho = r.dn - strip::cover;
    r.xiBho = CheckedFinite(xiB * ho, overflow);
    // For n = 1 the top moment is 0, so with a positive ho x1 = ho − √(ho²) = 0 and the top steel
    // comes out as 0.
    if (n == 1 || n == 2 || n == 3) {
        const double term1 =
            CheckedDivide(2 * r.Mr1 * 1e6 / alpha1, r.fcr, "混凝土强度fcr为0，人防受压区高度无法计算", overflow) /
            strip::b;
        r.x1 = CheckedFinite(ho - CheckedSqrt(ho * ho - term1, "人防顶端组合弯矩过大，受压区高度x1无法计算"), overflow);
        const double term2 =
            CheckedDivide(2 * r.Mr2 * 1e6 / alpha1, r.fcr, "混凝土强度fcr为0，人防受压区高度无法计算", overflow) /
            strip::b;
        // x2 is held in single precision while x1 stays double; the steel area below widens it
        // again.
        r.x2 = CheckedSingle(ho - CheckedSqrt(ho * ho - term2, "人防底端组合弯矩过大，受压区高度x2无法计算"), overflow);
    }
    r.topOverReinforced = r.x1 > r.xiBho;
    r.bottomOverReinforced = r.x2 > r.xiBho;

    constexpr const char* noKr = "钢筋抗拉强度fy不是300或360，人防钢筋强度无法确定";
    r.Asr1 = CheckedDivide(alpha1 * r.fcr * strip::b * r.x1, r.fyr, noKr, overflow);
    r.Asr2 = CheckedDivide(alpha1 * r.fcr * strip::b * static_cast<double>(r.x2), r.fyr, noKr, overflow);
    // Both areas are shown before the ratios are computed, and the first ratio before the second,
    // so a later stop leaves these boxes filled.
    form.SetText("Text37", FixedDecimals(r.Asr1, 0));
    form.SetText("Text39", FixedDecimals(r.Asr2, 0));
    constexpr const char* zeroDepth = "人防层有效高度ho为0，无法计算配筋率";
    r.rho1 = CheckedDivide(r.Asr1 * 0.1, ho, zeroDepth, overflow);
    form.SetText("Text38", FixedDecimals(r.rho1, 2));
    r.rho2 = CheckedDivide(r.Asr2 * 0.1, ho, zeroDepth, overflow);
    form.SetText("Text40", FixedDecimals(r.rho2, 2));
    return r;
}

// The top of storey n is the lower support of storey n − 1 and is compared with that storey's
// bars. Storey 1 has no moment at its top, so only its bottom counts. Equal areas do not exceed.
bool CivilSteelExceedsProvided(const CivilDefenceResult& cd, const std::array<StoreyCrackCheck, 3>& storeys) {
    const double As1 = storeys[0].As, As2 = storeys[1].As, As3 = storeys[2].As;
    if (cd.n == 3) return cd.Asr1 > As2 || cd.Asr2 > As3;
    if (cd.n == 2) return cd.Asr1 > As1 || cd.Asr2 > As2;
    if (cd.n == 1) return cd.Asr2 > As1;
    return false;
}

// Lists the flagged sections from C to A, then the shelter's top and bottom, and returns an empty
// string when none is flagged. C and A together begin "C点（负一层底）、A点（负三层底）".
std::string OverReinforcedNotice(const SideWallResults& r) {
    constexpr const char* supportNames[3] = {"C点（负一层底）", "B点（负二层底）", "A点（负三层底）"};
    std::string sections;
    const auto name = [&sections](std::string_view section) {
        if (!sections.empty()) sections += "、";
        sections += section;
    };
    for (int k = 0; k < 3; ++k) {
        if (r.design.supports[k].overReinforced) name(supportNames[k]);
    }
    // Without a storey of that number no section was designed for the load.
    if (r.civil && (r.civil->n == 1 || r.civil->n == 2 || r.civil->n == 3)) {
        const std::string storey = "人防负" + GeneralNumberText(r.civil->n) + "层";
        if (r.civil->topOverReinforced) name(storey + "顶端");
        if (r.civil->bottomOverReinforced) name(storey + "底端");
    }
    if (sections.empty()) return {};
    return sections + "截面超筋：受压区高度x大于ξb×ho";
}

// Reads boxes and computes in a fixed order, which decides which faulty input is reported first.
// Typed texts are kept next to their numbers in the input.
SideWallResults CalculateSideWall(walls::Form& form) {
    SideWallResults r;
    SideWallInput& in = r.input;
    auto& st = in.storeys;

    // 1. Soil and basement geometry.
    in.gamma = ReadFinite(form, "Text1", "容重γ超出数值范围");
    in.gammaPrime = ReadFinite(form, "Text2", "浮容重γ`超出数值范围");
    in.Ko = ReadFinite(form, "Text3", "土侧压力系数Ko超出数值范围");
    in.Lo = ReadFinite(form, "Text4", "覆土层厚Lo超出数值范围");
    st[0].L = ReadFinite(form, "Text5", "层高L1超出数值范围");
    st[1].L = ReadFinite(form, "Text6", "层高L2超出数值范围");
    st[2].L = ReadFinite(form, "Text7", "层高L3超出数值范围");
    st[0].d = ReadFinite(form, "Text8", "侧壁厚度d1超出数值范围");
    st[1].d = ReadFinite(form, "Text9", "侧壁厚度d2超出数值范围");
    st[2].d = ReadFinite(form, "Text10", "侧壁厚度d3超出数值范围");
    in.H1Typed = ReadFinite(form, "Text11", "地下水位深度H1超出数值范围");

    // 2. The height below the water table, shown at once. A water table below
    // the base counts as at the base: the wall stands dry, H2 = 0.
    const double baseDepth = CheckedFinite(in.Lo + st[0].L + st[1].L + st[2].L, "H2超出数值范围");
    // With Lo = 1000 and three storeys of 3000 the base is at 10000: a typed 12000 becomes H1 =
    // 10000 and H2 = 0, a typed 4000 leaves H2 = 6000. H1Typed keeps the entry.
    in.waterBelowBase = in.H1Typed > baseDepth;
    in.H1 = in.waterBelowBase ? baseDepth : in.H1Typed;
    in.H2 = CheckedFinite(baseDepth - in.H1, "H2超出数值范围");
    form.SetText("Text12", GeneralNumberText(in.H2));

    // 3. Surcharge, bars and steel.
    in.p = ReadFinite(form, "Text13", "地面堆载p超出数值范围");
    for (int k = 0; k < 3; ++k) {
        st[k].diameterText = form.Text(Storeys[k].diameterBox);
        st[k].barDiameter = CheckedFinite(walls::LenientNumber(st[k].diameterText), Storeys[k].diameterOverflow);
    }
    // An extra copy for storey 3's crack width; the steel area uses the double.
    st[2].barDiameterSingle = CheckedSingle(st[2].barDiameter, Storeys[2].diameterOverflow);
    for (int k = 0; k < 3; ++k) {
        st[k].spacingText = form.Text(Storeys[k].spacingBox);
        st[k].barSpacing = CheckedFinite(walls::LenientNumber(st[k].spacingText), Storeys[k].spacingOverflow);
    }
    in.fy = ReadFinite(form, "Text15", "钢筋抗拉强度fy超出数值范围");

    // 4. The concrete grade, by its exact number.
    in.gradeText = form.Text("Text14");
    in.C = walls::CheckedStrictNumber(in.gradeText, "混凝土强度等级不是数字");
    const std::optional<ConcreteGrade> grade = LookUpConcreteGrade(in.C);
    if (!grade) {
        // Stop must not return, since grade is dereferenced right after this block.
        walls::Stop("混凝土强度等级C" + GeneralNumberText(in.C) + "不在C20～C60之内");
    }
    in.fc = grade->fc;
    in.ftk = grade->ftk;
    if (grade->note != nullptr) form.SetText("Label26", grade->note);

    // 5. The case of the water table: loads, moment distribution, sections and cracks.
    r.waterCase = ChooseWaterTableCase(in);
    r.loads = ComputeLateralLoads(in, r.waterCase);
    r.fixedEnd = ComputeFixedEndMoments(r.loads, in);
    r.factors = ComputeDistributionFactors(in);
    r.table = RunMomentDistribution(r.fixedEnd, r.factors);
    r.supports = DeriveSupportMoments(r.table);
    r.design = FlexuralDesign(in, r.supports);
    const std::array<double, 3> Mk = CharacteristicMoment(r.supports);
    for (int k = 0; k < 3; ++k) r.storeys[k].Mk = Mk[k];
    ProvidedSteelArea(form, in, r.storeys);
    CrackWidthCheck(form, in, r.supports, r.storeys);

    // 6. The civil-air-defence check, when the basement is a shelter.
    in.civilDefence = form.IsSelected("Option1");
    // The shelter boxes are read only when the option is chosen; otherwise r.civil stays empty,
    // and its readers must test for that.
    if (in.civilDefence) {
        in.nText = form.Text("Text35");
        in.n = walls::LenientNumber(in.nText);
        in.qe = ReadFinite(form, "Text36", "等效静荷载qe超出数值范围");
        r.civil = CivilDefenceCheck(form, in, r.supports, r.design.xiB);
        // Needs the provided areas from ProvidedSteelArea as well as the civil-defence steel.
        r.civil->exceedsProvided = CivilSteelExceedsProvided(*r.civil, r.storeys);
    }
    return r;
}

// Writes the report only after the whole calculation has come through, since it formats the
// complete results.
SideWallResults RunSideWallCheck(walls::Form& form) {
    SideWallResults r = CalculateSideWall(form);
    // 7. The report, last.
    form.SetText("Text33", FormatSideWallReport(r).Joined());
    // The press runs to its end and its results stay; the status line names
    // the sections whose compression zone is too deep.
    if (const std::string notice = OverReinforcedNotice(r); !notice.empty()) form.Notify(notice);
    return r;
}

}  // namespace side_wall
