#pragma once
// The outer wall of a one-storey basement: "强度计算" (Command1) and
// "裂缝计算" (Command2). The wall is a single vertical span of one metre width
// under at-rest earth pressure, groundwater and a ground surcharge. The program
// keeps its state in the texts of its boxes only: each command reads the boxes
// and writes its results back as texts, and a later command reads those texts.
// Plain C++: the handlers work through a Form.

#include <string>
#include <string_view>

#include "common/form.h"

namespace basement_wall {

inline constexpr double CrackWidthLimit = 0.2;  // mm, judged on the width as displayed

// ψ is taken no smaller than 0.2 (GB 50010 §7.1.2): below it the formula
// would give a crack width too small, down to a negative one. Held, like ψ,
// in single precision.
inline constexpr float PsiLowerLimit = 0.2f;

// The verdict texts of Text18.
inline constexpr const char* VerdictPass = "满足要求";
inline constexpr const char* VerdictFail = "不满足要求！";

// --- "强度计算" ---------------------------------------------------------------

// The inputs as read (LenientNumber), each held as the strength calculation holds it.
struct StrengthInput {
    float q = 0;   // ground surcharge, kN/m² (Text1)
    float h1 = 0;  // depth of the design water level below ground, m (Text2)
    float H = 0;   // depth of the base slab below ground, m (Text3)
    float fy = 0;  // design tensile strength of the steel, N/mm² (Text13)
    float ho = 0;  // effective depth (h/1000 - 0.05)·1000, mm (Text4)
    float L = 0;   // storey height, Text9 / 1000, m
    double C = 0;  // concrete grade number (Text10)
    float fc = 0;  // 0.48·C - 0.1, N/mm²
};

// The four pressure ordinates and the factored load, kN/m² (h2 = H - h1).
struct LateralLoads {
    float Kaq = 0;             // Ka·q, SurchargePressure (Text19)
    float KaGammaH1 = 0;       // Ka·γ·h1, SoilPressureAboveWater (Text20)
    float KaGammaPrimeH2 = 0;  // Ka·γ'·h2, SubmergedSoilPressure (Text21)
    float GammaWH2 = 0;        // γw·h2, WaterPressure (Text22)
    float Q = 0;               // FactoredLoad (Text23)
};

// kN·m per metre of wall.
struct DesignMoments {
    float M1 = 0;  // SupportMoment (Text5)
    float M2 = 0;  // SpanMoment (Text6)
    float Mk = 0;  // CharacteristicMoment (Text24)
};

struct SectionDesign {
    double x1 = 0;     // compression-zone depth at the support, mm (Text11)
    double x2 = 0;     // at mid-span, mm (Text12)
    float x1Read = 0;  // x1' : Text11 read back
    float x2Read = 0;  // x2' : Text12 read back
    float As1 = 0;     // required steel at the support, mm² (Text7)
    float As2 = 0;     // at mid-span, mm² (Text8)
};

struct StrengthResults {
    StrengthInput input;
    LateralLoads loads;
    DesignMoments moments;
    SectionDesign section;
};

// fc = 0.48·C - 0.1 for any grade number, held in single precision.
float ConcreteDesignStrength(double C);
// Reads Text1, Text2, Text3, Text13, Text4, Text9, Text10, in this order.
StrengthInput ReadStrengthInput(const walls::Form& form);
// The ordinates and Q, each written as soon as it is stored: Text19 to Text23.
LateralLoads ComputeLateralLoads(walls::Form& form, const StrengthInput& in);
float SupportMoment(const StrengthInput& in, const LateralLoads& p);
float SpanMoment(const StrengthInput& in, const LateralLoads& p);
float CharacteristicMoment(const StrengthInput& in, const LateralLoads& p);
// x = ho - √(ho² - 2·M·10⁶/(fc·1000)) in double precision on the stored values;
// section ("支座", "跨中") names the place in the reason of a stop.
double CompressionZoneDepth(float ho, float M, float fc, std::string_view section);
// As = fc·1000·x/fy, held in single precision.
float RequiredSteelArea(float fc, float x, float fy);
// Writes Text11 and Text12, reads them back, writes Text7 and Text8.
SectionDesign DesignSections(walls::Form& form, const StrengthInput& in, const DesignMoments& m);

// The whole command, returning what it computed. Throws
// walls::CalculationStopped where it cannot go on; boxes written before keep
// their new texts.
StrengthResults CalculateStrength(walls::Form& form);

// The click of Command1 "强度计算".
void RunStrengthCalculation(walls::Form& form);

// --- "裂缝计算" ---------------------------------------------------------------

struct CrackWidthResults {
    float deq = 0;         // bar diameter, mm (Text17)
    float Mk = 0;          // characteristic moment, kN·m (Text24)
    float h = 0;           // wall thickness, mm (Text4)
    float ho = 0;          // effective depth, mm
    float a = 0;           // area of one bar, mm²
    double s = 0;          // bar spacing, mm (Text25)
    float As = 0;          // ProvidedSteelArea, mm² per metre (Text14)
    float rhoTe = 0;       // EffectiveReinforcementRatio, after its floor (Text26)
    float sigmaSk = 0;     // SteelStress, N/mm²
    float rho = 0;         // reinforcement ratio, % (Text16)
    double C = 0;          // concrete grade number (Text10)
    float ftk = 0;         // N/mm² (Text28)
    float psiFormula = 0;  // StrainNonuniformityFactor as the formula gives it
    float psi = 0;         // the same, raised to its lower limit
    double g = 0;          // bar grade (Combo1, StrictNumber)
    float Es = 0;          // N/mm² (Text27)
    float omegaMax = 0;    // MaxCrackWidth, mm (Text15)
    std::string verdict;   // Text18
};

// ftk by the exact grade number: C25, C30, C35, C40; 0 for any other.
float ConcreteTensileStrength(double C);
// Es by the exact bar grade: 1, 2, 3; 0 for any other.
float BarModulus(double g);
// The verdict on the width as displayed: the text read with LenientNumber
// fails when it is greater than the limit (exactly 0.2 passes).
const char* CrackWidthVerdict(std::string_view widthText);

// The whole command: writes Text14, Text26, Text16, Text28, Text27, Text15 and
// Text18 in this order, reading each input just before its first use. Throws
// walls::CalculationStopped where it cannot go on.
CrackWidthResults CheckCrackWidth(walls::Form& form);

// The click of Command2 "裂缝计算".
void RunCrackWidthCheck(walls::Form& form);

}  // namespace basement_wall
