#include "side_wall/side_wall_report.h"

#include <string>
#include <string_view>

#include "common/calculation_report.h"
#include "common/number_text.h"
#include "common/private_use_glyphs.h"
#include "common/strip_width.h"

namespace side_wall {
namespace {

// F0, F2 and F4 fix the number of decimals and G prints the general form, so a value's look is
// chosen where it is printed. They shape the display only: a printed result comes from the stored
// value, not from the shortened operands beside it. A ρte of 0.0137 shows as 0.01 in a formula, so
// working the printed line by hand can give a slightly different answer.
std::string F0(double v) { return walls::FixedDecimals(v, 0); }
std::string F2(double v) { return walls::FixedDecimals(v, 2); }
std::string F4(double v) { return walls::FixedDecimals(v, 4); }
// Overloaded for double and float, so the argument's type picks the form. The F helpers have no
// float version: a float such as xa is widened to double before it is formatted.
std::string G(double v) { return walls::GeneralNumberText(v); }
// Values held in single precision show at most 7 significant digits.
std::string G(float v) { return walls::GeneralNumberText(v); }

using walls::Blanks;
using walls::ReportLine;

// The private-use characters the report prints.
using walls::glyph::BarGrade;
using walls::glyph::ExponentMinus3;
using walls::glyph::ExponentMinus5;
using walls::glyph::ExponentSix;
using walls::glyph::ExponentSixDepth;
using walls::glyph::IdeographicSpace;
using walls::glyph::RootExponent;
using walls::glyph::Superscript2;
using walls::glyph::Superscript3;

// The level that holds the water table closes the first conditions line.
std::string_view WaterLevelText(const SideWallInput& in, WaterTableCase waterCase) {
    // Tested before the case, because a table below the base lies in no storey and must not be
    // reported as standing in one, whatever case the loads were formed with.
    if (in.waterBelowBase) return "mm；(在底板以下)";
    switch (waterCase) {
        case WaterTableCase::Level1: return "mm；(在负一层)";
        case WaterTableCase::Level2: return "mm；(在负二层)";
        case WaterTableCase::Level3: return "mm；(在负三层)";
    }
    // Reached only by a value outside the three enumerators, and gives an empty text. Leaving out
    // a default label lets a compiler that checks switches warn when an enumerator is added
    // without its text.
    return {};
}

// The formulas of qC and qB as the case forms them: with the water table in
// level -1, C and B lie below it; in level -2 only B does; in level -3 both lie
// above it and qB takes the whole height H2 below the water table.
std::string_view QcFormulaText(WaterTableCase waterCase) {
    switch (waterCase) {
        // C lies at depth Lo+L1, so L1+Lo-H1 is its depth below the water table: with Lo=500,
        // L1=3000 and H1=1500 that is 2000 mm. Over this height the submerged soil adds Ko×γ` and
        // the water adds 10 per metre. In the other two cases C is above the water and only the
        // dry soil term remains, hence their equal texts.
        case WaterTableCase::Level1: return "qC=q1+q2+(Ko×γ` +10)×(L1+Lo-H1)=";
        case WaterTableCase::Level2: return "qC=q1+Ko×γ×(Lo+L1)=";
        case WaterTableCase::Level3: return "qC=q1+Ko×γ×(Lo+L1)=";
    }
    return {};
}

std::string_view QbFormulaText(WaterTableCase waterCase) {
    switch (waterCase) {
        case WaterTableCase::Level1: return "qB=q1+q2+(Ko×γ` +10)×(L2+L1+Lo-H1)=";
        // H2-L3 is the same depth that level 1 writes as L2+L1+Lo-H1, since H2 is the total height
        // less H1. With Lo=500, three storeys of 3000 and H1=5000, H2 is 4500 and H2-L3 is 1500,
        // just as 3000+3000+500-5000 is.
        case WaterTableCase::Level2: return "qB=q1+q2+(Ko×γ` +10)×(H2-L3)=";
        case WaterTableCase::Level3: return "qB=q1+Ko×γ×(Lo+L1+L2)+(Ko×γ` +10)×H2=";
    }
    return {};
}

// The relation of a compression-zone depth to the balanced depth, as it holds.
std::string_view BalancedDepthRelation(bool overReinforced) { return overReinforced ? "mm>ξb×ho=" : "mm<ξb×ho="; }

// Where the formula's ψ lies below its lower limit, its line says that the
// width takes the limit.
std::string_view PsiLimitText(const StoreyCrackCheck& c, std::string_view text) {
    // With ftk=2.01, ρte=0.01 and σsk=100 the formula gives 1.1-1.3065=-0.2065; the line prints
    // that value and then this text, which says 0.2 is used. The storey number is part of the
    // text, so each caller passes its own wording. The view returned refers to the caller's
    // characters and owns nothing.
    return c.psiAtLowerLimit ? text : std::string_view();
}

// Lines 1 to 75: conditions, loads, moment distribution, section design and
// crack widths.
void FormatCaseLines(const SideWallResults& r, walls::CalculationReport& report) {
    const SideWallInput& in = r.input;
    const StoreyData& s1 = in.storeys[0];
    const StoreyData& s2 = in.storeys[1];
    const StoreyData& s3 = in.storeys[2];
    // Storey values are indexed from the roof down, and the support at the foot of storeys 1, 2
    // and 3 is C, B and A. The supports array follows the same order, so index 0 in either array
    // belongs to the section at C.
    const double L1 = s1.L, L2 = s2.L, L3 = s3.L;
    const double d1 = s1.d, d2 = s2.d, d3 = s3.d;
    const LateralLoads& q = r.loads;
    const double MC = r.fixedEnd.MC, MB = r.fixedEnd.MB, MA = r.fixedEnd.MA;
    const DistributionFactors& f = r.factors;
    const auto& sum = r.table.sum;
    using enum End;
    // An entry of the distribution table prints as its fixed sign (a literal
    // of the line) followed by its term, which keeps its own sign.
    const auto term = [&r](int row, End end) { return F2(r.table.term[row - 1][end]); };
    const double Mc = r.supports.Mc, Mb = r.supports.Mb, Ma = r.supports.Ma;
    const double xiB = r.design.xiB;
    const SupportDesign& designC = r.design.supports[0];
    const SupportDesign& designB = r.design.supports[1];
    const SupportDesign& designA = r.design.supports[2];
    const double xc = designC.x, xb = designB.x;
    // Kept as float, so the value printed is the one the design holds in single precision.
    const float xa = r.design.xa;
    // These three are the steel areas required for strength, while As1, As2 and As3 below are the
    // areas of the bars provided. The two sets are printed in different sections and must not be
    // exchanged.
    const double Asc = designC.As, Asb = designB.As, Asa = designA.As;
    const StoreyCrackCheck& c1 = r.storeys[0];
    const StoreyCrackCheck& c2 = r.storeys[1];
    const StoreyCrackCheck& c3 = r.storeys[2];
    const double As1 = c1.As, As2 = c2.As, As3 = c3.As;
    const double Ate1 = c1.Ate, Ate2 = c2.Ate, Ate3 = c3.Ate;
    const bool anyAtFloor = c1.atFloor || c2.atFloor || c3.atFloor;

    // The effective depths, as the report forms them, and the characteristic moments.
    const double ho1 = d1 - walls::strip::cover, ho2 = d2 - walls::strip::cover, ho3 = d3 - walls::strip::cover;
    const double Mk1 = r.storeys[0].Mk, Mk2 = r.storeys[1].Mk, Mk3 = r.storeys[2].Mk;

    // Texts of the values that more than one line prints, each formed once;
    // the suffix names the number form ({G}, {F0}, {F2}, {F4}).
    const std::string gammaG = G(in.gamma), gammaPrimeG = G(in.gammaPrime), KoF2 = F2(in.Ko);
    const std::string H1G = G(in.H1), H2G = G(in.H2), pG = G(in.p);
    const std::string d1G = G(d1), d2G = G(d2), d3G = G(d3);
    const std::string fcG = G(in.fc), fyG = G(in.fy), ftkG = G(in.ftk);
    const std::string MCF2 = F2(MC), MBF2 = F2(MB), MAF2 = F2(MA);
    const std::string McF0 = F0(Mc), MbF0 = F0(Mb), MaF0 = F0(Ma);
    const std::string McRedistributedF0 = F0(r.supports.McRedistributed),
                      MbRedistributedF0 = F0(r.supports.MbRedistributed),
                      MaRedistributedF0 = F0(r.supports.MaRedistributed);
    const std::string ho1G = G(ho1), ho2G = G(ho2), ho3G = G(ho3);
    const std::string xcF2 = F2(xc), xbF2 = F2(xb), xaF2 = F2(xa);
    const std::string Mk1F0 = F0(Mk1), Mk2F0 = F0(Mk2), Mk3F0 = F0(Mk3);
    const std::string As1F0 = F0(As1), As2F0 = F0(As2), As3F0 = F0(As3);
    const std::string Ate1G = G(Ate1), Ate2G = G(Ate2), Ate3G = G(Ate3);
    const std::string sigmaSk1F0 = F0(c1.sigmaSk), sigmaSk2F0 = F0(c2.sigmaSk), sigmaSk3F0 = F0(c3.sigmaSk);
    const std::string rhoTe1F2 = F2(c1.rhoTe), rhoTe2F2 = F2(c2.rhoTe), rhoTe3F2 = F2(c3.rhoTe);
    const std::string psi1F4 = F4(c1.psi), psi2F4 = F4(c2.psi), psi3F4 = F4(c3.psi);

    // Each report line is broken where its printed line turns.
    // clang-format off
    report.SetLine(1, ReportLine(Blanks(16), "地 下 室 侧 壁 计 算 书"));
    report.SetLine(2, ReportLine(Blanks(2)));
    report.SetLine(3, ReportLine("条件：1、土质参数：容重γ=", gammaG, "kN/m", Superscript3,
                                 "，浮容重γ` =", Blanks(1), gammaPrimeG, "kN/m", Superscript3,
                                 "，静止土压力系数Ko=", KoF2,
                                 "，地下水头高度H1=", G(in.H1Typed), WaterLevelText(in, r.waterCase)));
    report.SetLine(4, ReportLine(Blanks(6), "2、地下室参数：覆土层厚Lo=", G(in.Lo),
                                 "mm，地下一层层高L1=", G(L1),
                                 "mm，地下二层层高L2=", G(L2),
                                 "mm，地下三层层高L3=", G(L3), "mm；"));
    report.SetLine(5, ReportLine(Blanks(21), "地面堆载p=", pG, "kN/m", Superscript2,
                                 "，侧壁厚度：地下一层d1=", d1G,
                                 "mm；地下二层d2=", d2G,
                                 "mm；地下三层d3=", d3G, "mm；"));
    report.SetLine(6, ReportLine(Blanks(21), "临水面保护层为50mm；"));
    // The grade is echoed as it was typed; the ξb line prints the parsed number C instead.
    report.SetLine(7, ReportLine(Blanks(6), "3、材料参数：混凝土强度等级为C", in.gradeText,
                                 "，fc=", fcG, Blanks(1), "N/mm", Superscript2,
                                 "，钢筋抗拉强度为fy=", fyG, "N/mm", Superscript2, "；"));
    report.SetLine(8, "");
    report.SetLine(9, ReportLine("计算：1、荷载计算，土压力按静止土压力计算  [《全国民用建筑工程设计技术措施》2.6.2]"));
    report.SetLine(10, ReportLine(Blanks(9), "堆载折算为土压力   q1=Ko×p=",
                                  KoF2, "×", pG,
                                  "=", F2(q.q1), "kN/m", Superscript2));
    report.SetLine(11, ReportLine(Blanks(9), "地下水位以上土压力 q2=Ko×γ×H1=",
                                  KoF2, "×", gammaG, "×", H1G, "×10", ExponentMinus3,
                                  "=", F2(q.q2), "kN/m", Superscript2));
    report.SetLine(12, ReportLine(Blanks(9), "地下水位以下土压力 q3=Ko×γ`×H2=",
                                  KoF2, "×", gammaPrimeG, "×", H2G, "×10", ExponentMinus3,
                                  "=", F2(q.q3), "kN/m", Superscript2));
    report.SetLine(13, ReportLine(Blanks(9), "水压力             q4=γw×H2=10×",
                                  H2G, "×10", ExponentMinus3,
                                  "=", F2(q.q4), "kN/m", Superscript2));
    report.SetLine(14, ReportLine(Blanks(9), "qD=q1+Ko×γ×Lo=", F2(q.qD), "kN/m", Superscript2));
    // The symbolic formula must follow the water-table case, since the number beside it was formed
    // by that case; a fixed text would show a derivation that does not lead to the value.
    report.SetLine(15, ReportLine(Blanks(9), QcFormulaText(r.waterCase), F2(q.qC), "kN/m", Superscript2));
    report.SetLine(16, ReportLine(Blanks(9), QbFormulaText(r.waterCase), F2(q.qB), "kN/m", Superscript2));
    report.SetLine(17, ReportLine(Blanks(9), "qA=q1+q2+q3+q4=", F2(q.qA), "kN/m", Superscript2));
    report.SetLine(18, ReportLine(Blanks(6), "2、弯距计算，按多跨梁弯距分配法支座弯距调幅0.8计算，"));
    report.SetLine(19, ReportLine(Blanks(9), "顶点按铰支座，其余按固支座，按静力计算手册计算"));
    report.SetLine(20, ReportLine(Blanks(9), "MD=0；", Blanks(8)));
    // Storey 1 is pinned at D and fixed at C, so its moment differs in form from the two below. A
    // uniform load q gives 15×q×L²/120, the familiar q×L²/8. With qD=10, qC=40 and L1=3 m, the
    // result is 1.2×(70+320)×9/120=35.1 kN.m.
    report.SetLine(21, ReportLine(Blanks(9), "MC=1.2×(7×qD+8×qC)×L1", Superscript2, "/120=",
                                  MCF2, Blanks(1), "kN.m", Blanks(1)));
    report.SetLine(22, ReportLine(Blanks(9), "MB=1.2×[(qB-qC)×L2", Superscript2, "/20+qC×L2", Superscript2, "/12]=",
                                  MBF2, Blanks(1), "kN.m", Blanks(1)));
    report.SetLine(23, ReportLine(Blanks(9), "MA=1.2×[(qA-qB)×L3", Superscript2, "/20+qB×L3", Superscript2, "/12]=",
                                  MAF2, Blanks(1), "kN.m", Blanks(1)));
    report.SetLine(24, ReportLine(Blanks(9), "弯距分配："));
    report.SetLine(25, ReportLine(Blanks(23),
                                  "D点：              C点：                   B点：                   A点："));
    report.SetLine(26, ReportLine(Blanks(9), "截面：              1000×", d1G,
                                  Blanks(14), "1000×", d2G,
                                  Blanks(17), "1000×", d3G, Blanks(18)));
    // The stiffnesses print as stored; the power of ten is text only, so the stored values must
    // already be in units of 10^6.
    report.SetLine(27, ReportLine(Blanks(9), "线刚度i=I/L：", Blanks(7), F2(f.i1), "×10", ExponentSix,
                                  Blanks(13), F2(f.i2), "×10", ExponentSix,
                                  Blanks(16), F2(f.i3), "×10", ExponentSix));
    report.SetLine(28, ReportLine(Blanks(9), "分配系数μ：", Blanks(17), F2(f.muCD), "；", F2(f.muCB), "；",
                                  Blanks(11), F2(f.muBC), "；", F2(f.muBA),
                                  Blanks(20), "0"));
    // Row 1 of the distribution table is printed straight from the fixed-end moments. The literal
    // signs -, +, -, +, - repeat the first row of EntrySign and must change together with it.
    report.SetLine(29, ReportLine(Blanks(9), "固端弯距：                 -", MCF2, "；+", MBF2,
                                  "；     -", MBF2, "；+", MAF2,
                                  "；         -", MAF2));
    // Rows are counted from 1, so term(2, CD) reads index 1 of the table. Rows 2, 4 and 6 balance
    // joints C and B, and support A, being fixed, takes no share and shows a literal 0. The signs
    // in the text are those of EntrySign; altering only one of the two would make the printed rows
    // disagree with their sums.
    report.SetLine(30, ReportLine(Blanks(9), "开始分配：                 -", term(2, CD), "；-", term(2, CB),
                                  Blanks(9), "-", term(2, BC), "；-", term(2, BA),
                                  Blanks(18), "0"));
    // Rows 3, 5 and 7 carry moments over to the far ends. CD receives nothing because D is a pin,
    // and BA receives nothing because the fixed end A is never released, so both stand as a
    // literal 0 without reading the table.
    report.SetLine(31, ReportLine(Blanks(41), "0；-", term(3, CB),
                                  "；        -", term(3, BC),
                                  "；0                  -", term(3, AB)));
    report.SetLine(32, ReportLine(Blanks(37), "+", term(4, CD), "；+", term(4, CB),
                                  "；         +", term(4, BC), "；+", term(4, BA),
                                  Blanks(18), "0"));
    report.SetLine(33, ReportLine(Blanks(41), "0；+", term(5, CB),
                                  "；         +", term(5, BC),
                                  "；0                   +", term(5, AB)));
    report.SetLine(34, ReportLine(Blanks(37), "-", term(6, CD), "；-", term(6, CB),
                                  "；         -", term(6, BC), "；-", term(6, BA),
                                  Blanks(19), "0"));
    report.SetLine(35, ReportLine(Blanks(41), "0；-", term(7, CB),
                                  "；         -", term(7, BC),
                                  "；0                   -", term(7, AB)));
    // Unlike the rows above, the sums have no literal sign in front: their own sign is part of the
    // value.
    report.SetLine(36, ReportLine(Blanks(9), "支座弯距：              ∑=", F2(sum[CD]), "；∑=", F2(sum[CB]),
                                  Blanks(3), "∑=", F2(sum[BC]), "；∑=", F2(sum[BA]),
                                  Blanks(6), "∑=", F2(sum[AB])));
    report.SetLine(37, ReportLine(Blanks(9), "简化为                        Mc=", McF0,
                                  "kN.m           Mb=", MbF0,
                                  "kN.m             Ma=", MaF0, "kN.m"));
    report.SetLine(38, ReportLine(Blanks(9), "支座调幅0.8后                 Mc=", McRedistributedF0,
                                  "kN.m           Mb=", MbRedistributedF0,
                                  "kN.m             Ma=", MaRedistributedF0, "kN.m"));
    report.SetLine(39, ReportLine(Blanks(9), "根据规范公式7.1.4：   ξb=0.8÷{1+", fyG,
                                  "÷[20000×(0.0033-<", G(in.C), "-50>×10", ExponentMinus5, ")]}=", F4(xiB)));
    report.SetLine(40, ReportLine(Blanks(9), "根据规范公式7.2.1-1：受压区高度x=ho-(ho", Superscript2,
                                  "-2*M/α1/fc/b)", RootExponent));
    // The section is a strip 1000 mm wide. With ho=200, M=50 and fc=14.3, 2×50×10^6/14.3/1000 is
    // about 6993, the root of 40000-6993 is about 181.68, and x is about 18.32 mm. The relation
    // text that follows already begins with the unit mm of x, so none is added before it.
    report.SetLine(41, ReportLine(Blanks(28), "xc=", ho1G, "-(", Blanks(1), ho1G, Superscript2,
                                  "- 2×", McRedistributedF0, "×10", ExponentSixDepth,
                                  "/1.0/", fcG, "/1000)", RootExponent, "=", xcF2,
                                  BalancedDepthRelation(designC.overReinforced), F2(designC.xiBho), "mm"));
    report.SetLine(42, ReportLine(Blanks(28), "xb=", ho2G, "-(", Blanks(1), ho2G, Superscript2,
                                  "- 2×", MbRedistributedF0, "×10", ExponentSixDepth,
                                  "/1.0/", fcG, "/1000)", RootExponent, "=", xbF2,
                                  BalancedDepthRelation(designB.overReinforced), F2(designB.xiBho), "mm"));
    report.SetLine(43, ReportLine(Blanks(28), "xa=", ho3G, "-(", Blanks(1), ho3G, Superscript2,
                                  "- 2×", MaRedistributedF0, "×10", ExponentSixDepth,
                                  "/1.0/", fcG, "/1000)", RootExponent, "=", xaF2,
                                  BalancedDepthRelation(designA.overReinforced), F2(designA.xiBho), "mm"));
    report.SetLine(44, ReportLine(Blanks(9), "根据规范公式7.2.1-2：纵向受拉钢筋 As=α1×fc×b×x/fy"));
    // Steel follows from balancing the concrete's compression against the bars' tension. The
    // x=18.32 mm of the example above, with fc=14.3 and fy=300, needs 14.3×1000×18.32/300, about
    // 873 mm².
    report.SetLine(45, ReportLine(Blanks(28), "Asc=1×", fcG, "×1000×", xcF2, "/", fyG,
                                  "=", F0(Asc), "mm", Superscript2));
    report.SetLine(46, ReportLine(Blanks(28), "Asb=1×", fcG, "×1000×", xbF2, "/", fyG,
                                  "=", F0(Asb), "mm", Superscript2));
    report.SetLine(47, ReportLine(Blanks(28), "Asa=1×", fcG, "×1000×", xaF2, "/", fyG,
                                  "=", F0(Asa), "mm", Superscript2));
    report.SetLine(48, "");
    report.SetLine(49, ReportLine(Blanks(6), "3、裂缝计算："));
    report.SetLine(50, ReportLine(Blanks(9), "弯距标准值：       Mc=", McF0, "/1.2=", Mk1F0,
                                  "kN.m        Mb=", MbF0, "/1.2=", Mk2F0,
                                  "kN.m       Ma=", MaF0, "/1.2=", Mk3F0, "kN.m"));
    // Diameter and spacing are echoed as typed, while the area is the computed one.
    report.SetLine(51, ReportLine(Blanks(9), "实配钢筋为：负一层", BarGrade, s1.diameterText, "@", s1.spacingText,
                                  "钢筋面积As1=", As1F0, "mm", Superscript2));
    report.SetLine(52, ReportLine(Blanks(21), "负二层", BarGrade, s2.diameterText, "@", s2.spacingText,
                                  "钢筋面积As2=", As2F0, "mm", Superscript2));
    report.SetLine(53, ReportLine(Blanks(21), "负三层", BarGrade, s3.diameterText, "@", s3.spacingText,
                                  "钢筋面积As3=", As3F0, "mm", Superscript2));
    report.SetLine(54, ReportLine(Blanks(9), "带肋钢筋的相对粘结特性系数          υ ＝ 1.0"));
    report.SetLine(55, ReportLine(Blanks(9), "矩形截面受弯构件，构件受力特征系数  αcr ＝ 2.1", IdeographicSpace));
    report.SetLine(56, ReportLine(Blanks(9), "对矩形截面的受弯构件：Ate=0.5×b×h"));
    report.SetLine(57, ReportLine(Blanks(21), "负一层： Ate1=0.5×1000×", d1G, "=", Ate1G, "mm", Superscript2));
    report.SetLine(58, ReportLine(Blanks(21), "负二层： Ate2=0.5×1000×", d2G, "=", Ate2G, "mm", Superscript2));
    report.SetLine(59, ReportLine(Blanks(21), "负三层： Ate3=0.5×1000×", d3G, "=", Ate3G, "mm", Superscript2));
    // The ratio is formed again from As and Ate so that it shows the value before the floor of
    // 0.01. With As=1005 and a 250 mm wall, Ate is 125000 and the line ends in 0.0080, while the ψ
    // and width lines go on with 0.01.
    report.SetLine(60, ReportLine(Blanks(21), "负一层： ρte1=As1/Ate1=", G(As1), "/", Ate1G, "=", F4(As1 / Ate1)));
    report.SetLine(61, ReportLine(Blanks(21), "负二层： ρte2=As2/Ate2=", G(As2), "/", Ate2G, "=", F4(As2 / Ate2)));
    report.SetLine(62, ReportLine(Blanks(21), "负三层： ρte3=As3/Ate3=", G(As3), "/", Ate3G, "=", F4(As3 / Ate3)));
    // When no storey is at the floor, a line of blanks takes the note's place, so the line numbers
    // after it stay the same.
    report.SetLine(63, anyAtFloor ? ReportLine(Blanks(9), "在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01")
                                  : ReportLine(Blanks(8)));
    report.SetLine(64, ReportLine(Blanks(9), "纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)"));
    // Mk is in kN·m, and 10^6 turns it into N·mm. For Mk=30, ho=200 and As=1005 the stress is
    // 30×10^6/(0.87×200×1005), about 172 N/mm².
    report.SetLine(65, ReportLine(Blanks(21), "负一层： σsk1=", Mk1F0, "×10", ExponentSix,
                                  "/(0.87×", ho1G, "×", As1F0, ")=", sigmaSk1F0, "N/mm", Superscript2));
    report.SetLine(66, ReportLine(Blanks(21), "负二层： σsk2=", Mk2F0, "×10", ExponentSix,
                                  "/(0.87×", ho2G, "×", As2F0, ")=", sigmaSk2F0, "N/mm", Superscript2));
    report.SetLine(67, ReportLine(Blanks(21), "负三层： σsk3=", Mk3F0, "×10", ExponentSix,
                                  "/(0.87×", ho3G, "×", As3F0, ")=", sigmaSk3F0, "N/mm", Superscript2));
    report.SetLine(68, ReportLine(Blanks(9), "钢筋应变不均匀系数      ψ=1.1-0.65×ftk/ρte/σsk"));
    // The next three lines print the formula's own result, even when it is below 0.2; the width
    // lines further down print the ψ that was really used. Both must be kept apart, or a limited ψ
    // would appear as if the formula had given it.
    report.SetLine(69, ReportLine(Blanks(21), "负一层：   ψ1=1.1-0.65×", ftkG, "/", rhoTe1F2, "/", sigmaSk1F0,
                                  "=", F4(c1.psiFormula), PsiLimitText(c1, "<0.2，取ψ1=0.2")));
    report.SetLine(70, ReportLine(Blanks(21), "负二层：   ψ2=1.1-0.65×", ftkG, "/", rhoTe2F2, "/", sigmaSk2F0,
                                  "=", F4(c2.psiFormula), PsiLimitText(c2, "<0.2，取ψ2=0.2")));
    report.SetLine(71, ReportLine(Blanks(21), "负三层：   ψ3=1.1-0.65×", ftkG, "/", rhoTe3F2, "/", sigmaSk3F0,
                                  "=", F4(c3.psiFormula), PsiLimitText(c3, "<0.2，取ψ3=0.2")));
    report.SetLine(72, ReportLine(Blanks(9), "最大裂缝宽度         ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es"));
    // With ψ=0.3384, σsk=171.6, a 16 mm bar and ρte=0.01, the bracket is 95+128=223 and the width
    // is 2.1×0.3384×171.6×223/200000, about 0.14 mm.
    report.SetLine(73, ReportLine(Blanks(21), "负一层：ωmax1=2.1×", psi1F4, "×", sigmaSk1F0,
                                  "×(1.9×50+0.08×", G(c1.deq), "/", rhoTe1F2, ")/200000=",
                                  F2(c1.omegaMax), "mm"));
    report.SetLine(74, ReportLine(Blanks(21), "负二层：ωmax2=2.1×", psi2F4, "×", sigmaSk2F0,
                                  "×(1.9×50+0.08×", G(c2.deq), "/", rhoTe2F2, ")/200000=",
                                  F2(c2.omegaMax), "mm"));
    // Storey 3 prints the single-precision diameter itself and not deq, which holds the same value
    // widened to double. Through the double form of G, a diameter of 16.1 could show the extra
    // digits that widening brings in.
    report.SetLine(75, ReportLine(Blanks(21), "负三层：ωmax3=2.1×", psi3F4, "×", sigmaSk3F0,
                                  "×(1.9×50+0.08×", G(s3.barDiameterSingle), "/", rhoTe3F2, ")/200000=",
                                  F2(c3.omegaMax), "mm"));
    // clang-format on
}

// Lines 76 to 89: the civil-air-defence storey under its equivalent static load.
void FormatCivilDefenceLines(const SideWallResults& r, const CivilDefenceResult& cd, walls::CalculationReport& report) {
    const SideWallInput& in = r.input;
    // The moments before redistribution are used; each branch below divides them by 1.2 before
    // adding the civil-defence moment.
    const double Mc = r.supports.Mc, Mb = r.supports.Mb, Ma = r.supports.Ma;
    const double ho = cd.dn - walls::strip::cover;

    const std::string qeG = G(cd.qe), fcrG = G(cd.fcr), fyrG = G(cd.fyr);
    const std::string hoG = G(ho), xiBhoF2 = F2(cd.xiBho);
    const std::string Mr1F2 = F2(cd.Mr1), Mr2F2 = F2(cd.Mr2), x1F2 = F2(cd.x1), x2F2 = F2(cd.x2);

    // Each report line is broken where its printed line turns.
    // clang-format off
    report.SetLine(76, ReportLine(Blanks(6), "3、人防计算："));
    report.SetLine(77, ReportLine(Blanks(9), "本工程负", in.nText,
                                  "层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=",
                                  qeG, "kN/m", Superscript2));
    report.SetLine(78, ReportLine(Blanks(9), "材料调整：混凝土fcr=1.5×", G(in.fc), "=", fcrG, "N/mm", Superscript2,
                                  "，钢筋抗拉强度为", G(cd.kr), "×", G(in.fy), "=", fyrG, "N/mm", Superscript2));
    report.SetLine(79, ReportLine(Blanks(9), "按规范要求仅计算侧壁强度，不用验算裂缝及挠度"));
    // The storey by exact equality of n; storey 1 is pinned at the roof, so
    // its top carries no moment and its fixed-end moment takes the divisor 8.
    if (cd.n == 3) {
        // For storey 3 the top support is B and the bottom is A, so Mb and Ma enter. Ln is in
        // millimetres and is multiplied by 0.001 for the formula. With qe=60 and a height of 3000,
        // Mr is 60×9/12=45; an Mb of 60 then gives Mr1=50+45=95 kN.m.
        const std::string MrG = G(cd.Mr);
        report.SetLine(80, ReportLine(Blanks(9), "人防弯距Mr=qe×L", Superscript2, "/12=",
                                      qeG, "×", G(0.001 * cd.Ln), Superscript2, "/12=", MrG, "kN.m"));
        report.SetLine(81, ReportLine(Blanks(9), "标准弯距组合：顶端弯距Mr1=", F2(Mb / 1.2), "+", MrG,
                                      "=", Mr1F2, "kN.m"));
        report.SetLine(82, ReportLine(Blanks(23), "底端弯距Mr2=", F2(Ma / 1.2), "+", MrG, "=", Mr2F2, "kN.m"));
    } else if (cd.n == 2) {
        // Storey 2 spans from C to B, so Mc belongs to the top and Mb to the bottom; apart from
        // this the lines match those of storey 3.
        const std::string MrG = G(cd.Mr);
        report.SetLine(80, ReportLine(Blanks(9), "人防弯距Mr=qe×L", Superscript2, "/12=",
                                      qeG, "×", G(0.001 * cd.Ln), Superscript2, "/12=", MrG, "kN.m"));
        report.SetLine(81, ReportLine(Blanks(9), "标准弯距组合：顶端弯距Mr1=", F2(Mc / 1.2), "+", MrG,
                                      "=", Mr1F2, "kN.m"));
        report.SetLine(82, ReportLine(Blanks(23), "底端弯距Mr2=", F2(Mb / 1.2), "+", MrG, "=", Mr2F2, "kN.m"));
    } else if (cd.n == 1) {
        const std::string MrF2 = F2(cd.Mr);
        report.SetLine(80, ReportLine(Blanks(9), "人防弯距Mr=qe×L", Superscript2, "/8=",
                                      qeG, "×", G(0.001 * cd.Ln), Superscript2, "/8=", MrF2, "kN.m"));
        report.SetLine(81, ReportLine(Blanks(9), "标准弯距组合：顶端弯距Mr1=0"));
        report.SetLine(82, ReportLine(Blanks(23), "底端弯距Mr2=", F2(Mc / 1.2), "+", MrF2, "=", Mr2F2, "kN.m"));
    }
    report.SetLine(83, ReportLine(Blanks(9), "受压区高度x=ho-(ho", Superscript2, "-2*M/α1/fcr/b)", RootExponent));
    // A top moment of zero, as in storey 1, makes the root equal to ho, so x1 and the Asr1 two
    // steps later come out as 0 and need no special line.
    report.SetLine(84, ReportLine(Blanks(18), "x1=", hoG, "-(", Blanks(1), hoG, Superscript2,
                                  "- 2×", Mr1F2, "×10", ExponentSixDepth, "/1.0/", fcrG, "/1000)", RootExponent,
                                  "=", x1F2, BalancedDepthRelation(cd.topOverReinforced), xiBhoF2, "mm"));
    report.SetLine(85, ReportLine(Blanks(18), "x2=", hoG, "-(", Blanks(1), hoG, Superscript2,
                                  "- 2×", Mr2F2, "×10", ExponentSixDepth, "/1.0/", fcrG, "/1000)", RootExponent,
                                  "=", x2F2, BalancedDepthRelation(cd.bottomOverReinforced), xiBhoF2, "mm"));
    report.SetLine(86, ReportLine(Blanks(9), "受拉钢筋 Asr=α1×fcr×b×x/fyr"));
    report.SetLine(87, ReportLine(Blanks(17), "Asr1=1×", fcrG, "×1000×", x1F2, "/", fyrG,
                                  "=", F0(cd.Asr1), "mm", Superscript2));
    report.SetLine(88, ReportLine(Blanks(17), "Asr2=1×", fcrG, "×1000×", x2F2, "/", fyrG,
                                  "=", F0(cd.Asr2), "mm", Superscript2));
    // Which steel governs, as the comparison with the bars provided holds.
    constexpr std::string_view crackSteelGoverns = "人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。";
    constexpr std::string_view civilSteelGoverns = "人防计算配筋面积大于裂缝计算配筋面积，按人防计算配筋。";
    // The flag is set only when a required area is above the provided one, so equal areas select
    // the text that keeps the crack-width steel.
    report.SetLine(89, ReportLine(Blanks(9), cd.exceedsProvided ? civilSteelGoverns : crackSteelGoverns));
    // clang-format on
}

}  // namespace

walls::CalculationReport FormatSideWallReport(const SideWallResults& r) {
    walls::CalculationReport report(ReportLineCount);
    FormatCaseLines(r, report);
    if (r.civil) FormatCivilDefenceLines(r, *r.civil, report);
    return report;
}

}  // namespace side_wall
