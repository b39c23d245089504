// The 96-line report of a press, checked line by line against texts written
// out from the report's line table and the worked values of the design defaults.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/calculation_report.h"
#include "side_wall/side_wall_check.h"
#include "side_wall/side_wall_report.h"
#include "side_wall/tests/design_form.h"

namespace side_wall {
namespace {

// Presses the side wall form in memory and compares the printed report slot by slot with texts
// held in two tables, one for slots 1 to 75 and one for slots 76 to 89. A test edits the form's
// boxes, runs the check on it, formats the results and reads single slots or the joined text. The
// tables are the baseline: variant tests spell out the slots that change and take unchanged ones
// from the tables by index. Blanks are written as counts, because column positions and trailing
// blanks are part of the comparison. The form is the shared state, so a test that tries several
// inputs rebuilds it before each one.
std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Lines 1 to 75 of the design defaults (water table in level -1).
std::vector<std::string> DefaultCaseLines() {
    // Slot n sits at index n - 1, so adding or dropping an entry shifts every later lookup. The
    // printed operands are rounded while the results come from unrounded values, so a line can't
    // be recomputed from its own text: slot 41 prints 65 but used 0.8×80.71 = 64.57, which gives
    // 15.45, where 65 would give 15.55. The span C value is the smaller of the two sums in slot
    // 36, 80.71 and not 81.17.
    return {
        /* 1 */ B(16) + "地 下 室 侧 壁 计 算 书",
        /* 2 */ B(2),
        /* 3 */
        "条件：1、土质参数：容重γ=18kN/m\uE011，浮容重γ` = 11kN/m\uE011，静止土压力系数Ko=0.50，"
        "地下水头高度H1=1000mm；(在负一层)",
        /* 4 */ B(6) +
            "2、地下室参数：覆土层厚Lo=500mm，地下一层层高L1=3500mm，地下二层层高L2=3500mm，"
            "地下三层层高L3=3200mm；",
        /* 5 */ B(21) + "地面堆载p=10kN/m\uE010，侧壁厚度：地下一层d1=350mm；地下二层d2=450mm；地下三层d3=500mm；",
        /* 6 */ B(21) + "临水面保护层为50mm；",
        /* 7 */ B(6) + "3、材料参数：混凝土强度等级为C30，fc=14.3 N/mm\uE010，钢筋抗拉强度为fy=300N/mm\uE010；",
        /* 8 */ "",
        /* 9 */ "计算：1、荷载计算，土压力按静止土压力计算" + B(2) + "[《全国民用建筑工程设计技术措施》2.6.2]",
        /* 10 */ B(9) + "堆载折算为土压力" + B(3) + "q1=Ko×p=0.50×10=5.00kN/m\uE010",
        /* 11 */ B(9) + "地下水位以上土压力 q2=Ko×γ×H1=0.50×18×1000×10\uE017=9.00kN/m\uE010",
        /* 12 */ B(9) + "地下水位以下土压力 q3=Ko×γ`×H2=0.50×11×9700×10\uE017=53.35kN/m\uE010",
        /* 13 */ B(9) + "水压力" + B(13) + "q4=γw×H2=10×9700×10\uE017=97.00kN/m\uE010",
        /* 14 */ B(9) + "qD=q1+Ko×γ×Lo=9.50kN/m\uE010",
        /* 15 */ B(9) + "qC=q1+q2+(Ko×γ` +10)×(L1+Lo-H1)=60.50kN/m\uE010",
        /* 16 */ B(9) + "qB=q1+q2+(Ko×γ` +10)×(L2+L1+Lo-H1)=114.75kN/m\uE010",
        /* 17 */ B(9) + "qA=q1+q2+q3+q4=164.35kN/m\uE010",
        /* 18 */ B(6) + "2、弯距计算，按多跨梁弯距分配法支座弯距调幅0.8计算，",
        /* 19 */ B(9) + "顶点按铰支座，其余按固支座，按静力计算手册计算",
        /* 20 */ B(9) + "MD=0；" + B(8),
        /* 21 */ B(9) + "MC=1.2×(7×qD+8×qC)×L1\uE010/120=67.44 kN.m ",
        /* 22 */ B(9) + "MB=1.2×[(qB-qC)×L2\uE010/20+qC×L2\uE010/12]=113.99 kN.m ",
        /* 23 */ B(9) + "MA=1.2×[(qA-qB)×L3\uE010/20+qB×L3\uE010/12]=147.98 kN.m ",
        /* 24 */ B(9) + "弯距分配：",
        /* 25 */ B(23) + "D点：" + B(14) + "C点：" + B(19) + "B点：" + B(19) + "A点：",
        /* 26 */ B(9) + "截面：" + B(14) + "1000×350" + B(14) + "1000×450" + B(17) + "1000×500" + B(18),
        /* 27 */ B(9) + "线刚度i=I/L：" + B(7) + "1.02×10\uE035" + B(13) + "2.17×10\uE035" + B(16) + "3.26×10\uE035",
        /* 28 */ B(9) + "分配系数μ：" + B(17) + "0.32；0.68；" + B(11) + "0.40；0.60" + B(20) + "0",
        /* 29 */ B(9) + "固端弯距：" + B(17) + "-67.44；+113.99；" + B(5) + "-113.99；+147.98；" + B(9) + "-147.98",
        /* 30 */ B(9) + "开始分配：" + B(17) + "-14.89；-31.66" + B(9) + "-13.59；-20.40" + B(18) + "0",
        /* 31 */ B(41) + "0；-6.80；" + B(8) + "-15.83；0" + B(18) + "-10.20",
        /* 32 */ B(37) + "+2.17；+4.62；" + B(9) + "+6.33；+9.50" + B(18) + "0",
        /* 33 */ B(41) + "0；+3.17；" + B(9) + "+2.31；0" + B(19) + "+4.75",
        /* 34 */ B(37) + "-1.01；-2.15；" + B(9) + "-0.92；-1.39" + B(19) + "0",
        /* 35 */ B(41) + "0；-0.46；" + B(9) + "-1.08；0" + B(19) + "-0.69",
        /* 36 */ B(9) + "支座弯距：" + B(14) + "∑=-81.17；∑=80.71" + B(3) + "∑=-136.77；∑=135.69" + B(6) + "∑=-154.12",
        /* 37 */ B(9) + "简化为" + B(24) + "Mc=81kN.m" + B(11) + "Mb=136kN.m" + B(13) + "Ma=154kN.m",
        /* 38 */ B(9) + "支座调幅0.8后" + B(17) + "Mc=65kN.m" + B(11) + "Mb=109kN.m" + B(13) + "Ma=123kN.m",
        /* 39 */ B(9) + "根据规范公式7.1.4：" + B(3) + "ξb=0.8÷{1+300÷[20000×(0.0033-<30-50>×10\uE033)]}=0.5600",
        /* 40 */ B(9) + "根据规范公式7.2.1-1：受压区高度x=ho-(ho\uE010-2*M/α1/fc/b)\uE029",
        /* 41 */ B(28) + "xc=300-( 300\uE010- 2×65×10\uE034/1.0/14.3/1000)\uE029=15.45mm<ξb×ho=168.00mm",
        /* 42 */ B(28) + "xb=400-( 400\uE010- 2×109×10\uE034/1.0/14.3/1000)\uE029=19.45mm<ξb×ho=224.00mm",
        /* 43 */ B(28) + "xa=450-( 450\uE010- 2×123×10\uE034/1.0/14.3/1000)\uE029=19.59mm<ξb×ho=252.00mm",
        /* 44 */ B(9) + "根据规范公式7.2.1-2：纵向受拉钢筋 As=α1×fc×b×x/fy",
        /* 45 */ B(28) + "Asc=1×14.3×1000×15.45/300=736mm\uE010",
        /* 46 */ B(28) + "Asb=1×14.3×1000×19.45/300=927mm\uE010",
        /* 47 */ B(28) + "Asa=1×14.3×1000×19.59/300=934mm\uE010",
        /* 48 */ "",
        /* 49 */ B(6) + "3、裂缝计算：",
        /* 50 */ B(9) + "弯距标准值：" + B(7) + "Mc=81/1.2=67kN.m" + B(8) + "Mb=136/1.2=113kN.m" + B(7) +
            "Ma=154/1.2=128kN.m",
        // Each expected line on a line of its own.
        // clang-format off
        /* 51 */ B(9) + "实配钢筋为：负一层\uE001" "14@120钢筋面积As1=1,283mm\uE010",
        /* 52 */ B(21) + "负二层\uE001" "16@120钢筋面积As2=1,676mm\uE010",
        /* 53 */ B(21) + "负三层\uE001" "16@100钢筋面积As3=2,011mm\uE010",
        // clang-format on
        /* 54 */ B(9) + "带肋钢筋的相对粘结特性系数" + B(10) + "υ ＝ 1.0",
        /* 55 */ B(9) + "矩形截面受弯构件，构件受力特征系数" + B(2) + "αcr ＝ 2.1\u3000",
        /* 56 */ B(9) + "对矩形截面的受弯构件：Ate=0.5×b×h",
        /* 57 */ B(21) + "负一层： Ate1=0.5×1000×350=175000mm\uE010",
        /* 58 */ B(21) + "负二层： Ate2=0.5×1000×450=225000mm\uE010",
        /* 59 */ B(21) + "负三层： Ate3=0.5×1000×500=250000mm\uE010",
        /* 60 */ B(21) + "负一层： ρte1=As1/Ate1=1282.81591666667/175000=0.0073",
        /* 61 */ B(21) + "负二层： ρte2=As2/Ate2=1675.51466666667/225000=0.0074",
        /* 62 */ B(21) + "负三层： ρte3=As3/Ate3=2010.6176/250000=0.0080",
        /* 63 */ B(9) + "在最大裂缝宽度计算中，当ρte＜0.01 时，取ρte ＝ 0.01",
        /* 64 */ B(9) + "纵向受拉钢筋的等效应力σsk=Mk/(0.87×ho×As)",
        /* 65 */ B(21) + "负一层： σsk1=67×10\uE035/(0.87×300×1,283)=201N/mm\uE010",
        /* 66 */ B(21) + "负二层： σsk2=113×10\uE035/(0.87×400×1,676)=194N/mm\uE010",
        /* 67 */ B(21) + "负三层： σsk3=128×10\uE035/(0.87×450×2,011)=163N/mm\uE010",
        /* 68 */ B(9) + "钢筋应变不均匀系数" + B(6) + "ψ=1.1-0.65×ftk/ρte/σsk",
        /* 69 */ B(21) + "负一层：" + B(3) + "ψ1=1.1-0.65×2.01/0.01/201=0.4496",
        /* 70 */ B(21) + "负二层：" + B(3) + "ψ2=1.1-0.65×2.01/0.01/194=0.4263",
        /* 71 */ B(21) + "负三层：" + B(3) + "ψ3=1.1-0.65×2.01/0.01/163=0.2993",
        /* 72 */ B(9) + "最大裂缝宽度" + B(9) + "ωmax=αcr×ψ×σsk×(1.9×c+0.08×deq/ρte)/Es",
        /* 73 */ B(21) + "负一层：ωmax1=2.1×0.4496×201×(1.9×50+0.08×14/0.01)/200000=0.20mm",
        /* 74 */ B(21) + "负二层：ωmax2=2.1×0.4263×194×(1.9×50+0.08×16/0.01)/200000=0.19mm",
        /* 75 */ B(21) + "负三层：ωmax3=2.1×0.2993×163×(1.9×50+0.08×16/0.01)/200000=0.11mm",
    };
}

// Lines 76 to 89 of the design defaults with the civil-air-defence storey 3.
std::vector<std::string> DefaultCivilDefenceLines() {
    // Slot n sits at index n - 76. The moments continue from the first table: 113.08 is 135.69/1.2
    // and 128.43 is 154.12/1.2, each raised by Mr = 30×3.2²/12 = 25.6. The last entry holds for
    // the default bars, since 773 and 861 stay below the 1,676 and 2,011 provided at the two
    // supports.
    return {
        /* 76 */ B(6) + "3、人防计算：",
        /* 77 */ B(9) + "本工程负3层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=30kN/m\uE010",
        /* 78 */ B(9) + "材料调整：混凝土fcr=1.5×14.3=21.45N/mm\uE010，钢筋抗拉强度为1.35×300=405N/mm\uE010",
        /* 79 */ B(9) + "按规范要求仅计算侧壁强度，不用验算裂缝及挠度",
        /* 80 */ B(9) + "人防弯距Mr=qe×L\uE010/12=30×3.2\uE010/12=25.6kN.m",
        /* 81 */ B(9) + "标准弯距组合：顶端弯距Mr1=113.08+25.6=138.68kN.m",
        /* 82 */ B(23) + "底端弯距Mr2=128.43+25.6=154.03kN.m",
        /* 83 */ B(9) + "受压区高度x=ho-(ho\uE010-2*M/α1/fcr/b)\uE029",
        /* 84 */ B(18) + "x1=450-( 450\uE010- 2×138.68×10\uE034/1.0/21.45/1000)\uE029=14.60mm<ξb×ho=252.00mm",
        /* 85 */ B(18) + "x2=450-( 450\uE010- 2×154.03×10\uE034/1.0/21.45/1000)\uE029=16.25mm<ξb×ho=252.00mm",
        /* 86 */ B(9) + "受拉钢筋 Asr=α1×fcr×b×x/fyr",
        /* 87 */ B(17) + "Asr1=1×21.45×1000×14.60/405=773mm\uE010",
        /* 88 */ B(17) + "Asr2=1×21.45×1000×16.25/405=861mm\uE010",
        /* 89 */ B(9) + "人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。",
    };
}

// Gives the joined text of a run of empty slots, as an empty slot still contributes its line end.
// A count of zero or less gives an empty string.
std::string CrLf(int count) {
    std::string text;
    for (int k = 0; k < count; ++k) text += "\r\n";
    return text;
}

// GoogleTest builds a new fixture object for each test, so an edit to the form can't reach another
// test. Within one test the edits pile up until the form is assigned anew.
class SideWallReportTest : public ::testing::Test {
protected:
    // Starts with the design defaults. It is both input and output: a press also writes the joined
    // report into Text33.
    walls::MapForm form = SideWallDesignForm();

    // Sets both options so that the pair is never left with two selected. The load in Text36 is
    // not touched and keeps its default of 30 unless the test changes it. The storey is passed as
    // text because the report quotes it as typed.
    void SelectCivilDefence(std::string_view storeyText) {
        form.SetSelected("Option1", true);
        form.SetSelected("Option2", false);
        form.SetText("Text35", storeyText);
    }

    // Runs the check on the form as it stands now, so edits must come before the call. The
    // returned report does not follow later edits; another press is needed to see them.
    walls::CalculationReport Press() { return FormatSideWallReport(RunSideWallCheck(form)); }

    // Compares slots first..first+size-1 with the expected texts.
    static void ExpectLines(const walls::CalculationReport& report, int first,
                            const std::vector<std::string>& expected) {
        // Checks as many slots as there are expected texts and no more, so a list that is too
        // short passes without looking at the rest. Callers that care about the tail add a check
        // for empty slots. EXPECT rather than ASSERT lets one run show every differing slot.
        for (std::size_t k = 0; k < expected.size(); ++k) {
            const int slot = first + static_cast<int>(k);
            EXPECT_EQ(report.Line(slot), expected[k]) << "line " << slot;
        }
    }

    static void ExpectEmpty(const walls::CalculationReport& report, int first, int last) {
        // Both ends are included, so 76 to 96 covers 21 slots. A range with first above last
        // checks nothing and passes.
        for (int slot = first; slot <= last; ++slot) EXPECT_EQ(report.Line(slot), "") << "line " << slot;
    }
};

TEST_F(SideWallReportTest, DefaultsWithOrdinaryBasementGiveLines1To75AndNothingAfter) {
    const walls::CalculationReport report = Press();
    // Stops here on a wrong slot count, since the line ends counted further down rest on 96.
    ASSERT_EQ(report.SlotCount(), 96);
    const std::vector<std::string> lines = DefaultCaseLines();
    // Guards the table itself: a missing comma would make the compiler join two neighbouring texts
    // into one, and every later text would then be compared with the wrong slot.
    ASSERT_EQ(lines.size(), 75u);
    ExpectLines(report, 1, lines);
    // With the ordinary basement the civil-air-defence slots still exist but hold empty texts, so
    // the report keeps its full length.
    ExpectEmpty(report, 76, 96);

    std::string joined;
    // Every slot ends with a line end, the last one included, so the line end is added after each
    // text and not between texts.
    for (const std::string& line : lines) joined += line + "\r\n";
    // Slots 76 to 96 are empty, which makes 96 - 75 = 21 bare line ends.
    joined += CrLf(21);
    EXPECT_EQ(report.Joined(), joined);
    // One more than above, because the line end of slot 75 itself comes before the 21 of the empty
    // slots.
    EXPECT_TRUE(report.Joined().ends_with(lines.back() + CrLf(22)));
}

TEST_F(SideWallReportTest, PressPutsTheJoinedReportIntoTheReportBox) {
    // The check must run before the box is read, as the run is what fills it. The expected text is
    // then formatted separately from the returned results, so box and results are shown to agree.
    const SideWallResults results = RunSideWallCheck(form);
    EXPECT_EQ(form.Text("Text33"), FormatSideWallReport(results).Joined());
}

TEST_F(SideWallReportTest, DefaultsWithCivilDefenceAddLines76To89) {
    SelectCivilDefence("3");
    const walls::CalculationReport report = Press();
    // The first 75 slots must stay as they are when civil defence is switched on, since the added
    // part only appends.
    ExpectLines(report, 1, DefaultCaseLines());
    ExpectLines(report, 76, DefaultCivilDefenceLines());
    ExpectEmpty(report, 90, 96);

    const std::string joined = report.Joined();
    // Seven empty slots, 90 to 96, plus the line end of slot 89 itself make eight.
    EXPECT_TRUE(joined.ends_with(DefaultCivilDefenceLines().back() + CrLf(8)));
    std::size_t lineEnds = 0;
    // Steps on by two characters to pass the whole line end just found. The total must equal the
    // slot count whether slots are filled or empty.
    for (std::size_t at = joined.find("\r\n"); at != std::string::npos; at = joined.find("\r\n", at + 2)) ++lineEnds;
    EXPECT_EQ(lineEnds, 96u);
}

TEST_F(SideWallReportTest, CivilDefenceLinesFollowTheStoreyNumber) {
    // Holds the slots that depend on the storey. The other slots of this part are compared with
    // the default table inside the loop.
    struct Case {
        const char* storeyText;
        std::string line77, line80, line81, line82, line84, line85, line87, line88;
    };
    // The part of slot 77 after the storey text. It is the same in every case because the load
    // stays at 30.
    const std::string qeLine = "层为6级人防地下室。查《人防规》50038-94表4.5.3-1外墙等效静荷载标准值qe=30kN/m\uE010";
    // Worked for storey 2: Mr = 30×3.5²/12 = 30.625, and the top moment is 67.2551 + 30.625 =
    // 97.88. With ho = 450 - 50 = 400, x1 = 400 - √(160000 - 2×97.88×10⁶/21450) = 11.58. The input
    // 2.5 must match no storey, so it may not be cut down to 2, while 3abc must still find storey
    // 3.
    const Case cases[] = {
        {"2", B(9) + "本工程负2" + qeLine, B(9) + "人防弯距Mr=qe×L\uE010/12=30×3.5\uE010/12=30.625kN.m",
         B(9) + "标准弯距组合：顶端弯距Mr1=67.26+30.625=97.88kN.m", B(23) + "底端弯距Mr2=113.08+30.625=143.70kN.m",
         B(18) + "x1=400-( 400\uE010- 2×97.88×10\uE034/1.0/21.45/1000)\uE029=11.58mm<ξb×ho=224.00mm",
         B(18) + "x2=400-( 400\uE010- 2×143.70×10\uE034/1.0/21.45/1000)\uE029=17.11mm<ξb×ho=224.00mm",
         B(17) + "Asr1=1×21.45×1000×11.58/405=613mm\uE010", B(17) + "Asr2=1×21.45×1000×17.11/405=906mm\uE010"},
        // Storey 1 is pinned at the roof: divisor 8, Mr with 2 decimals, no top moment.
        {"1", B(9) + "本工程负1" + qeLine, B(9) + "人防弯距Mr=qe×L\uE010/8=30×3.5\uE010/8=45.94kN.m",
         B(9) + "标准弯距组合：顶端弯距Mr1=0", B(23) + "底端弯距Mr2=67.26+45.94=113.19kN.m",
         B(18) + "x1=300-( 300\uE010- 2×0.00×10\uE034/1.0/21.45/1000)\uE029=0.00mm<ξb×ho=168.00mm",
         B(18) + "x2=300-( 300\uE010- 2×113.19×10\uE034/1.0/21.45/1000)\uE029=18.14mm<ξb×ho=168.00mm",
         B(17) + "Asr1=1×21.45×1000×0.00/405=0mm\uE010", B(17) + "Asr2=1×21.45×1000×18.14/405=961mm\uE010"},
        // No storey chosen: lines 80 to 82 empty, the others with dn = 0 and
        // zero moments; x = 0 lies above ξb·ho = 0.56·(0 - 50) = -28, and the
        // lines say so.
        {"4", B(9) + "本工程负4" + qeLine, "", "", "",
         B(18) + "x1=-50-( -50\uE010- 2×0.00×10\uE034/1.0/21.45/1000)\uE029=0.00mm>ξb×ho=-28.00mm",
         B(18) + "x2=-50-( -50\uE010- 2×0.00×10\uE034/1.0/21.45/1000)\uE029=0.00mm>ξb×ho=-28.00mm",
         B(17) + "Asr1=1×21.45×1000×0.00/405=0mm\uE010", B(17) + "Asr2=1×21.45×1000×0.00/405=0mm\uE010"},
        {"2.5", B(9) + "本工程负2.5" + qeLine, "", "", "",
         B(18) + "x1=-50-( -50\uE010- 2×0.00×10\uE034/1.0/21.45/1000)\uE029=0.00mm>ξb×ho=-28.00mm",
         B(18) + "x2=-50-( -50\uE010- 2×0.00×10\uE034/1.0/21.45/1000)\uE029=0.00mm>ξb×ho=-28.00mm",
         B(17) + "Asr1=1×21.45×1000×0.00/405=0mm\uE010", B(17) + "Asr2=1×21.45×1000×0.00/405=0mm\uE010"},
        // The storey text is quoted as typed while its leading number picks storey 3.
        {"3abc", B(9) + "本工程负3abc" + qeLine, DefaultCivilDefenceLines()[80 - 76],
         DefaultCivilDefenceLines()[81 - 76], DefaultCivilDefenceLines()[82 - 76], DefaultCivilDefenceLines()[84 - 76],
         DefaultCivilDefenceLines()[85 - 76], DefaultCivilDefenceLines()[87 - 76], DefaultCivilDefenceLines()[88 - 76]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Text35 = ") + c.storeyText);
        // Begins again from the defaults so that nothing a previous case set or a previous press
        // wrote can influence this one.
        form = SideWallDesignForm();
        SelectCivilDefence(c.storeyText);
        const walls::CalculationReport report = Press();
        EXPECT_EQ(report.Line(76), DefaultCivilDefenceLines()[0]);
        EXPECT_EQ(report.Line(77), c.line77);
        EXPECT_EQ(report.Line(78), DefaultCivilDefenceLines()[78 - 76]);
        EXPECT_EQ(report.Line(79), DefaultCivilDefenceLines()[79 - 76]);
        EXPECT_EQ(report.Line(80), c.line80);
        EXPECT_EQ(report.Line(81), c.line81);
        EXPECT_EQ(report.Line(82), c.line82);
        EXPECT_EQ(report.Line(83), DefaultCivilDefenceLines()[83 - 76]);
        EXPECT_EQ(report.Line(84), c.line84);
        EXPECT_EQ(report.Line(85), c.line85);
        EXPECT_EQ(report.Line(86), DefaultCivilDefenceLines()[86 - 76]);
        EXPECT_EQ(report.Line(87), c.line87);
        EXPECT_EQ(report.Line(88), c.line88);
        // The wording is the same in every case because the default bars suffice throughout. The
        // largest area here is 961 in storey 1, below its 1,283.
        EXPECT_EQ(report.Line(89), DefaultCivilDefenceLines()[89 - 76]);
        ExpectEmpty(report, 90, 96);
    }
}

TEST_F(SideWallReportTest, Line89SaysWhichSteelGovernsAsTheAreasCompare) {
    // Asr1 is compared with the bars at the storey's top support, Asr2 with
    // those at its bottom: storey 3 with As2 and As3, storey 2 with As1 and
    // As2, storey 1 (pinned at the roof) Asr2 with As1 only. The provided
    // areas of the defaults are As1 = 1,283, As2 = 1,676, As3 = 2,011; bars of
    // 25 at 100 give 4,909, of 25 at 120 give 4,091.
    //
    // Storey 3, qe = 300: Mr = 300·3.2²/12 = 256, Mr1 = 113.0766 + 256 = 369.0766,
    // Mr2 = 128.4345 + 256 = 384.4345;
    //   x1 = 450 - √(202500 - 2·369.0766·10⁶/21.45/1000) = 450 - √168087.3 = 40.02, Asr1 = 21.45·1000·40.02/405 =
    //   2,119; x2 = 450 - √(202500 - 35845.9) = 41.77, Asr2 = 21.45·1000·41.77/405 = 2,212.
    // Storey 2, qe = 150: Mr = 150·3.5²/12 = 153.125, Mr1 = 67.2551 + 153.125 = 220.38,
    // Mr2 = 113.0766 + 153.125 = 266.20; x1 = 26.57, x2 = 32.33; Asr1 = 1,407, Asr2 = 1,712.
    // Storey 2, qe = 100: Mr = 102.083; Asr1 = 1,072, Asr2 = 1,373.
    // Storey 1, qe = 60: Mr = 60·3.5²/8 = 91.875, Mr2 = 67.2551 + 91.875 = 159.13;
    //   x2 = 300 - √(90000 - 2·159.13·10⁶/21.45/1000) = 300 - √75162.7 = 25.84, Asr2 = 1,369.
    const std::string civilGoverns = B(9) + "人防计算配筋面积大于裂缝计算配筋面积，按人防计算配筋。";
    // Also the expected text when no storey matches, as there is then no area that could exceed
    // the bars.
    const std::string crackGoverns = B(9) + "人防计算配筋面积小于裂缝计算配筋面积，按裂缝计算配筋。";
    // One load and bar arrangement with the verdict it must give. The set covers both supports
    // exceeding, either one alone, and neither, so a comparison that needed both to exceed, or
    // looked at one support only, would be caught.
    struct Case {
        const char* name;
        const char* storey;
        const char* qe;
        // Pairs of box name and text laid over the default bars; an empty list keeps them all.
        // Setting Text16 alone changes the diameter and leaves the spacing at 120, which is why
        // As1 becomes 4,091 and not 4,909.
        std::vector<std::pair<const char*, const char*>> bars;
        // An empty text means that the slot is not compared in this case, not that it is expected
        // to be empty.
        std::string line87, line88;  // Asr1, Asr2
        bool civilSteelGoverns;      // line 89 says the civil-air-defence steel governs
    };
    // One case to a row.
    // clang-format off
    const Case cases[] = {
        {"storey 3, qe = 300: 2,119 > 1,676 and 2,212 > 2,011", "3", "300", {},
         B(17) + "Asr1=1×21.45×1000×40.02/405=2,119mm\uE010", B(17) + "Asr2=1×21.45×1000×41.77/405=2,212mm\uE010",
         true},
        {"storey 3, qe = 300, As2 = 4,909: only 2,212 > 2,011", "3", "300", {{"Text20", "25"}, {"Text21", "100"}},
         "", "", true},
        {"storey 3, qe = 300, As3 = 4,909: only 2,119 > 1,676", "3", "300", {{"Text24", "25"}, {"Text25", "100"}},
         "", "", true},
        {"storey 3, qe = 300, As2 = As3 = 4,909: both within", "3", "300",
         {{"Text20", "25"}, {"Text21", "100"}, {"Text24", "25"}, {"Text25", "100"}}, "", "", false},
        {"storey 2, qe = 150: 1,407 > 1,283 and 1,712 > 1,676", "2", "150", {},
         B(17) + "Asr1=1×21.45×1000×26.57/405=1,407mm\uE010", B(17) + "Asr2=1×21.45×1000×32.33/405=1,712mm\uE010",
         true},
        {"storey 2, qe = 150, As1 = 4,091: only 1,712 > 1,676", "2", "150", {{"Text16", "25"}}, "", "", true},
        {"storey 2, qe = 100: 1,072 and 1,373 within", "2", "100", {}, "", "", false},
        {"storey 1, qe = 60: 1,369 > 1,283", "1", "60", {},
         B(17) + "Asr1=1×21.45×1000×0.00/405=0mm\uE010", B(17) + "Asr2=1×21.45×1000×25.84/405=1,369mm\uE010",
         true},
        {"storey 1, qe = 30: 961 within", "1", "30", {}, "", "", false},
        {"no storey 4: nothing to compare", "4", "300", {}, "", "", false},
        {"the defaults: 773 and 861 within", "3", "30", {}, DefaultCivilDefenceLines()[87 - 76],
         DefaultCivilDefenceLines()[88 - 76], false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form = SideWallDesignForm();
        // Comes after the reset, which would otherwise clear the option, the storey, the load and
        // the bars again.
        SelectCivilDefence(c.storey);
        form.SetText("Text36", c.qe);
        for (const auto& [box, text] : c.bars) form.SetText(box, text);
        // The results are kept here instead of going through the fixture's helper, because the
        // flag behind the verdict is checked as well as its wording.
        const SideWallResults results = RunSideWallCheck(form);
        const walls::CalculationReport report = FormatSideWallReport(results);
        if (!c.line87.empty()) {
            EXPECT_EQ(report.Line(87), c.line87);
        }
        if (!c.line88.empty()) {
            EXPECT_EQ(report.Line(88), c.line88);
        }
        EXPECT_EQ(report.Line(89), c.civilSteelGoverns ? civilGoverns : crackGoverns);
        // The civil results are reached through a dereference, which needs the option to be on.
        // Every case selects it, and storey 4 relies on the results being present even though no
        // storey matches.
        EXPECT_EQ(results.civil->exceedsProvided, c.civilSteelGoverns);
    }
}

TEST_F(SideWallReportTest, CivilDefenceLinesVanishWhenTheOptionIsOffAgain) {
    SelectCivilDefence("3");
    // Proves first that the lines were there. Without this the later check for empty slots could
    // pass although the option had never taken effect.
    ASSERT_EQ(Press().Line(89), DefaultCivilDefenceLines().back());
    // The same form is pressed again without a rebuild, so it still carries the storey text and
    // the earlier report. Neither may bring the lines back.
    form.SetSelected("Option1", false);
    form.SetSelected("Option2", true);
    ExpectEmpty(Press(), 76, 96);
}

TEST_F(SideWallReportTest, WaterTableCaseChangesLines3And15And16Only) {
    // One water depth per case, with the formulas it selects and fragments that belong to other
    // depths. The floors lie at 500 + 3500 = 4000, at 7500 and at 10700, so 5000 falls in the
    // second storey and 8000 in the third.
    struct Case {
        const char* H1;
        std::string line3, line15, line16, line17;
        std::vector<std::string> otherCaseTexts;
    };
    const std::string soil = "条件：1、土质参数：容重γ=18kN/m\uE011，浮容重γ` = 11kN/m\uE011，静止土压力系数Ko=0.50，";
    // Worked for H1 = 5000: H2 = 10700 - 5000 = 5700, so qB = 5 + 45 + 15.5×(5.7 - 3.2) = 88.75
    // and qA = 5 + 45 + 31.35 + 57 = 138.35. Slot 17 keeps its formula in both cases and changes
    // in value alone.
    const Case cases[] = {
        {"5000",
         soil + "地下水头高度H1=5000mm；(在负二层)",
         B(9) + "qC=q1+Ko×γ×(Lo+L1)=41.00kN/m\uE010",
         B(9) + "qB=q1+q2+(Ko×γ` +10)×(H2-L3)=88.75kN/m\uE010",
         B(9) + "qA=q1+q2+q3+q4=138.35kN/m\uE010",
         {"(在负一层)", "(在负三层)", "(L1+Lo-H1)", "(L2+L1+Lo-H1)", "(Lo+L1+L2)"}},
        {"8000",
         soil + "地下水头高度H1=8000mm；(在负三层)",
         B(9) + "qC=q1+Ko×γ×(Lo+L1)=41.00kN/m\uE010",
         B(9) + "qB=q1+Ko×γ×(Lo+L1+L2)+(Ko×γ` +10)×H2=114.35kN/m\uE010",
         B(9) + "qA=q1+q2+q3+q4=118.85kN/m\uE010",
         {"(在负一层)", "(在负二层)", "(L1+Lo-H1)", "(L2+L1+Lo-H1)", "(H2-L3)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("H1 = ") + c.H1);
        form = SideWallDesignForm();
        form.SetText("Text11", c.H1);
        const walls::CalculationReport report = Press();
        EXPECT_EQ(report.Line(3), c.line3);
        EXPECT_EQ(report.Line(15), c.line15);
        EXPECT_EQ(report.Line(16), c.line16);
        EXPECT_EQ(report.Line(17), c.line17);
        const std::string joined = report.Joined();
        // Searches the whole report, so a formula of another case is found even if it is printed
        // in a slot that is not compared here.
        for (const std::string& text : c.otherCaseTexts) {
            EXPECT_EQ(joined.find(text), std::string::npos) << text;
        }
        // Level D is 500 below the ground and above the water at both depths, so its load does not
        // depend on the case.
        EXPECT_EQ(report.Line(14), DefaultCaseLines()[14 - 1]);
    }
}

TEST_F(SideWallReportTest, WaterBelowTheBaseIsQuotedAsTypedAndLoadedAtTheBase) {
    // The base lies at 10700: the loads take H1 = 10700 and H2 = 0 (the
    // values of the check's tests), line 3 quotes the depth typed.
    const std::string soil = "条件：1、土质参数：容重γ=18kN/m\uE011，浮容重γ` = 11kN/m\uE011，静止土压力系数Ko=0.50，";
    // 500 + 3500 + 3500 + 3200 = 10700, the deepest level that still counts as lying in the third
    // storey.
    form.SetText("Text11", "10700");
    const walls::CalculationReport atBase = Press();
    EXPECT_EQ(atBase.Line(3), soil + "地下水头高度H1=10700mm；(在负三层)");
    // Slots 11 to 23, valid for each depth at or below the base. No water pressure is left, so qA
    // = 5 + 96.30 = 101.30, and MC = 1.2×(7×9.50 + 8×41.00)×3.5²/120 = 48.33.
    const std::vector<std::string> loads = {
        /* 11 */ B(9) + "地下水位以上土压力 q2=Ko×γ×H1=0.50×18×10700×10\uE017=96.30kN/m\uE010",
        /* 12 */ B(9) + "地下水位以下土压力 q3=Ko×γ`×H2=0.50×11×0×10\uE017=0.00kN/m\uE010",
        /* 13 */ B(9) + "水压力" + B(13) + "q4=γw×H2=10×0×10\uE017=0.00kN/m\uE010",
        /* 14 */ B(9) + "qD=q1+Ko×γ×Lo=9.50kN/m\uE010",
        /* 15 */ B(9) + "qC=q1+Ko×γ×(Lo+L1)=41.00kN/m\uE010",
        /* 16 */ B(9) + "qB=q1+Ko×γ×(Lo+L1+L2)+(Ko×γ` +10)×H2=72.50kN/m\uE010",
        /* 17 */ B(9) + "qA=q1+q2+q3+q4=101.30kN/m\uE010",
        /* 18 to 20 as ever */ DefaultCaseLines()[18 - 1],
        DefaultCaseLines()[19 - 1],
        DefaultCaseLines()[20 - 1],
        /* 21 */ B(9) + "MC=1.2×(7×qD+8×qC)×L1\uE010/120=48.33 kN.m ",
        /* 22 */ B(9) + "MB=1.2×[(qB-qC)×L2\uE010/20+qC×L2\uE010/12]=73.38 kN.m ",
        /* 23 */ B(9) + "MA=1.2×[(qA-qB)×L3\uE010/20+qB×L3\uE010/12]=91.93 kN.m ",
    };
    ExpectLines(atBase, 11, loads);

    // One depth just below the base and one far below it, to show that the loads stop changing
    // there.
    for (const char* H1 : {"12000", "20000"}) {
        SCOPED_TRACE(std::string("H1 = ") + H1);
        form = SideWallDesignForm();
        form.SetText("Text11", H1);
        const walls::CalculationReport report = Press();
        // The depth appears as typed although the loads use 10700, and the note in brackets
        // changes to say that the water is under the base.
        EXPECT_EQ(report.Line(3), soil + "地下水头高度H1=" + H1 + "mm；(在底板以下)");
        ExpectLines(report, 11, loads);
        // Starts at slot 4 because slot 3 is the one that quotes the depth. Everything after it
        // must equal the report for water at the base.
        for (int line = 4; line <= ReportLineCount; ++line) {
            EXPECT_EQ(report.Line(line), atBase.Line(line)) << "line " << line;
        }
    }
}

TEST_F(SideWallReportTest, PsiLinesStateTheLowerLimitWhereTheFormulaFallsBelowIt) {
    // The dry wall (water at the base): the formula gives ψ = 0.1533, 0.0265
    // and -0.1946 (the check's tests), each line says the width takes 0.2, and
    // the width lines print 0.2000.
    form.SetText("Text11", "10700");
    walls::CalculationReport report = Press();
    // The psi lines show the raw formula value and then the limit: 1.1 - 0.65×2.01/0.01/138 =
    // 0.1533, below 0.2. The width must use the limit: 2.1×0.2×138×(95 + 112)/200000 = 0.06.
    ExpectLines(report, 69,
                {
                    /* 69 */ B(21) + "负一层：" + B(3) + "ψ1=1.1-0.65×2.01/0.01/138=0.1533<0.2，取ψ1=0.2",
                    /* 70 */ B(21) + "负二层：" + B(3) + "ψ2=1.1-0.65×2.01/0.01/122=0.0265<0.2，取ψ2=0.2",
                    /* 71 */ B(21) + "负三层：" + B(3) + "ψ3=1.1-0.65×2.01/0.01/101=-0.1946<0.2，取ψ3=0.2",
                    /* 72 */ DefaultCaseLines()[72 - 1],
                    /* 73 */ B(21) + "负一层：ωmax1=2.1×0.2000×138×(1.9×50+0.08×14/0.01)/200000=0.06mm",
                    /* 74 */ B(21) + "负二层：ωmax2=2.1×0.2000×122×(1.9×50+0.08×16/0.01)/200000=0.06mm",
                    /* 75 */ B(21) + "负三层：ωmax3=2.1×0.2000×101×(1.9×50+0.08×16/0.01)/200000=0.05mm",
                });

    // Bars of 25 at 100 in storey 3: only its lines change (ψ3 = 0.10437,
    // ρte3 = 0.0196 shown as 0.02, σsk3 = 66.831, ωmax3 = 0.027628).
    form = SideWallDesignForm();
    form.SetText("Text24", "25");
    form.SetText("Text25", "100");
    report = Press();
    const std::vector<std::string> defaults = DefaultCaseLines();
    ExpectLines(report, 69, {defaults[69 - 1], defaults[70 - 1]});
    // The printed operands are rounded and would give 1.1 - 0.65×2.01/0.02/67 = 0.125. The value
    // shown comes from the unrounded ratio 0.0196 and stress 66.831.
    EXPECT_EQ(report.Line(71), B(21) + "负三层：" + B(3) + "ψ3=1.1-0.65×2.01/0.02/67=0.1044<0.2，取ψ3=0.2");
    ExpectLines(report, 73, {defaults[73 - 1], defaults[74 - 1]});
    EXPECT_EQ(report.Line(75), B(21) + "负三层：ωmax3=2.1×0.2000×67×(1.9×50+0.08×25/0.02)/200000=0.03mm");

    // Above the limit the lines are as ever: the defaults' ψ of 0.4496, 0.4263, 0.2993.
    form = SideWallDesignForm();
    report = Press();
    ExpectLines(report, 69, {defaults[69 - 1], defaults[70 - 1], defaults[71 - 1]});
    ExpectLines(report, 73, {defaults[73 - 1], defaults[74 - 1], defaults[75 - 1]});
    // The search needs the psi in it, because slot 63 of the default report uses the same verb for
    // the ratio's floor and would match a shorter text.
    EXPECT_EQ(report.Joined().find("取ψ"), std::string::npos);
}

TEST_F(SideWallReportTest, CompressionZoneLinesPrintTheInequalityThatHolds) {
    // d1 = 140: ho = 90, ξb·ho = 0.56·90 = 50.40, and xc = 68.01 (the check's
    // tests) lies above it; B and A keep x below their balanced depths.
    form.SetText("Text8", "140");
    walls::CalculationReport report = Press();
    ExpectLines(report, 41,
                {
                    /* 41 */ B(28) + "xc=90-( 90\uE010- 2×54×10\uE034/1.0/14.3/1000)\uE029=68.01mm>ξb×ho=50.40mm",
                    /* 42 */ B(28) + "xb=400-( 400\uE010- 2×111×10\uE034/1.0/14.3/1000)\uE029=19.96mm<ξb×ho=224.00mm",
                    /* 43 */ B(28) + "xa=450-( 450\uE010- 2×122×10\uE034/1.0/14.3/1000)\uE029=19.36mm<ξb×ho=252.00mm",
                });

    // The civil-air-defence storey 3 under qe = 1910: x1 = 250.03 lies below
    // ξb·ho = 252.00, x2 = 253.64 above it (the check's tests).
    form = SideWallDesignForm();
    SelectCivilDefence("3");
    // The load is picked so that the two ends fall on opposite sides of 252.00: Mr = 1910×3.2²/12
    // = 1629.87, which gives moments of 1742.94 and 1758.30. Moments this large are also printed
    // with a thousands separator.
    form.SetText("Text36", "1910");
    report = Press();
    ExpectLines(
        report, 84,
        {
            /* 84 */ B(18) + "x1=450-( 450\uE010- 2×1,742.94×10\uE034/1.0/21.45/1000)\uE029=250.03mm<ξb×ho=252.00mm",
            /* 85 */ B(18) + "x2=450-( 450\uE010- 2×1,758.30×10\uE034/1.0/21.45/1000)\uE029=253.64mm>ξb×ho=252.00mm",
        });

    // Sections within their balanced depths print "<" as ever: the defaults.
    form = SideWallDesignForm();
    SelectCivilDefence("3");
    report = Press();
    ExpectLines(report, 41, {DefaultCaseLines()[41 - 1], DefaultCaseLines()[42 - 1], DefaultCaseLines()[43 - 1]});
    ExpectLines(report, 84, {DefaultCivilDefenceLines()[84 - 76], DefaultCivilDefenceLines()[85 - 76]});
}

TEST_F(SideWallReportTest, FloorNoteStaysWhileAnyStoreyIsAtTheFloor) {
    // Bars of 25 at 100: ratios above the floor in every storey, no note.
    for (const char* box : {"Text16", "Text20", "Text24"}) form.SetText(box, "25");
    for (const char* box : {"Text17", "Text21", "Text25"}) form.SetText(box, "100");
    walls::CalculationReport report = Press();
    EXPECT_EQ(report.Line(51), B(9) +
                                   "实配钢筋为：负一层\uE001"
                                   "25@100钢筋面积As1=4,909mm\uE010");
    // The area is printed with all its digits, and they fix the value used for pi:
    // 3.14159×25²/4×1000/100 = 4908.734375. A more exact pi would change this text.
    EXPECT_EQ(report.Line(60), B(21) + "负一层： ρte1=As1/Ate1=4908.734375/175000=0.0280");
    EXPECT_EQ(report.Line(61), B(21) + "负二层： ρte2=As2/Ate2=4908.734375/225000=0.0218");
    EXPECT_EQ(report.Line(62), B(21) + "负三层： ρte3=As3/Ate3=4908.734375/250000=0.0196");
    // Without the note the slot holds eight blanks, not an empty text, and the slots after it keep
    // their positions.
    EXPECT_EQ(report.Line(63), B(8));

    // The same bars on storey 1 only: storeys 2 and 3 stay at the floor.
    form = SideWallDesignForm();
    form.SetText("Text16", "25");
    form.SetText("Text17", "100");
    report = Press();
    EXPECT_EQ(report.Line(60), B(21) + "负一层： ρte1=As1/Ate1=4908.734375/175000=0.0280");
    EXPECT_EQ(report.Line(61), DefaultCaseLines()[61 - 1]);
    // Storey 1 is now above the floor at 0.0280, yet storey 2 at 0.0074 is enough to keep the
    // note.
    EXPECT_EQ(report.Line(63), DefaultCaseLines()[63 - 1]);
}

TEST_F(SideWallReportTest, NegativeDistributionTermKeepsItsMinusAfterTheLiteralSign) {
    // A short middle storey makes MB far smaller than MC, so ΔC = MB - MC < 0.
    form.SetText("Text6", "1000");
    const walls::CalculationReport report = Press();
    // The layout prints a fixed sign and then the number with its own, so a pair of minus signs
    // reads as plus. Taking the first column: -67.44 + 7.16 + 4.20 + 1.11 = -54.97, the sum in
    // slot 36. Normalising the doubled signs in the formatter would break these texts.
    const std::vector<std::string> expected = {
        /* 28 */ B(9) + "分配系数μ：" + B(17) + "0.12；0.88；" + B(11) + "0.70；0.30" + B(20) + "0",
        /* 29 */ B(9) + "固端弯距：" + B(17) + "-67.44；+6.98；" + B(5) + "-6.98；+108.30；" + B(9) + "-108.30",
        /* 30 */ B(9) + "开始分配：" + B(17) + "--7.16；--53.29" + B(9) + "-70.92；-30.40" + B(18) + "0",
        /* 31 */ B(41) + "0；-35.46；" + B(8) + "--26.65；0" + B(18) + "-15.20",
        /* 32 */ B(37) + "+4.20；+31.26；" + B(9) + "+-18.65；+-8.00" + B(18) + "0",
        /* 33 */ B(41) + "0；+-9.33；" + B(9) + "+15.63；0" + B(19) + "+-4.00",
        /* 34 */ B(37) + "--1.11；--8.22；" + B(9) + "-10.94；-4.69" + B(19) + "0",
        /* 35 */ B(41) + "0；-5.47；" + B(9) + "--4.11；0" + B(19) + "-2.34",
        /* 36 */ B(9) + "支座弯距：" + B(14) + "∑=-54.97；∑=49.50" + B(3) + "∑=-61.10；∑=65.21" + B(6) + "∑=-129.84",
    };
    ExpectLines(report, 28, expected);
}

TEST_F(SideWallReportTest, BarTextsAreQuotedAsTypedAndTheDiameterPrintedAsANumber) {
    // The same box reaches the report in two ways: slot 53 quotes the text with its decimal, while
    // slot 75 prints the parsed number as 16 and so matches the default line.
    form.SetText("Text24", "16.0");
    walls::CalculationReport report = Press();
    EXPECT_EQ(report.Line(53), B(21) +
                                   "负三层\uE001"
                                   "16.0@100钢筋面积As3=2,011mm\uE010");
    EXPECT_EQ(report.Line(75), DefaultCaseLines()[75 - 1]);

    // Storey 3's diameter is held in single precision and shows its 7 digits.
    form = SideWallDesignForm();
    // 12.3 has no exact binary form, so widening the single-precision value to double and printing
    // more digits would show a tail such as 12.30000019. Seven significant digits give back 12.3.
    form.SetText("Text24", "12.3");
    report = Press();
    EXPECT_EQ(report.Line(53), B(21) +
                                   "负三层\uE001"
                                   "12.3@100钢筋面积As3=1,188mm\uE010");
    EXPECT_EQ(report.Line(75), B(21) + "负三层：ωmax3=2.1×0.6268×276×(1.9×50+0.08×12.3/0.01)/200000=0.35mm");
}

TEST_F(SideWallReportTest, UnitWeightsAndPressuresAreInKilonewtonsPerMetre) {
    // Lines 3 and 5 and the load lines 10 to 17 print unit weights in kN/m³
    // and pressures in kN/m², whatever the water-table case; the strengths of
    // lines 7 and 65 to 67 stay in N/mm² and the civil-air-defence load of
    // line 77 in kN/m², as they were.
    const std::string perCubicMetre = "kN/m\uE011", perSquareMetre = "kN/m\uE010";
    const std::string strength = "N/mm\uE010";
    struct Case {
        const char* H1;
        bool civil;
    };
    // One depth in each storey runs all three sets of load formulas. Civil defence is switched on
    // for the last one so that slot 77 can be checked too.
    for (const Case& c : {Case{"1000", false}, Case{"5000", false}, Case{"8000", true}}) {
        SCOPED_TRACE(std::string("H1 = ") + c.H1);
        form = SideWallDesignForm();
        form.SetText("Text11", c.H1);
        if (c.civil) SelectCivilDefence("3");
        const walls::CalculationReport report = Press();
        // line, the unit, how often the line prints it
        const struct {
            int line;
            // A reference to one of the unit strings above, which outlive this table.
            const std::string& unit;
            std::size_t count;
        } units[] = {
            {3, perCubicMetre, 2},   {5, perSquareMetre, 1},  {10, perSquareMetre, 1}, {11, perSquareMetre, 1},
            {12, perSquareMetre, 1}, {13, perSquareMetre, 1}, {14, perSquareMetre, 1}, {15, perSquareMetre, 1},
            {16, perSquareMetre, 1}, {17, perSquareMetre, 1}, {7, strength, 2},        {65, strength, 1},
            {66, strength, 1},       {67, strength, 1},
        };
        for (const auto& u : units) {
            const std::string line = report.Line(u.line);
            std::size_t count = 0;
            // Counts the occurrences, so a line that prints two units, such as slot 3, fails when
            // just one of them is right.
            for (std::size_t at = line.find(u.unit); at != std::string::npos; at = line.find(u.unit, at + 1)) ++count;
            EXPECT_EQ(count, u.count) << "line " << u.line << ": " << line;
        }
        // Needed besides the counts, because the strength unit is also found inside a text with kN
        // in front of it and would be counted there.
        EXPECT_EQ(report.Joined().find("kN/mm"), std::string::npos);
        if (c.civil) {
            EXPECT_TRUE(report.Line(77).ends_with("qe=30" + perSquareMetre));
        }
    }
    // The loads of the defaults, character for character.
    form = SideWallDesignForm();
    // Compares slots 10 and 11 alone, as the list holds two texts.
    ExpectLines(Press(), 10,
                {B(9) + "堆载折算为土压力" + B(3) + "q1=Ko×p=0.50×10=5.00kN/m\uE010",
                 B(9) + "地下水位以上土压力 q2=Ko×γ×H1=0.50×18×1000×10\uE017=9.00kN/m\uE010"});
}

TEST_F(SideWallReportTest, GradeTextIsQuotedAsTypedAndTheGradeNumberPrintedAsANumber) {
    // The blanks and the decimal must survive in slot 7, while the strength found is still 14.3.
    // Slot 39 uses the parsed number and prints 30, so it equals the default line.
    form.SetText("Text14", " 30.0 ");
    const walls::CalculationReport report = Press();
    EXPECT_EQ(report.Line(7),
              B(6) + "3、材料参数：混凝土强度等级为C 30.0 ，fc=14.3 N/mm\uE010，钢筋抗拉强度为fy=300N/mm\uE010；");
    EXPECT_EQ(report.Line(39), DefaultCaseLines()[39 - 1]);
}

}  // namespace
}  // namespace side_wall
