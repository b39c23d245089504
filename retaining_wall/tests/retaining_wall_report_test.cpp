// The 12-line report of the stability check, line by line against texts
// written out from the report's line table; its plain and three-decimal
// number forms; the printed lines; and the report file: GBK, CR LF, appended,
// and every way a save can fail.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <iconv.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/calculation_report.h"
#include "common/calculation_stopped.h"
#include "retaining_wall/report_file.h"
#include "retaining_wall/retaining_wall_check.h"
#include "retaining_wall/retaining_wall_report.h"
#include "retaining_wall/tests/design_form.h"

namespace retaining_wall {
namespace {

using walls::MapForm;
using Edits = BoxTexts;

const Edits& WorkedExample = WorkedExampleTexts();

// The run state a run of the typed boxes leaves, with class 4, from a fresh state.
StabilityRunState StateAfterRun(const Edits& edits, const Edits& more = {}) {
    MapForm form = DesignFormWith(edits, more);
    StabilityRunState state;
    try {
        RunCheck(form, 4, state);
    } catch (const walls::CalculationStopped&) {
        // A stopped run leaves what it reached.
    }
    return state;
}

std::vector<std::string> Lines(const walls::CalculationReport& report) {
    std::vector<std::string> lines;
    for (int slot = 1; slot <= report.SlotCount(); ++slot) lines.push_back(report.Line(slot));
    return lines;
}

void ExpectLines(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

// ---------------------------------------------------------------------------
// Number forms

TEST(NumberForms, PlainForm) {
    struct Case {
        std::optional<double> value;
        const char* text;
    };
    const Case cases[] = {
        {6, " 6 "},
        {1.2, " 1.2 "},
        {0.05, " .05 "},
        {-0.25, "-.25 "},
        {-0.5, "-.5 "},
        {999999999, " 999999999 "},
        {0, " 0 "},
        {-0.0, " 0 "},
        {-6, "-6 "},
        {0.75, " .75 "},
        {1282.8159166666667, " 1282.81591666667 "},
        {1e-5, " 1E-05 "},
        {-1.5e15, "-1.5E+15 "},
        {std::nullopt, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainNumberText(c.value), c.text) << (c.value ? std::to_string(*c.value) : "unset");
    }
}

TEST(NumberForms, ThreeDecimalForm) {
    EXPECT_EQ(ReportThreeDecimalText(0.5), "0.500");
    EXPECT_EQ(ReportThreeDecimalText(-0.5), "-0.500");
    EXPECT_EQ(ReportThreeDecimalText(-12.3456), "-12.346");
    EXPECT_EQ(ReportThreeDecimalText(0), "0.000");
    EXPECT_EQ(ReportThreeDecimalText(12345.6789), "12345.679");
    EXPECT_EQ(ReportThreeDecimalText(std::nullopt), "");
}

// ---------------------------------------------------------------------------
// Report lines

std::string B(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(ReportLines, WorkedExample) {
    const StabilityRunState state = StateAfterRun(WorkedExample);
    const walls::CalculationReport report = FormatStabilityReport(state, "汽20,挂100");
    ExpectLines(Lines(report), WorkedExampleReportLines());
    EXPECT_EQ(report.SlotCount(), 12);
}

TEST(ReportLines, BeforeTheFirstRun) {
    const walls::CalculationReport report = FormatStabilityReport(StabilityRunState{}, "");
    ExpectLines(Lines(report),
                {
                    B(19) + "Brandock",
                    "墙面高度（m）H＝  墙背坡度1：N＝  墙面坡度1：M＝  墙顶宽度（m）B1＝  ",
                    "墙趾宽度（m）T1＝  墙趾宽度（m）T2＝  墙趾高度（m）hd＝ 0   基底坡度1：N1＝  ",
                    "砌体容重（KN/m3）R1＝  填土高度（m）A1＝  路堤边坡1：M0＝  路基宽度（m）BB＝  ",
                    "土路肩宽度（m）D1＝  填料容重（KN/m3）R＝ 0   内摩擦角（度）φ＝ 0   外摩擦角（度）δ＝ 0   ",
                    "基底摩擦系数FF＝  地基承载力（KPa）σo＝  挡土墙分段长度（m）L1＝  设计荷载＝",
                    "汽车荷载＝",
                    "主动土压力E＝  EX＝  EY=  Kc=  ",
                    "ko=  σmin=  σmax=  ",
                    "挂车荷载＝",
                    "主动土压力E＝  EX＝  EY=  Kc=  ",
                    "ko=  σmin=0.000  σmax=  ",
                });
}

TEST(ReportLines, AfterARunThatStoppedAtTheHeelHeight) {
    // Every box blank: the inputs are read as 0, no result is reached.
    const StabilityRunState state = StateAfterRun({});
    const walls::CalculationReport report = FormatStabilityReport(state, "汽10,履带50");
    const std::vector<std::string> lines = Lines(report);
    EXPECT_EQ(lines[1], "墙面高度（m）H＝ 0   墙背坡度1：N＝ 0   墙面坡度1：M＝ 0   墙顶宽度（m）B1＝ 0   ");
    EXPECT_EQ(lines[4],
              "土路肩宽度（m）D1＝ 0   填料容重（KN/m3）R＝ 0   内摩擦角（度）φ＝ 0   外摩擦角（度）δ＝ 0   ");
    EXPECT_EQ(lines[5],
              "基底摩擦系数FF＝ 0   地基承载力（KPa）σo＝ 0   挡土墙分段长度（m）L1＝ 0   设计荷载＝汽10,履带50");
    EXPECT_EQ(lines[7], "主动土压力E＝  EX＝  EY=  Kc=  ");
    EXPECT_EQ(lines[11], "ko=  σmin=0.000  σmax=  ");
}

TEST(ReportLines, ARunStoppedWhileReadingTheBoxesLeavesTheLastRunsState) {
    MapForm form = DesignFormWith(WorkedExample);
    StabilityRunState state;
    RunCheck(form, 4, state);
    const std::vector<std::string> before = Lines(FormatStabilityReport(state, "汽20,挂100"));
    // A length too large for a double, typed after other changed angles.
    MapForm next = DesignFormWith(WorkedExample, {{"txtfa", "30"}, {"txtdt", "15"}, {"txtl1", "1e400"}});
    EXPECT_THROW(RunCheck(next, 4, state), walls::CalculationStopped);
    const std::vector<std::string> after = Lines(FormatStabilityReport(state, "汽20,挂100"));
    EXPECT_EQ(after, before);
    EXPECT_EQ(after[4],
              "土路肩宽度（m）D1＝ .75   填料容重（KN/m3）R＝ 18   内摩擦角（度）φ＝ 35   外摩擦角（度）δ＝ 17.5   ");
}

TEST(ReportLines, SignedBattersAndTypedAngles) {
    const StabilityRunState state =
        StateAfterRun(WorkedExample, {{"txtn", "-0.25"}, {"txtfa", "30"}, {"txtdt", "12.35"}});
    ASSERT_TRUE(state.Ko2);  // the run went through
    const std::vector<std::string> lines = Lines(FormatStabilityReport(state, ""));
    EXPECT_EQ(lines[1], "墙面高度（m）H＝ 6   墙背坡度1：N＝-.25   墙面坡度1：M＝ .05   墙顶宽度（m）B1＝ 1.2   ");
    // The angles held in radians print back as typed.
    EXPECT_EQ(lines[4],
              "土路肩宽度（m）D1＝ .75   填料容重（KN/m3）R＝ 18   内摩擦角（度）φ＝ 30   外摩擦角（度）δ＝ 12.35   ");
}

TEST(ReportLines, TheLoadClassIsNamedByItsListItem) {
    EXPECT_EQ(LoadClassItemText(0), "");
    const char* const items[] = {"墙顶无荷载", "汽10,履带50", "汽15,挂80", "汽20,挂100", "汽超20,挂120"};
    for (int loadClass = 1; loadClass <= 5; ++loadClass) {
        EXPECT_EQ(LoadClassItemText(loadClass), items[loadClass - 1]);
    }
    EXPECT_THROW(LoadClassItemText(-1), std::out_of_range);
    EXPECT_THROW(LoadClassItemText(6), std::out_of_range);
}

TEST(ReportLines, TheLoadTextIsPrintedAsGiven) {
    const StabilityRunState state = StateAfterRun(WorkedExample);
    for (const char* shown : {"汽20,挂100", "汽15,挂80", "墙顶无荷载", "", "typed  text ", "汽超20,挂120"}) {
        EXPECT_EQ(FormatStabilityReport(state, shown).Line(6),
                  "基底摩擦系数FF＝ .4   地基承载力（KPa）σo＝ 300   挡土墙分段长度（m）L1＝ 10   设计荷载＝" +
                      std::string(shown));
    }
}

// The run state a run of the worked example with the boxes typed over leaves.
StabilityRunState StateAfterRunOfClass(int loadClass, const Edits& more) {
    MapForm form = DesignFormWith(WorkedExample, more);
    StabilityRunState state;
    RunCheck(form, loadClass, state);
    return state;
}

TEST(ReportLines, AWallThatCannotSlideOrOverturnSaysSo) {
    // A base 1:0.9: neither load case can slide or overturn.
    const std::vector<std::string> neither =
        Lines(FormatStabilityReport(StateAfterRunOfClass(4, {{"txtn1", "0.9"}}), ""));
    EXPECT_EQ(neither[7], "主动土压力E＝545.843  EX＝465.227  EY=285.496  Kc=不滑移  ");
    EXPECT_EQ(neither[8], "ko=不倾覆  σmin=519.485  σmax=-82.786  ");
    EXPECT_EQ(neither[10], "主动土压力E＝595.484  EX＝507.536  EY=311.460  Kc=不滑移  ");
    EXPECT_EQ(neither[11], "ko=不倾覆  σmin=558.151  σmax=-107.787  ");

    // A 4 m wall without fill on a base 1:2.5: only the truck case cannot slide.
    const std::vector<std::string> one =
        Lines(FormatStabilityReport(StateAfterRunOfClass(4, {{"txth", "4"}, {"txta1", "0"}, {"txtn1", "2.5"}}), ""));
    EXPECT_EQ(one[7], "主动土压力E＝145.291  EX＝123.833  EY=75.993  Kc=不滑移  ");
    EXPECT_EQ(one[8], "ko=5.780  σmin=104.864  σmax=112.372  ");
    EXPECT_EQ(one[10], "主动土压力E＝172.044  EX＝146.635  EY=89.985  Kc=83.756  ");
    EXPECT_EQ(one[11], "ko=5.635  σmin=114.523  σmax=111.458  ");

    EXPECT_EQ(ReportCoefficientText(std::nullopt, CannotSlide), "");
    EXPECT_EQ(ReportCoefficientText(SafetyCoefficient{}, CannotSlide), "不滑移");
    EXPECT_EQ(ReportCoefficientText(SafetyCoefficient{-0.25}, CannotOverturn), "-0.250");
}

TEST(ReportLines, JoinedWithCrLfAfterEveryLine) {
    const walls::CalculationReport report = FormatStabilityReport(StateAfterRun(WorkedExample), "汽20,挂100");
    const std::string joined = report.Joined();
    std::size_t lineEnds = 0;
    for (std::size_t at = joined.find("\r\n"); at != std::string::npos; at = joined.find("\r\n", at + 2)) ++lineEnds;
    EXPECT_EQ(lineEnds, 12u);
    EXPECT_TRUE(joined.ends_with("σmax=273.569  \r\n"));
    EXPECT_TRUE(joined.starts_with(B(19) + "Brandock\r\n墙面高度"));
}

TEST(ReportLines, PrintedLines) {
    const walls::CalculationReport report = FormatStabilityReport(StateAfterRun(WorkedExample), "汽20,挂100");
    const std::vector<std::string> printed = PrintedReportLines(report);
    ASSERT_EQ(printed.size(), 12u);
    EXPECT_EQ(printed[0], B(16) + "Brandock");
    EXPECT_EQ(printed[1], "  墙面高度（m）H＝ 6   墙背坡度1：N＝ .25   墙面坡度1：M＝ .05   墙顶宽度（m）B1＝ 1.2   ");
    EXPECT_EQ(printed[6], "  汽车荷载＝");
    EXPECT_EQ(printed[11], "  ko=2.500  σmin=18.035  σmax=273.569  ");
    for (int slot = 2; slot <= 12; ++slot)
        EXPECT_EQ(printed[static_cast<std::size_t>(slot - 1)], "  " + report.Line(slot));
}

// ---------------------------------------------------------------------------
// The report file

// A fresh folder for one test, removed with its files at the end.
class ReportFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = ::testing::TempDir() + "brandock_report_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        const std::string command = "rm -rf '" + folder_ + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    std::string Path(std::string_view name) const { return folder_ + "/" + std::string(name); }

    static std::string Contents(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    static bool Exists(const std::string& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0;
    }

    std::string folder_;
};

// GBK bytes back to UTF-8, with the system's own converter.
std::string FromGbk(const std::string& bytes) {
    iconv_t converter = iconv_open("UTF-8", "GBK");
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
    std::string out(bytes.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* target = out.data();
    std::size_t targetLeft = out.size();
    EXPECT_NE(iconv(converter, &in, &inLeft, &target, &targetLeft), static_cast<std::size_t>(-1));
    iconv_close(converter);
    out.resize(out.size() - targetLeft);
    return out;
}

walls::CalculationReport WorkedReport(std::string_view loadText = "汽20,挂100") {
    return FormatStabilityReport(StateAfterRun(WorkedExample), loadText);
}

// The outcome of a save as the tests read it: ok, or the reason it stopped with.
struct Saved {
    bool ok = false;
    std::string reason;
};

Saved Save(const std::string& path, const walls::CalculationReport& report) {
    try {
        AppendReportFile(path, report);
    } catch (const walls::CalculationStopped& stop) {
        return {false, stop.Reason()};
    }
    return {true, {}};
}

TEST_F(ReportFile, ASaveCreatesTheFileWithTheTwelveLinesInGbk) {
    const std::string path = Path("report.txt");
    const walls::CalculationReport report = WorkedReport();
    const Saved result = Save(path, report);
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(result.reason, "");

    const std::string bytes = Contents(path);
    // No byte-order mark: the file opens with the title's blanks.
    EXPECT_TRUE(bytes.starts_with(B(19) + "Brandock\r\n"));
    EXPECT_EQ(FromGbk(bytes), report.Joined());
    // A few characters in their GBK byte pairs.
    EXPECT_NE(bytes.find("\xC7\xBD"), std::string::npos);                // 墙
    EXPECT_NE(bytes.find("H\xA3\xBD 6 "), std::string::npos);            // H＝ 6
    EXPECT_NE(bytes.find("\xA6\xD2min="), std::string::npos);            // σmin=
    EXPECT_NE(bytes.find("\xA3\xA8m\xA3\xA9"), std::string::npos);       // （m）
    EXPECT_NE(bytes.find("1\xA3\xBAN"), std::string::npos);              // 1：N
    EXPECT_NE(bytes.find("\xA6\xD5\xA3\xBD 35 "), std::string::npos);    // φ＝ 35
    EXPECT_NE(bytes.find("\xA6\xC4\xA3\xBD 17.5 "), std::string::npos);  // δ＝ 17.5
    EXPECT_EQ(bytes.find("\xEF\xBC"), std::string::npos);                // no UTF-8 full-width sign left
    // Every line ends with CR LF, the last one too, and no LF stands alone.
    std::size_t lineFeeds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n') continue;
        ++lineFeeds;
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "at byte " << i;
    }
    EXPECT_EQ(lineFeeds, 12u);
    EXPECT_TRUE(bytes.ends_with("\r\n"));
}

TEST_F(ReportFile, TheWordsOfAWallThatCannotSlideOrOverturnAreSavedInGbk) {
    const std::string path = Path("cannot.txt");
    const walls::CalculationReport report = FormatStabilityReport(StateAfterRunOfClass(4, {{"txtn1", "0.9"}}), "");
    ASSERT_TRUE(Save(path, report).ok);
    const std::string bytes = Contents(path);
    EXPECT_EQ(FromGbk(bytes), report.Joined());
    EXPECT_NE(bytes.find("Kc=\xB2\xBB\xBB\xAC\xD2\xC6  "), std::string::npos);  // Kc=不滑移
    EXPECT_NE(bytes.find("ko=\xB2\xBB\xC7\xE3\xB8\xB2  "), std::string::npos);  // ko=不倾覆
}

TEST_F(ReportFile, TwoSavesAppendTwoReports) {
    const std::string path = Path("twice.txt");
    const walls::CalculationReport report = WorkedReport();
    ASSERT_TRUE(Save(path, report).ok);
    ASSERT_TRUE(Save(path, report).ok);
    const std::string text = FromGbk(Contents(path));
    EXPECT_EQ(text, report.Joined() + report.Joined());
    std::size_t lineEnds = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lineEnds;
    EXPECT_EQ(lineEnds, 24u);
}

TEST_F(ReportFile, ASaveAfterANewRunKeepsBothReports) {
    const std::string path = Path("runs.txt");
    const walls::CalculationReport first = WorkedReport();
    const walls::CalculationReport second =
        FormatStabilityReport(StateAfterRun(WorkedExample, {{"txtb1", "1.0"}}), "汽15,挂80");
    ASSERT_NE(first.Joined(), second.Joined());
    ASSERT_TRUE(Save(path, first).ok);
    ASSERT_TRUE(Save(path, second).ok);
    EXPECT_EQ(FromGbk(Contents(path)), first.Joined() + second.Joined());
}

TEST_F(ReportFile, ASaveGoesAfterWhatTheFileHeld) {
    const std::string path = Path("existing");  // no extension: used as named
    {
        std::ofstream file(path, std::ios::binary);
        file << "earlier notes\r\nno line end at the end";
    }
    const walls::CalculationReport report = WorkedReport();
    ASSERT_TRUE(Save(path, report).ok);
    const std::string bytes = Contents(path);
    EXPECT_TRUE(bytes.starts_with("earlier notes\r\nno line end at the end" + B(19) + "Brandock\r\n"));
    EXPECT_EQ(FromGbk(bytes.substr(std::string("earlier notes\r\nno line end at the end").size())), report.Joined());
}

TEST_F(ReportFile, ACharacterGbkLacksWritesNothing) {
    const std::string fresh = Path("fresh.txt");
    for (const char* load : {"汽20½", "挂100😀", "™"}) {
        const Saved result = Save(fresh, WorkedReport(load));
        EXPECT_FALSE(result.ok) << load;
        EXPECT_FALSE(Exists(fresh)) << load;
    }
    const Saved half = Save(fresh, WorkedReport("汽20½"));
    EXPECT_EQ(half.reason, "字符“½”无法以GBK编码写入，计算书未保存");
    const Saved smile = Save(fresh, WorkedReport("挂100😀"));
    EXPECT_EQ(smile.reason, "字符“😀”无法以GBK编码写入，计算书未保存");

    // An existing file keeps exactly what it held.
    const std::string existing = Path("existing.txt");
    ASSERT_TRUE(Save(existing, WorkedReport()).ok);
    const std::string before = Contents(existing);
    EXPECT_FALSE(Save(existing, WorkedReport("₩")).ok);
    EXPECT_EQ(Contents(existing), before);

    // The euro sign and the middle dot are GBK characters.
    EXPECT_TRUE(Save(existing, WorkedReport("€·")).ok);
}

TEST_F(ReportFile, AFileThatCannotBeWrittenGivesTheReason) {
    const walls::CalculationReport report = WorkedReport();
    struct Case {
        std::string path;
        std::string reason;
    };
    { std::ofstream plain(Path("plain"), std::ios::binary); }
    const Case cases[] = {
        {folder_, "无法打开计算书文件" + folder_ + "：这是一个文件夹"},
        {Path("missing/report.txt"), "无法打开计算书文件" + Path("missing/report.txt") + "：文件夹不存在"},
        {Path("plain/report.txt"), "无法打开计算书文件" + Path("plain/report.txt") + "：路径中有一项不是文件夹"},
        {"", "无法打开计算书文件：文件夹不存在"},
        // Devices are refused before anything is written, also one that
        // would take every byte.
        {"/dev/full", "无法打开计算书文件/dev/full：这是一个设备，不是普通文件"},
        {"/dev/null", "无法打开计算书文件/dev/null：这是一个设备，不是普通文件"},
    };
    for (const Case& c : cases) {
        const Saved result = Save(c.path, report);
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_EQ(result.reason, c.reason) << c.path;
    }
}

TEST_F(ReportFile, AReadOnlyFileIsLeftAsItWas) {
    const std::string path = Path("locked.txt");
    {
        std::ofstream file(path, std::ios::binary);
        file << "kept";
    }
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    if (::access(path.c_str(), W_OK) == 0) GTEST_SKIP() << "this user writes read-only files (root)";
    const Saved result = Save(path, WorkedReport());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "无法打开计算书文件" + path + "：没有写入权限");
    EXPECT_EQ(Contents(path), "kept");
}

// A named pipe is refused at once, whether or not something reads it, and
// gets no byte.
TEST_F(ReportFile, ANamedPipeIsRefusedAtOnce) {
    const std::string pipe = Path("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0) << std::strerror(errno);
    const std::string reason = "无法打开计算书文件" + pipe + "：这是一个命名管道，不是普通文件";

    // Nobody reads it: a plain open for writing would wait here for good.
    auto save = std::async(std::launch::async, [&] { return Save(pipe, WorkedReport()); });
    if (save.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Lets the blocked open go on, so that the test ends with its failure.
        const int unblock = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        save.wait();
        if (unblock >= 0) ::close(unblock);
        FAIL() << "the save waited on the named pipe";
    }
    const Saved unread = save.get();
    EXPECT_FALSE(unread.ok);
    EXPECT_EQ(unread.reason, reason);

    // Something reads it: still refused, and the reader gets nothing.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0) << std::strerror(errno);
    const Saved read = Save(pipe, WorkedReport());
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.reason, reason);
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

// A file of n bytes of filler with no line end, so that a report appended to
// it starts in the middle of the filesystem's last block.
void WriteFiller(const std::string& path, std::size_t n) {
    std::ofstream file(path, std::ios::binary);
    file << std::string(n, 'x');
}

// The file size limit of the process, set for the life of the object; a write
// beyond it fails with EFBIG instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool Ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool ok_ = false;
};

// A save that can write only part of the report (here the file may grow by
// 40 bytes only) cuts the file back to what it held, so that the next save
// does not glue its report onto half a line.
TEST_F(ReportFile, AWriteThatFailsHalfwayLeavesTheFileAsItWas) {
    const std::string path = Path("limited.txt");
    const walls::CalculationReport report = WorkedReport();
    ASSERT_TRUE(Save(path, report).ok);
    const std::string before = Contents(path);
    Saved result;
    {
        const FileSizeLimit limit(before.size() + 40);
        ASSERT_TRUE(limit.Ok());
        result = Save(path, report);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "写入计算书文件" + path + "失败：文件超出允许的大小，计算书未保存");
    EXPECT_EQ(Contents(path), before);

    // A file the failed save made is not left behind, not even empty.
    const std::string fresh = Path("fresh.txt");
    {
        const FileSizeLimit limit(40);
        ASSERT_TRUE(limit.Ok());
        EXPECT_FALSE(Save(fresh, report).ok);
    }
    EXPECT_FALSE(Exists(fresh));

    // Without the limit the next save appends a whole report.
    ASSERT_TRUE(Save(path, report).ok);
    EXPECT_EQ(FromGbk(Contents(path)), report.Joined() + report.Joined());
}

// A small filesystem of its own, filled to the last block: a tmpfs mounted
// for the test, which needs root.
class FullFilesystem : public ReportFile {
protected:
    void SetUp() override {
        ReportFile::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root; the full disk is not tried";
        mount_ = Path("small");
        ASSERT_EQ(::mkdir(mount_.c_str(), 0755), 0);
        if (::mount("tmpfs", mount_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
            const int error = errno;
            mount_.clear();
            GTEST_SKIP() << "a small tmpfs cannot be mounted here (" << std::strerror(error)
                         << "); the full disk is not tried";
        }
    }
    void TearDown() override {
        if (!mount_.empty()) {
            EXPECT_EQ(::umount2(mount_.c_str(), MNT_DETACH), 0) << std::strerror(errno);
        }
        ReportFile::TearDown();
    }

    // Writes filler until the filesystem takes no further byte.
    void Fill() const {
        const int fd = ::open((mount_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(512, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        const std::string one(1, 'f');
        while (::write(fd, one.data(), 1) > 0) {
        }
        EXPECT_EQ(errno, ENOSPC);
        ::close(fd);
    }

    std::string mount_;
};

TEST_F(FullFilesystem, ASaveOntoAFullDiskLeavesTheFileAsItWas) {
    // Earlier contents that end 10 bytes short of a block: the report's first
    // 10 bytes still fit, the rest does not.
    const std::string path = mount_ + "/report.txt";
    WriteFiller(path, 4096 - 10);
    const std::string before = Contents(path);
    Fill();
    const walls::CalculationReport report = WorkedReport();
    const Saved result = Save(path, report);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "写入计算书文件" + path + "失败：磁盘已满，计算书未保存");
    EXPECT_EQ(Contents(path), before);

    // A new file on the full disk is not left behind.
    const std::string fresh = mount_ + "/fresh.txt";
    EXPECT_FALSE(Save(fresh, report).ok);
    EXPECT_FALSE(Exists(fresh));

    // Room again: the next save puts a whole report right after the earlier
    // contents.
    ASSERT_EQ(::unlink((mount_ + "/filler").c_str()), 0);
    ASSERT_TRUE(Save(path, report).ok);
    const std::string after = Contents(path);
    ASSERT_TRUE(after.starts_with(before));
    EXPECT_EQ(FromGbk(after.substr(before.size())), report.Joined());
}

}  // namespace
}  // namespace retaining_wall
