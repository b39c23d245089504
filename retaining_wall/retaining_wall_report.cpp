#include "retaining_wall_report.h"

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <string>

#include "calculation_report.h"
#include "number_text.h"

namespace retaining_wall {

namespace {

// "  ", the item after every value.
constexpr const char* Gap = "  ";

// A friction angle held in radians, back in degrees with the program's π.
double Degrees(std::optional<double> radians) { return radians.value_or(0) * 180 / Pi; }

// The text of a system error, for the engineer.
std::string ErrorText(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "没有写入权限";
    case EISDIR:
        return "这是一个文件夹";
    case ENOENT:
        return "文件夹不存在";
    case ENOTDIR:
        return "路径中有一项不是文件夹";
    case ENOSPC:
        return "磁盘已满";
    case EDQUOT:
        return "磁盘配额已用完";
    case EROFS:
        return "文件系统只读";
    case ENAMETOOLONG:
        return "文件名过长";
    case EIO:
        return "读写错误";
    default:
        return "系统错误" + std::to_string(error);
    }
}

// The first UTF-8 character of text, or the byte itself when it starts no
// well-formed character.
std::string FirstCharacter(std::string_view text) {
    if (text.empty()) return {};
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    if (length > text.size()) length = 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) length = 1;
    }
    return std::string(text.substr(0, length));
}

// The text in GBK, or the character that GBK cannot hold.
struct GbkText {
    std::string bytes;
    bool ok = false;
    std::string unencodable;  // the UTF-8 character that stopped the encoding
};

GbkText EncodeGbk(std::string_view utf8) {
    GbkText out;
    iconv_t converter = iconv_open("GBK", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) return out;
    // GBK takes at most as many bytes as UTF-8 for every character.
    out.bytes.resize(utf8.size() + 16);
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* target = out.bytes.data();
    std::size_t targetLeft = out.bytes.size();
    while (inLeft > 0) {
        if (iconv(converter, &in, &inLeft, &target, &targetLeft) != static_cast<std::size_t>(-1)) continue;
        if (errno == E2BIG) {
            const std::size_t written = out.bytes.size() - targetLeft;
            out.bytes.resize(out.bytes.size() * 2);
            target = out.bytes.data() + written;
            targetLeft = out.bytes.size() - written;
            continue;
        }
        // EILSEQ or EINVAL: a character GBK lacks, or a broken sequence.
        out.unencodable = FirstCharacter(std::string_view(in, inLeft));
        iconv_close(converter);
        return out;
    }
    out.bytes.resize(out.bytes.size() - targetLeft);
    iconv_close(converter);
    out.ok = true;
    return out;
}

}  // namespace

std::string PlainNumberText(std::optional<double> x) {
    if (!x) return {};
    std::string magnitude = walls::GeneralNumberText(std::fabs(*x));
    // No zero before the point of a magnitude below 1: ".05".
    if (magnitude.starts_with("0.")) magnitude.erase(0, 1);
    return (*x >= 0 ? " " : "-") + magnitude + " ";
}

std::string ReportThreeDecimalText(std::optional<double> x) {
    if (!x) return {};
    return ThreeDecimalText(*x);
}

walls::CalculationReport FormatStabilityReport(const StabilityRunState& s, std::string_view loadText) {
    const auto P = PlainNumberText;
    const auto F = ReportThreeDecimalText;

    walls::CalculationReport report(ReportLineCount);
    report.SetLine(1, walls::ReportLine({walls::Blanks(19), "Brandock"}));
    report.SetLine(2, "墙面高度（m）H＝" + P(s.H) + Gap + "墙背坡度1：N＝" + P(s.N) + Gap + "墙面坡度1：M＝" + P(s.M) +
                          Gap + "墙顶宽度（m）B1＝" + P(s.B1) + Gap);
    report.SetLine(3, "墙趾宽度（m）T1＝" + P(s.T1) + Gap + "墙趾宽度（m）T2＝" + P(s.T2) + Gap + "墙趾高度（m）hd＝" +
                          P(s.hd) + Gap + "基底坡度1：N1＝" + P(s.N1) + Gap);
    report.SetLine(4, "砌体容重（KN/m3）R1＝" + P(s.R1) + Gap + "填土高度（m）A1＝" + P(s.A1) + Gap +
                          "路堤边坡1：M0＝" + P(s.M0) + Gap + "路基宽度（m）BB＝" + P(s.BB) + Gap);
    report.SetLine(5, "土路肩宽度（m）D1＝" + P(s.D1) + Gap + "填料容重（KN/m3）R＝" + P(s.R) + Gap +
                          "内摩擦角（度）φ＝" + P(Degrees(s.phi)) + Gap + "外摩擦角（度）δ＝" +
                          P(Degrees(s.delta)) + Gap);
    report.SetLine(6, "基底摩擦系数FF＝" + P(s.FF) + Gap + "地基承载力（KPa）σo＝" + P(s.sigma0) + Gap +
                          "挡土墙分段长度（m）L1＝" + P(s.L1) + Gap + "设计荷载＝" + std::string(loadText));
    report.SetLine(7, "汽车荷载＝");
    report.SetLine(8, "主动土压力E＝" + F(s.E1) + Gap + "EX＝" + F(s.EX1) + Gap + "EY=" + F(s.EY1) + Gap + "Kc=" +
                          F(s.Kc1) + Gap);
    report.SetLine(9, "ko=" + F(s.Ko1) + Gap + "σmin=" + F(s.sigmaMin1) + Gap + "σmax=" + F(s.sigmaMax1) + Gap);
    report.SetLine(10, "挂车荷载＝");
    report.SetLine(11, "主动土压力E＝" + F(s.E2) + Gap + "EX＝" + F(s.EX2) + Gap + "EY=" + F(s.EY2) + Gap + "Kc=" +
                           F(s.Kc2) + Gap);
    report.SetLine(12, "ko=" + F(s.Ko2) + Gap + "σmin=" + F(s.sigmaMin2) + Gap + "σmax=" + F(s.sigmaMax2) + Gap);
    return report;
}

std::vector<std::string> PrintedReportLines(const walls::CalculationReport& report) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(report.SlotCount()));
    lines.push_back(walls::ReportLine({walls::Blanks(16), "Brandock"}));
    for (int slot = 2; slot <= report.SlotCount(); ++slot) lines.push_back(walls::ReportLine({walls::Blanks(2), report.Line(slot)}));
    return lines;
}

ReportFileResult AppendReportFile(const std::string& path, const walls::CalculationReport& report) {
    const GbkText text = EncodeGbk(report.Joined());
    if (!text.ok) {
        if (text.unencodable.empty()) return {false, "系统不支持GBK编码，计算书未保存"};
        return {false, "字符“" + text.unencodable + "”无法以GBK编码写入，计算书未保存"};
    }

    int fd = -1;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return {false, "无法打开计算书文件" + path + "：" + ErrorText(errno)};

    const char* next = text.bytes.data();
    std::size_t left = text.bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            ::close(fd);
            return {false, "写入计算书文件" + path + "失败：" + ErrorText(error)};
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::close(fd) != 0) return {false, "关闭计算书文件" + path + "失败：" + ErrorText(errno)};
    return {true, {}};
}

}  // namespace retaining_wall
