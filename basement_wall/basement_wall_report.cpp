/*
 * Turns the texts left in the window's boxes by the strength calculation and the crack-width check
 * into the printed calculation, line by line. Texts that only need showing are copied raw, while a
 * few values are converted and calculated again in double precision, because the formulas print
 * them in another unit or because no box holds them, as with σsk and ψ. Both commands have to run
 * first: Text20 to Text22 and Text24 come from the strength calculation, Text14, Text26 and Text28
 * from the crack-width check. Assembly only reads the form; the joined text is written to it in
 * one separate last step.
 */
#include "basement_wall/basement_wall_report.h"

#include <string>

#include "common/calculation_report.h"
#include "common/calculation_stopped.h"
#include "common/number_text.h"
#include "common/private_use_glyphs.h"
#include "common/strip_width.h"

namespace basement_wall {

namespace {

using walls::Blanks;
using walls::CheckedDivide;
using walls::CheckedFinite;
using walls::CheckedStrictNumber;
using walls::GeneralNumberText;
using walls::LenientNumber;
using walls::ReportLine;

// The private-use characters the report prints.
using walls::glyph::BarGrade;
using walls::glyph::IdeographicSpace;
using walls::glyph::RootExponentBasement;
using walls::glyph::Subscript1;
using walls::glyph::Subscript2;
using walls::glyph::Superscript2;
using walls::glyph::Superscript3;

// Shared reason for a result out of range. Unreadable box texts and zero divisors carry reasons of
// their own, so that the message names the quantity at fault.
constexpr const char* Overflow = "计算书中的数值超出数值范围";

// The report recomputes its display values from box texts in double precision.
double Strict(const walls::Form& form, std::string_view box, std::string_view reason) {
    return CheckedStrictNumber(form.Text(box), reason);
}

}  // namespace

// Each recomputed value is set just before the first line that prints it. A line moved above its
// value would print the initial 0 without any error.
BasementWallReport AssembleCalculationReport(const walls::Form& form) {
    BasementWallReport out;
    walls::CalculationReport& report = out.report;
    RecomputedValues& v = out.values;
    // Gives the box text without converting it, so an odd entry is printed as it stands; only
    // values that go into arithmetic are converted.
    auto box = [&form](std::string_view name) { return form.Text(name); };

    // Each report line is broken where its printed line turns.
    // clang-format off
    // Design data.
    report.SetLine(1, ReportLine(Blanks(20), "计 算 书"));
    // The unit weights here and Ka on the next line are fixed text, yet they belong to the
    // coefficients in ComputeLateralLoads: 0.5·18 = 9 above the water level and 0.5·11 = 5.5 below
    // it. Change them together.
    report.SetLine(2, ReportLine("条件：1、土容重γ=18kN/m", Superscript3, "；浮容重γ`=11kN/m", Superscript3, "；"));
    report.SetLine(3, ReportLine(Blanks(9), "内摩擦角取30度；按静止土压力计算Ka=0.5，"));
    report.SetLine(4, ReportLine(Blanks(6), "2、地下室层高L=", box("Text9"),
                                 "mm；埋深H =", Blanks(1), box("Text3"), "m"));
    report.SetLine(5, ReportLine(Blanks(9), "设防水位高h1=", Blanks(1), box("Text2"), "mm；墙厚=", box("Text4"), "mm"));
    report.SetLine(6, ReportLine(Blanks(9), "地面堆载p=", Blanks(1), box("Text1"), "kN/m", Superscript2,
                                 "；外侧保护层厚50mm"));
    report.SetLine(7, ReportLine(Blanks(6), "3、混凝土强度等级为C", box("Text10"), "；钢筋抗拉强度fy=", box("Text13")));

    // Loads.
    report.SetLine(8, ReportLine("计算", Blanks(2), "1、强度计算："));
    report.SetLine(9, ReportLine(Blanks(7), "（1）荷载计算："));
    report.SetLine(10, ReportLine(Blanks(9), "Ka*p=", box("Text19"), "kN；",
                                  Blanks(14), "Ka*γ*h1=", box("Text20"), "kN；"));
    report.SetLine(11, ReportLine(Blanks(9), "Ka*γ`*(H-h1)=", box("Text21"), "kN；",
                                  Blanks(3), "γw*(H - h1)=", box("Text22"), "kN"));
    report.SetLine(12, ReportLine(Blanks(9), "荷载组合"));
    report.SetLine(13, ReportLine(Blanks(9), "Q=1.4Ka*p+1.2[Kaγh1+Kaγ`(H - h1)+γw (H - h1)]", Blanks(1)));
    report.SetLine(14, ReportLine(Blanks(10), "=", Blanks(1), box("Text23"), "kN；"));
    // For q = 10, h1 = 1 and H = 4 the ordinates are 5, 9, 16.5 and 30, and Q = 1.4·5 + 1.2·55.5 =
    // 73.6.
    report.SetLine(15, ReportLine(Blanks(9), "按单跨梁计算，考虑塑性内力重分布，支座弯距调幅系数"));
    report.SetLine(16, ReportLine(Blanks(9), "取0.8。查静力计算手册，支座弯距系数为1/15；跨中弯"));
    report.SetLine(17, ReportLine(Blanks(9), "距系数为0.0298。"));

    // Reinforcement at the support and at mid-span.
    report.SetLine(18, ReportLine(Blanks(6), "（2）配筋计算："));
    // The box holds millimetres and the moment lines print metres: 3600 becomes 3.6.
    v.L = Strict(form, "Text9", "地下室高度不是数字，无法写出计算书") * 0.001;
    report.SetLine(19, ReportLine(Blanks(10), "支座弯距M1=0.8*Q*L", Superscript2, "/15=0.8*",
                                  Blanks(1), box("Text23"), "*", GeneralNumberText(v.L), Superscript2, "/15=",
                                  box("Text5"), "kN.m"));
    report.SetLine(20, ReportLine(Blanks(10), "受压区高度x", Subscript1,
                                  "＝ho-(ho", Superscript2, "-2*γo*M/α", Subscript1, "/fc/b)", RootExponentBasement,
                                  " =", box("Text11"), "mm"));
    report.SetLine(21, ReportLine(Blanks(10), "As", Subscript1, "＝α", Subscript1, "*fc*b*x", Subscript1, "/fy=",
                                  box("Text7"), "mm", Superscript2));
    report.SetLine(22, ReportLine(Blanks(10), "跨中弯距M2=1.25*Q*L", Superscript2, "*0.0298= 1.25*",
                                  box("Text23"), "*", GeneralNumberText(v.L), Superscript2, "*0.0298=",
                                  box("Text6"), "kN.m"));
    report.SetLine(23, ReportLine(Blanks(10), "受压区高度 x", Subscript2,
                                  "＝ho-(ho", Superscript2, "-2*γo*M/α", Subscript1, "/fc/b)", RootExponentBasement,
                                  " =", box("Text12"), "mm"));
    report.SetLine(24, ReportLine(Blanks(10), "As", Subscript1, "＝α", Subscript1, "*fc*b*x", Subscript1, "/fy=",
                                  box("Text8"), "mm", Superscript2));

    // Crack width: the characteristic load sum.
    report.SetLine(25, ReportLine(Blanks(6), "（3）裂缝计算："));
    report.SetLine(26, ReportLine(Blanks(10), "荷载标准值 Qk =Ka*p+Kaγh1+Kaγ`(H - h1)+γw (H - h1)", Blanks(1)));
    // The same four ordinates as in Q but without the load factors: 5 + 9 + 16.5 + 30 = 60.5 where
    // Q is 73.6.
    v.Qk = CheckedFinite(((LenientNumber(box("Text19")) + Strict(form, "Text20", "Kaγh1不是数字，无法写出计算书")) +
                          Strict(form, "Text21", "Kaγ`h2不是数字，无法写出计算书")) +
                             Strict(form, "Text22", "γwh2不是数字，无法写出计算书"),
                         Overflow);
    report.SetLine(27, ReportLine(Blanks(24), "=", GeneralNumberText(v.Qk), "kN"));
    report.SetLine(28, ReportLine(Blanks(10), "弯距标准值", Blanks(18),
                                  "Mk =Qk*L", Superscript2, "/15=", box("Text24"), "kN.m"));
    report.SetLine(29, ReportLine(Blanks(10), "矩形截面受弯构件，构件受力特征系数", Blanks(2),
                                  "αcr ＝ 2.1", IdeographicSpace));
    report.SetLine(30, ReportLine(Blanks(10), "带肋钢筋的相对粘结特性系数", Blanks(10), "υ ＝ 1.0"));
    report.SetLine(31, ReportLine(Blanks(10), "取1米宽墙计算，截面宽度", Blanks(14), "b ＝ 1000mm"));
    report.SetLine(32, ReportLine(Blanks(10), "受拉区纵向钢筋的等效直径"));
    // With one bar size and υ = 1.0 the quotient n·d²/(n·1.0·d) reduces to d, which is why the
    // diameter box can be printed as deq.
    report.SetLine(33, ReportLine(Blanks(14), "deq ＝ ∑(ni * di", Superscript2, ") / ∑(ni * υ * di) ＝",
                                  box("Text17"), "mm"));
    report.SetLine(34, ReportLine(Blanks(10), "实配筋为", BarGrade, box("Text17"), "@", box("Text25"),
                                  "钢筋面积As=", box("Text14"), "mm", Superscript2));
    // This ratio is a percentage over b·ho, whereas ρte below is a plain fraction over half the
    // full section. For 754 mm² in a 250 mm wall they are 0.377 % and 0.00603.
    report.SetLine(35, ReportLine(Blanks(10), "配筋率ρ=", box("Text16"), "%"));

    // The effective reinforcement ratio.
    report.SetLine(36, ReportLine(Blanks(10),
                                  "按有效受拉混凝土截面面积计算的纵向受拉钢筋配筋率ρte，按下列公式计算：",
                                  IdeographicSpace));
    report.SetLine(37, ReportLine(Blanks(10), "ρte = As / Ate", Blanks(4), "（混凝土规范 8.1.2－4）"));
    // Half the section of the one-metre strip: 250 mm gives 125000 mm². A thickness that is not a
    // number stops here, before the lenient reading of the same box further down.
    v.Ate = CheckedFinite(0.5 * walls::strip::b * Strict(form, "Text4", "墙厚不是数字，无法写出计算书"), Overflow);
    report.SetLine(38, ReportLine(Blanks(17), "对矩形截面的受弯构件：Ate=0.5*b*h=0.5*1000*", box("Text4"),
                                  "=", GeneralNumberText(v.Ate), "mm", Superscript2));
    // Text26 already has the floor applied, so the printed quotient and result can differ:
    // 754/125000 is 0.00603 but the box shows 0.01. The line after this one states the rule that
    // explains it.
    report.SetLine(39, ReportLine(Blanks(10), "ρte =", Blanks(1), box("Text14"), "/", GeneralNumberText(v.Ate),
                                  "=", box("Text26")));
    report.SetLine(40, ReportLine(Blanks(10), "在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01"));

    // The steel stress: Mk in N·mm over the lever arm 0.87·ho and the provided steel.
    report.SetLine(41, ReportLine(Blanks(10), "按荷载效应的标准组合计算的纵向受拉钢筋的等效应力σsk按下列公式计算："));
    v.MkNmm = CheckedFinite(Strict(form, "Text24", "弯矩标准值不是数字，无法写出计算书") * 1000000, Overflow);
    const double h = LenientNumber(box("Text4"));
    v.ho = CheckedFinite((h / 1000 - walls::strip::cover / 1000) * 1000, Overflow);
    report.SetLine(42, ReportLine(Blanks(10), "σsk = Mk/(0.87*ho*As)=", GeneralNumberText(v.MkNmm),
                                  "/(0.87*", Blanks(1), GeneralNumberText(v.ho), "*", box("Text14"), ")"));
    const double AsForStress = Strict(form, "Text14", "钢筋面积不是数字，无法写出计算书");
    // Worked out from h again rather than from v.ho, with 0.87 applied before the return to
    // millimetres; 250 mm gives 174 mm.
    const double leverArm = CheckedFinite(((h / 1000 - walls::strip::cover / 1000) * 0.87) * 1000, Overflow);
    const double stressDivisor = CheckedFinite(AsForStress * leverArm, Overflow);
    // Chosen before the division but used only if the divisor is 0. A wall of exactly 50 mm has no
    // effective depth and gets the first reason; otherwise the steel area is the zero factor.
    const char* zeroStressDivisor =
        leverArm == 0 ? "有效高度ho为0，无法计算钢筋应力σsk" : "钢筋面积为0，无法计算钢筋应力σsk";
    // With Mk = 30 kN·m, As = 754 mm² and an arm of 174 mm this is 30000000/131196, about 228.7
    // N/mm².
    v.sigmaSk = CheckedDivide(v.MkNmm, stressDivisor, zeroStressDivisor, Overflow);
    report.SetLine(43, ReportLine(Blanks(15), "=", GeneralNumberText(v.sigmaSk)));

    // ψ from ftk, ρte as its box shows it, and the same σsk.
    report.SetLine(44, ReportLine(Blanks(10), "裂缝间纵向受拉钢筋应变不均匀系数ψ，按下列公式计算："));
    // A grade outside the table leaves 0 in Text28; that still converts, and ψ then comes out as
    // 1.1.
    const double ftk = Strict(form, "Text28", "ftk不是数字（请先进行裂缝计算），无法写出计算书");
    const double rhoTe = Strict(form, "Text26", "有效配筋率ρte不是数字，无法写出计算书");
    const double ftkOverRhoTe = CheckedDivide(ftk * 0.65, rhoTe, "有效配筋率ρte为0，无法计算ψ", Overflow);
    // Keeps the formula's value without the lower limit. For ftk = 2.01, ρte = 0.01 and σsk =
    // 228.7 it is 1.1 - 130.65/228.7, about 0.529.
    v.psi = CheckedFinite(1.1 - CheckedDivide(ftkOverRhoTe, v.sigmaSk, "钢筋应力σsk为0，无法计算ψ", Overflow),
                          Overflow);
    // The fixed text ends in "=0"; the text of ψ follows it directly. Below
    // its lower limit the line says so; the crack width was found with 0.2.
    // The comparison is on the value as printed, so the inequality holds.
    const std::string psiText = GeneralNumberText(v.psi);
    // The 0.2 here and in the printed note repeats PsiLowerLimit, so a change to that constant
    // must be made here as well.
    const bool belowLimit = CheckedStrictNumber(psiText, Overflow) < 0.2;
    report.SetLine(45, ReportLine(Blanks(10), "ψ＝1.1-0.65*ftk/ρte/σsk=0", psiText, belowLimit ? "<0.2，取ψ=0.2" : ""));

    // The crack width and the verdict, as their boxes show them.
    report.SetLine(46, ReportLine(Blanks(10), "最大裂缝宽度ωmax，按下列公式计算：", Blanks(1)));
    // Copied from the check, not derived from the σsk and ψ above. Continuing the example with 12
    // mm bars and Es = 200000, (96 + 95)·2.1·0.529·228.7/200000 is about 0.242 mm, over the 0.2
    // limit.
    report.SetLine(47, ReportLine(Blanks(10), "ωmax = αcr*ψ*σsk*(1.9*c+0.08*deq/ρte)/Es=", box("Text15"), "mm"));
    report.SetLine(48, ReportLine(Blanks(10), box("Text18")));
    // clang-format on
    return out;
}

void BuildCalculationReport(walls::Form& form) {
    const std::string joined = AssembleCalculationReport(form).report.Joined();
    form.SetText("Text29", joined);
}

}  // namespace basement_wall
