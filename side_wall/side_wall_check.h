#pragma once
// The side-wall check of a three-storey basement: one press of "验     算".
// Plain C++: the handler reads and writes the window's texts through a Form.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/form.h"

namespace side_wall {

// Levels -1, -2, -3 from the roof down: index 0, 1, 2.
struct StoreyData {
    double L = 0;                 // storey height, mm
    double d = 0;                 // wall thickness, mm
    double barDiameter = 0;       // mm, as read
    float barDiameterSingle = 0;  // mm, held in single precision (storey 3's crack width uses it)
    double barSpacing = 0;        // mm
    std::string diameterText;     // the boxes' texts as typed, for the report
    std::string spacingText;
};

struct SideWallInput {
    double gamma = 0;       // γ, kN/m³ (Text1)
    double gammaPrime = 0;  // γ', kN/m³ (Text2)
    double Ko = 0;          // (Text3)
    double Lo = 0;          // mm (Text4)
    std::array<StoreyData, 3> storeys;
    double H1Typed = 0;  // mm, the depth of the water table as typed (Text11)
    // A water table below the base leaves the wall dry: it counts as at the
    // base, so that no height below it turns the pressures negative.
    bool waterBelowBase = false;  // H1Typed > Lo + L1 + L2 + L3
    double H1 = 0;                // mm, the depth the loads take: H1Typed, or the base
    double H2 = 0;                // mm, Lo + L1 + L2 + L3 - H1 (shown in Text12)
    double p = 0;                 // kN/m² (Text13)
    double C = 0;                 // concrete grade number (Text14, strict)
    std::string gradeText;        // Text14 as typed
    double fy = 0;                // N/mm² (Text15)
    double fc = 0;                // N/mm², from the grade
    double ftk = 0;               // N/mm², from the grade
    bool civilDefence = false;    // Option1 selected
    double n = 0;                 // civil-air-defence storey (Text35), read only when the check runs
    std::string nText;            // Text35 as typed
    double qe = 0;                // kN/m² (Text36), read only when the check runs
};

// 1, 2 or 3: the level that holds the groundwater table.
enum class WaterTableCase { Level1 = 1, Level2 = 2, Level3 = 3 };

struct ConcreteGrade {
    double fc;
    double ftk;
    const char* note;  // caption for Label26, or nullptr (C20, C25)
};

struct LateralLoads {
    double q1 = 0, q2 = 0, q3 = 0, q4 = 0;
    double qD = 0, qC = 0, qB = 0, qA = 0;
};

struct FixedEndMoments {
    double MC = 0, MB = 0, MA = 0;
};

struct DistributionFactors {
    double i1 = 0, i2 = 0, i3 = 0;
    double muCD = 0, muCB = 0, muBC = 0;
    float muBA = 0;  // single precision
};

// Member ends, in the table's column order.
enum class End { CD, CB, BC, BA, AB };

// One value for each member end: by its End, or by its column 0..4 where the
// table is walked column by column.
template <typename T>
struct ByEnd {
    std::array<T, 5> column{};
    constexpr T& operator[](End end) { return column[static_cast<std::size_t>(end)]; }
    constexpr const T& operator[](End end) const { return column[static_cast<std::size_t>(end)]; }
    constexpr T& operator[](std::size_t i) { return column[i]; }
    constexpr const T& operator[](std::size_t i) const { return column[i]; }
};

struct MomentDistributionTable {
    double deltaC = 0, deltaB = 0;
    // term[r][end] for rows 1..7 at index 0..6; an entry's value is
    // EntrySign[r][end] * term[r][end]. Where the sign is 0 the entry is 0.
    std::array<ByEnd<double>, 7> term{};
    ByEnd<double> sum{};  // ∑CD, ∑CB, ∑BC, ∑BA, ∑AB
};

// The fixed sign of each entry: +1, -1, or 0 where the table holds 0.
// One row for each row of the distribution table.
// clang-format off
inline constexpr ByEnd<int> EntrySign[7] = {
    {-1, +1, -1, +1, -1},
    {-1, -1, -1, -1, 0},
    {0, -1, -1, 0, -1},
    {+1, +1, +1, +1, 0},
    {0, +1, +1, 0, +1},
    {-1, -1, -1, -1, 0},
    {0, -1, -1, 0, -1},
};
// clang-format on

struct SupportMoments {
    double Mc = 0, Mb = 0, Ma = 0;
    double McRedistributed = 0, MbRedistributed = 0, MaRedistributed = 0;  // 0.8·M
};

// Supports C, B, A (index 0, 1, 2), each with the storey above it.
struct SupportDesign {
    double ho = 0;                // h - 50, mm
    double designMoment = 0;      // 0.8·M, kN·m
    double x = 0;                 // mm; at A the single-precision xa, widened
    double xiBho = 0;             // ξb·ho, mm
    bool overReinforced = false;  // x > ξb·ho
    double As = 0;                // required steel, mm²
};

struct FlexuralDesignResult {
    double xiB = 0;
    std::array<SupportDesign, 3> supports;  // C, B, A
    float xa = 0;                           // single precision, also in supports[2].x
};

// Storeys 1, 2, 3 (index 0, 1, 2).
struct StoreyCrackCheck {
    double Mk = 0;                 // kN·m
    double As = 0;                 // provided, mm²
    double rho = 0;                // %
    double Ate = 0;                // mm²
    double ratioBeforeFloor = 0;   // As / Ate
    double rhoTe = 0;              // after the floor of 0.01
    bool atFloor = false;          // rhoTe == 0.01
    double sigmaSk = 0;            // N/mm²
    double psiFormula = 0;         // 1.1 - 0.65·ftk/(ρte·σsk), as the report prints it
    bool psiAtLowerLimit = false;  // the formula gives less than 0.2
    double psi = 0;                // the value the width takes: the formula's, at least 0.2
    double omegaMax = 0;           // mm; storey 3: the single-precision ωmax3, widened
    double deq = 0;                // diameter as the width formula used it (storey 3: single, widened)
    std::string widthText;         // FixedDecimals(ωmax, 2)
    std::string verdict;           // "满足要求" / "不满足要求"
};

struct CivilDefenceResult {
    double qe = 0, fcr = 0, kr = 0, fyr = 0;
    double n = 0;
    double Ln = 0, dn = 0;
    double Mr = 0, Mr1 = 0, Mr2 = 0;
    double x1 = 0;
    float x2 = 0;                                                  // single precision
    double xiBho = 0;                                              // ξb·(dn - 50), mm
    bool topOverReinforced = false, bottomOverReinforced = false;  // x1, x2 > ξb·ho
    // Asr1 or Asr2 above the steel provided at that support of the storey.
    bool exceedsProvided = false;
    double Asr1 = 0, Asr2 = 0;
    double rho1 = 0, rho2 = 0;  // ratios at the top and the bottom, % (Text38, Text40)
};

// Everything one press computes, for the report.
struct SideWallResults {
    SideWallInput input;
    WaterTableCase waterCase = WaterTableCase::Level1;
    LateralLoads loads;
    FixedEndMoments fixedEnd;
    DistributionFactors factors;
    MomentDistributionTable table;
    SupportMoments supports;
    FlexuralDesignResult design;
    std::array<StoreyCrackCheck, 3> storeys;
    std::optional<CivilDefenceResult> civil;  // only when Option1 was selected
};

// The texts of the crack verdicts, and the limit a displayed width is judged by.
inline constexpr const char* VerdictPass = "满足要求";
inline constexpr const char* VerdictFail = "不满足要求";
inline constexpr double CrackWidthLimit = 0.2;  // mm
// The least strain non-uniformity factor the crack width takes (GB 50010
// §7.1.2); above 1.0 the formula errs on the safe side and stands.
inline constexpr double PsiLowerLimit = 0.2;

// The steps of a press, in order. Each throws walls::CalculationStopped where
// the calculation cannot go on.

// The row of the grade table whose number equals C exactly, or nothing.
std::optional<ConcreteGrade> LookUpConcreteGrade(double C);
WaterTableCase ChooseWaterTableCase(const SideWallInput& in);
LateralLoads ComputeLateralLoads(const SideWallInput& in, WaterTableCase waterCase);
FixedEndMoments ComputeFixedEndMoments(const LateralLoads& q, const SideWallInput& in);
DistributionFactors ComputeDistributionFactors(const SideWallInput& in);
MomentDistributionTable RunMomentDistribution(const FixedEndMoments& m, const DistributionFactors& f);
SupportMoments DeriveSupportMoments(const MomentDistributionTable& t);
// Uses d1, d2, d3, fy, C and fc of the input.
FlexuralDesignResult FlexuralDesign(const SideWallInput& in, const SupportMoments& s);
// Mk = M / 1.2 of storeys 1, 2, 3 (Mc, Mb, Ma).
std::array<double, 3> CharacteristicMoment(const SupportMoments& s);
// Fills As and ρ of each storey; writes Text18, Text22, Text26, then, storey
// by storey, Text19, Text23, Text27.
void ProvidedSteelArea(walls::Form& form, const SideWallInput& in, std::array<StoreyCrackCheck, 3>& storeys);
// The verdict on a width as displayed (FixedDecimals with 2 decimals): the
// text read back with StrictNumber passes when it is at most CrackWidthLimit.
const char* CrackWidthVerdict(std::string_view widthText);
// Needs Mk and As of each storey; fills the rest of the records and writes
// Text28, Text34, Text31, then Text29, Text30, Text32.
void CrackWidthCheck(walls::Form& form, const SideWallInput& in, const SupportMoments& s,
                     std::array<StoreyCrackCheck, 3>& storeys);
// The steel-strength factor under the civil-air-defence load: 1.35 for fy 300,
// 1.2 for fy 360, nothing for any other fy.
std::optional<double> SteelStrengthAdjustment(double fy);
// Uses n, qe, fy, fc, L and d of the input and ξb (for the balanced depth
// ξb·(dn - 50) that x1 and x2 are compared with); writes Text37, Text39,
// Text38, Text40.
CivilDefenceResult CivilDefenceCheck(walls::Form& form, const SideWallInput& in, const SupportMoments& s, double xiB);

// Whether the civil-air-defence steel exceeds the bars provided at the
// supports of its storey: Asr1 against those at the top, Asr2 against those
// at the bottom (storey 3: As2 and As3; storey 2: As1 and As2; storey 1,
// pinned at the roof, As1 for Asr2 only). Without a storey of that number
// there is nothing to compare.
bool CivilSteelExceedsProvided(const CivilDefenceResult& cd, const std::array<StoreyCrackCheck, 3>& storeys);

// The sections whose compression zone exceeds the balanced depth, for the
// status line: supports C, B, A and, when a storey was chosen, the top and
// the bottom of the civil-air-defence storey. Empty when there is none.
std::string OverReinforcedNotice(const SideWallResults& r);

// Steps 1 to 6 of a press: reads the inputs and writes every box but the
// report, in order. Returns what it computed.
SideWallResults CalculateSideWall(walls::Form& form);

// The click of Command1: the whole press, writing the window's boxes in order
// and, last, the report into Text33; an over-reinforced section is named in
// the form's notice. Returns what it computed (for tests and
// benchmarks). Throws walls::CalculationStopped where the press stops.
SideWallResults RunSideWallCheck(walls::Form& form);

}  // namespace side_wall
