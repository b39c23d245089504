#include "basement_wall/basement_wall_check.h"

#include <string>

#include "common/calculation_stopped.h"
#include "common/number_text.h"
#include "common/strip_width.h"

namespace basement_wall {

namespace {

using walls::CheckedDivide;
using walls::CheckedSingle;
using walls::CheckedSqrt;
using walls::FixedDecimals;
using walls::GeneralNumberText;
using walls::LenientNumber;
using walls::ReadFinite;
namespace strip = walls::strip;

// A box read with LenientNumber and held in single precision; a number beyond
// the range of a float stops the command.
float ReadSingle(const walls::Form& form, std::string_view box, std::string_view reason) {
    return CheckedSingle(LenientNumber(form.Text(box)), reason);
}

// The effective depth in mm from the wall thickness h in mm: the depth is
// taken in metres less the 50 mm cover and turned back into millimetres.
float EffectiveDepth(const walls::Form& form, std::string_view reason) {
    const double h = LenientNumber(form.Text("Text4"));
    return CheckedSingle((h / 1000 - strip::cover / 1000) * 1000, reason);
}

// ftk of the crack-width check, N/mm², by the exact grade number.
struct TensileStrengthRow {
    double C;
    float ftk;
};
constexpr TensileStrengthRow ConcreteGradeTable[] = {
    {25, 1.78f},
    {30, 2.01f},
    {35, 2.2f},
    {40, 2.39f},
};

// Es of the steel, N/mm², by the exact bar grade.
struct BarGradeRow {
    double g;
    float Es;
};
constexpr BarGradeRow BarGradeTable[] = {
    {1, 210000},
    {2, 200000},
    {3, 200000},
};

// numerator / denominator held in single precision: a zero divisor stops with
// zeroReason, a quotient beyond the range of a float with overflowReason.
float SingleQuotient(double numerator, double denominator, std::string_view zeroReason,
                     std::string_view overflowReason) {
    return CheckedSingle(CheckedDivide(numerator, denominator, zeroReason, overflowReason), overflowReason);
}

}  // namespace

// --- "强度计算" ---------------------------------------------------------------

float ConcreteDesignStrength(double C) { return CheckedSingle(0.48 * C - 0.1, "混凝土强度fc超出数值范围"); }

StrengthInput ReadStrengthInput(const walls::Form& form) {
    StrengthInput in;
    in.q = ReadSingle(form, "Text1", "地面堆载q超出数值范围");
    in.h1 = ReadSingle(form, "Text2", "设防水位高h1超出数值范围");
    in.H = ReadSingle(form, "Text3", "底板埋深H超出数值范围");
    in.fy = ReadSingle(form, "Text13", "钢筋抗拉强度fy超出数值范围");
    in.ho = EffectiveDepth(form, "墙厚超出数值范围");
    in.L = CheckedSingle(LenientNumber(form.Text("Text9")) / 1000, "地下室高度超出数值范围");
    in.C = ReadFinite(form, "Text10", "混凝土强度等级超出数值范围");
    in.fc = ConcreteDesignStrength(in.C);
    return in;
}

LateralLoads ComputeLateralLoads(walls::Form& form, const StrengthInput& in) {
    const double q = in.q, h1 = in.h1, H = in.H;

    LateralLoads p;
    p.Kaq = CheckedSingle(0.5 * q, "KaP超出数值范围");
    form.SetText("Text19", GeneralNumberText(p.Kaq));
    p.KaGammaH1 = CheckedSingle(9 * h1, "Kaγh1超出数值范围");
    form.SetText("Text20", GeneralNumberText(p.KaGammaH1));
    p.KaGammaPrimeH2 = CheckedSingle(5.5 * (H - h1), "Kaγ`h2超出数值范围");
    form.SetText("Text21", GeneralNumberText(p.KaGammaPrimeH2));
    p.GammaWH2 = CheckedSingle(10 * (H - h1), "γwh2超出数值范围");
    form.SetText("Text22", GeneralNumberText(p.GammaWH2));

    const double KaGammaPrimeH2 = p.KaGammaPrimeH2, KaGammaH1 = p.KaGammaH1;
    const double GammaWH2 = p.GammaWH2, Kaq = p.Kaq;
    p.Q = CheckedSingle(1.2 * (KaGammaPrimeH2 + KaGammaH1 + GammaWH2) + 1.4 * Kaq, "荷载组合Q超出数值范围");
    form.SetText("Text23", GeneralNumberText(p.Q));
    return p;
}

// The moments of the single span: L for the terms of the surcharge and of the
// ordinates below the water level, h2 and h1 for the two terms of the ordinate
// at the water level. The four terms are added in double precision; only the
// moment itself is held in single precision.

float SupportMoment(const StrengthInput& in, const LateralLoads& p) {
    const double L = in.L, h1 = in.h1, h2 = static_cast<double>(in.H) - in.h1;
    const double Kaq = p.Kaq, KaGammaH1 = p.KaGammaH1, KaGammaPrimeH2 = p.KaGammaPrimeH2, GammaWH2 = p.GammaWH2;
    return CheckedSingle(0.8 * (L * L * 1.2 * (GammaWH2 + KaGammaPrimeH2) / 15 + L * L * 1.4 * Kaq / 12 +
                                h2 * h2 * 1.2 * KaGammaH1 / 12 + h1 * h1 * 1.2 * KaGammaH1 / 15),
                         "支座弯矩超出数值范围");
}

float SpanMoment(const StrengthInput& in, const LateralLoads& p) {
    const double L = in.L, h1 = in.h1, h2 = static_cast<double>(in.H) - in.h1;
    const double Kaq = p.Kaq, KaGammaH1 = p.KaGammaH1, KaGammaPrimeH2 = p.KaGammaPrimeH2, GammaWH2 = p.GammaWH2;
    return CheckedSingle(1.25 * (L * L * 1.2 * (GammaWH2 + KaGammaPrimeH2) * 0.0298 + L * L * 1.4 * Kaq * 9 / 128 +
                                 h2 * h2 * 1.2 * KaGammaH1 * 9 / 128 + h1 * h1 * 1.2 * KaGammaH1 * 0.0298),
                         "跨中弯矩超出数值范围");
}

float CharacteristicMoment(const StrengthInput& in, const LateralLoads& p) {
    const double L = in.L, h1 = in.h1, h2 = static_cast<double>(in.H) - in.h1;
    const double Kaq = p.Kaq, KaGammaH1 = p.KaGammaH1, KaGammaPrimeH2 = p.KaGammaPrimeH2, GammaWH2 = p.GammaWH2;
    return CheckedSingle(L * L * (GammaWH2 + KaGammaPrimeH2) / 15 + L * L * Kaq / 12 + h2 * h2 * KaGammaH1 / 12 +
                             h1 * h1 * KaGammaH1 / 15,
                         "弯矩标准值Mk超出数值范围");
}

double CompressionZoneDepth(float ho, float M, float fc, std::string_view section) {
    const double hoD = ho, MD = M, fcD = fc;
    const double momentTerm =
        CheckedDivide(2 * MD * 1e6, fcD * strip::b, "混凝土强度fc为0，无法计算受压区高度", "受压区高度超出数值范围");
    // A moment beyond fc·b·ho²/2 leaves no real depth: the section is too small.
    const std::string tooLarge = std::string(section) + "弯矩过大（超过fc·b·ho²/2），无法计算受压区高度";
    return hoD - CheckedSqrt(hoD * hoD - momentTerm, tooLarge);
}

float RequiredSteelArea(float fc, float x, float fy) {
    const double fcD = fc, xD = x, fyD = fy;
    return SingleQuotient(fcD * strip::b * xD, fyD, "钢筋抗拉强度fy为0，无法计算钢筋面积", "计算钢筋面积超出数值范围");
}

SectionDesign DesignSections(walls::Form& form, const StrengthInput& in, const DesignMoments& m) {
    SectionDesign d;
    d.x1 = CompressionZoneDepth(in.ho, m.M1, in.fc, "支座");
    form.SetText("Text11", GeneralNumberText(d.x1));
    d.x2 = CompressionZoneDepth(in.ho, m.M2, in.fc, "跨中");
    form.SetText("Text12", GeneralNumberText(d.x2));

    // The steel follows from the depths as their boxes show them.
    d.x1Read = ReadSingle(form, "Text11", "受压区高度x1超出数值范围");
    d.x2Read = ReadSingle(form, "Text12", "受压区高度x2超出数值范围");

    d.As1 = RequiredSteelArea(in.fc, d.x1Read, in.fy);
    form.SetText("Text7", GeneralNumberText(d.As1));
    d.As2 = RequiredSteelArea(in.fc, d.x2Read, in.fy);
    form.SetText("Text8", GeneralNumberText(d.As2));
    return d;
}

StrengthResults CalculateStrength(walls::Form& form) {
    StrengthResults r;
    r.input = ReadStrengthInput(form);
    r.loads = ComputeLateralLoads(form, r.input);

    r.moments.M1 = SupportMoment(r.input, r.loads);
    r.moments.M2 = SpanMoment(r.input, r.loads);
    r.moments.Mk = CharacteristicMoment(r.input, r.loads);
    form.SetText("Text5", FixedDecimals(r.moments.M1, 4));
    form.SetText("Text6", FixedDecimals(r.moments.M2, 4));
    form.SetText("Text24", GeneralNumberText(r.moments.Mk));

    r.section = DesignSections(form, r.input, r.moments);
    return r;
}

void RunStrengthCalculation(walls::Form& form) { CalculateStrength(form); }

// --- "裂缝计算" ---------------------------------------------------------------

float ConcreteTensileStrength(double C) {
    float ftk = 0;
    for (const TensileStrengthRow& row : ConcreteGradeTable) {
        if (C == row.C) ftk = row.ftk;
    }
    return ftk;
}

float BarModulus(double g) {
    float Es = 0;
    for (const BarGradeRow& row : BarGradeTable) {
        if (g == row.g) Es = row.Es;
    }
    return Es;
}

const char* CrackWidthVerdict(std::string_view widthText) {
    return LenientNumber(widthText) > CrackWidthLimit ? VerdictFail : VerdictPass;
}

CrackWidthResults CheckCrackWidth(walls::Form& form) {
    CrackWidthResults r;

    // 1. Diameter, characteristic moment, thickness and effective depth.
    r.deq = ReadSingle(form, "Text17", "钢筋直径超出数值范围");
    r.Mk = ReadSingle(form, "Text24", "弯矩标准值Mk超出数值范围");
    r.h = ReadSingle(form, "Text4", "墙厚超出数值范围");
    r.ho = EffectiveDepth(form, "墙厚超出数值范围");
    const double deq = r.deq, Mk = r.Mk, h = r.h, ho = r.ho;

    // 2. One bar, from the diameter read again in double precision.
    const double d = ReadFinite(form, "Text17", "钢筋直径超出数值范围");
    r.a = CheckedSingle(d * d * 3.14159 / 4, "钢筋面积超出数值范围");

    // 3. ProvidedSteelArea.
    r.s = ReadFinite(form, "Text25", "钢筋间距超出数值范围");
    r.As = SingleQuotient(static_cast<double>(r.a) * strip::b, r.s, "钢筋间距为0，无法计算钢筋面积",
                          "钢筋面积超出数值范围");
    form.SetText("Text14", GeneralNumberText(r.As));
    const double As = r.As;

    // 4. EffectiveReinforcementRatio, with its floor of 0.01.
    r.rhoTe = SingleQuotient(As, 0.5 * strip::b * h, "墙厚为0，无法计算有效配筋率ρte", "有效配筋率ρte超出数值范围");
    if (0.01f > r.rhoTe) r.rhoTe = 0.01f;
    form.SetText("Text26", FixedDecimals(r.rhoTe, 6));
    const double rhoTe = r.rhoTe;

    // 5. SteelStress, Mk in N·mm.
    const char* zeroStressDivisor = ho == 0 ? "有效高度ho为0，无法计算钢筋应力σsk" : "钢筋面积为0，无法计算钢筋应力σsk";
    r.sigmaSk = SingleQuotient(Mk * 1e6, 0.87 * ho * As, zeroStressDivisor, "钢筋应力σsk超出数值范围");
    const double sigmaSk = r.sigmaSk;

    // 6. Reinforcement ratio, %.
    r.rho = SingleQuotient(100 * As, strip::b * ho, "有效高度ho为0，无法计算配筋率", "配筋率超出数值范围");
    form.SetText("Text16", FixedDecimals(r.rho, 4));

    // 7. ftk by the concrete grade.
    r.C = ReadFinite(form, "Text10", "混凝土强度等级超出数值范围");
    r.ftk = ConcreteTensileStrength(r.C);
    form.SetText("Text28", GeneralNumberText(r.ftk));
    const double ftk = r.ftk;

    // 8. StrainNonuniformityFactor, no smaller than its lower limit; above
    // 1.0 it stays as it is, which errs on the safe side.
    r.psiFormula = CheckedSingle(1.1 - CheckedDivide(0.65 * ftk, rhoTe * sigmaSk, "弯矩标准值Mk为0，无法计算ψ",
                                                     "钢筋应变不均匀系数ψ超出数值范围"),
                                 "钢筋应变不均匀系数ψ超出数值范围");
    r.psi = r.psiFormula < PsiLowerLimit ? PsiLowerLimit : r.psiFormula;
    const double psi = r.psi;

    // 9. Es by the bar grade.
    r.g = walls::CheckedStrictNumber(form.Text("Combo1"), "钢筋级别不是数字");
    r.Es = BarModulus(r.g);
    form.SetText("Text27", GeneralNumberText(r.Es));
    const double Es = r.Es;

    // 10. MaxCrackWidth: αcr = 2.1, 1.9·c = 95 mm.
    r.omegaMax = SingleQuotient((0.08 * deq / rhoTe + 95) * (2.1 * psi * sigmaSk), Es,
                                "钢筋级别不是1、2或3，弹性模量Es为0，无法计算裂缝宽度", "裂缝宽度超出数值范围");
    form.SetText("Text15", FixedDecimals(r.omegaMax, 4));

    // 11. The verdict on the width as its box shows it.
    r.verdict = CrackWidthVerdict(form.Text("Text15"));
    form.SetText("Text18", r.verdict);
    return r;
}

void RunCrackWidthCheck(walls::Form& form) { CheckCrackWidth(form); }

}  // namespace basement_wall
