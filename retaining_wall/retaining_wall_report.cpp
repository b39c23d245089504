/*
 * Turns the state left by a stability run into text. FormatStabilityReport puts the inputs and
 * both load cases into numbered report slots through small formatters, and PrintedReportLines
 * reads those slots back for paper. The formatters turn a missing value into empty text, so a
 * state that a stopped run filled only partly still formats, with its labels in place. Nothing is
 * kept between calls.
 */
#include "retaining_wall/retaining_wall_report.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "common/calculation_report.h"
#include "common/number_text.h"

namespace retaining_wall {

namespace {

using walls::Blanks;
using walls::ReportLine;

// "  ", the item after every value.
constexpr std::string_view Gap = "  ";

// A friction angle held in radians, back in degrees with the program's π.
double Degrees(std::optional<double> radians) { return radians.value_or(0) * 180 / Pi; }

}  // namespace

std::string PlainNumberText(std::optional<double> x) {
    if (!x) return {};
    std::string magnitude = walls::GeneralNumberText(std::fabs(*x));
    // No zero before the point of a magnitude below 1: ".05".
    if (magnitude.starts_with("0.")) magnitude.erase(0, 1);
    // The sign comes from x itself because the magnitude has lost it; −0.0 passes the >= 0 test
    // and so gets the blank.
    return (*x >= 0 ? " " : "-") + magnitude + " ";
}

std::string ReportThreeDecimalText(std::optional<double> x) {
    if (!x) return {};
    return ThreeDecimalText(*x);
}

std::string ReportCoefficientText(const std::optional<SafetyCoefficient>& c, std::string_view cannotText) {
    if (!c) return {};
    // Two levels of absence differ here: an empty c means no run has set it, while a c without a
    // number means the wall cannot slide or overturn.
    return c->number ? ThreeDecimalText(*c->number) : std::string(cannotText);
}

std::string_view LoadClassItemText(int loadClass) {
    if (loadClass == 0) return {};
    if (loadClass < 1 || loadClass > static_cast<int>(LoadClassItems.size())) {
        throw std::out_of_range("LoadClassItemText: road-load class " + std::to_string(loadClass));
    }
    // Classes count from 1 and the array from 0: class 4 reads index 3, "汽20,挂100".
    return LoadClassItems[static_cast<std::size_t>(loadClass - 1)];
}

walls::CalculationReport FormatStabilityReport(const StabilityRunState& s, std::string_view loadText) {
    const auto P = PlainNumberText;
    const auto F = ReportThreeDecimalText;

    walls::CalculationReport report(ReportLineCount);
    // Each report line is broken where its printed line turns.
    // clang-format off
    report.SetLine(1, ReportLine(Blanks(19), "Brandock"));
    // P already ends in one blank, so with Gap three blanks part the items: "H＝ 6   墙背坡度".
    report.SetLine(2, ReportLine("墙面高度（m）H＝", P(s.H), Gap, "墙背坡度1：N＝", P(s.N), Gap,
                                 "墙面坡度1：M＝", P(s.M), Gap, "墙顶宽度（m）B1＝", P(s.B1), Gap));
    report.SetLine(3, ReportLine("墙趾宽度（m）T1＝", P(s.T1), Gap, "墙趾宽度（m）T2＝", P(s.T2), Gap,
                                 "墙趾高度（m）hd＝", P(s.hd), Gap, "基底坡度1：N1＝", P(s.N1), Gap));
    report.SetLine(4, ReportLine("砌体容重（KN/m3）R1＝", P(s.R1), Gap, "填土高度（m）A1＝", P(s.A1), Gap,
                                 "路堤边坡1：M0＝", P(s.M0), Gap, "路基宽度（m）BB＝", P(s.BB), Gap));
    // Degrees turns a missing angle into 0, so φ and δ print " 0 " where other missing inputs
    // print nothing.
    report.SetLine(5, ReportLine("土路肩宽度（m）D1＝", P(s.D1), Gap, "填料容重（KN/m3）R＝", P(s.R), Gap,
                                 "内摩擦角（度）φ＝", P(Degrees(s.phi)), Gap,
                                 "外摩擦角（度）δ＝", P(Degrees(s.delta)), Gap));
    report.SetLine(6, ReportLine("基底摩擦系数FF＝", P(s.FF), Gap, "地基承载力（KPa）σo＝", P(s.sigma0), Gap,
                                 "挡土墙分段长度（m）L1＝", P(s.L1), Gap, "设计荷载＝", loadText));
    report.SetLine(7, "汽车荷载＝");
    report.SetLine(8, ReportLine("主动土压力E＝", F(s.E1), Gap, "EX＝", F(s.EX1), Gap, "EY=", F(s.EY1), Gap,
                                 "Kc=", ReportCoefficientText(s.Kc1, CannotSlide), Gap));
    report.SetLine(9, ReportLine("ko=", ReportCoefficientText(s.Ko1, CannotOverturn), Gap,
                                 "σmin=", F(s.sigmaMin1), Gap, "σmax=", F(s.sigmaMax1), Gap));
    report.SetLine(10, "挂车荷载＝");
    report.SetLine(11, ReportLine("主动土压力E＝", F(s.E2), Gap, "EX＝", F(s.EX2), Gap, "EY=", F(s.EY2), Gap,
                                  "Kc=", ReportCoefficientText(s.Kc2, CannotSlide), Gap));
    // sigmaMin2 is a plain number starting at 0, so it prints 0.000 before any run sets it,
    // whereas sigmaMin1 prints nothing.
    report.SetLine(12, ReportLine("ko=", ReportCoefficientText(s.Ko2, CannotOverturn), Gap,
                                  "σmin=", F(s.sigmaMin2), Gap, "σmax=", F(s.sigmaMax2), Gap));
    // clang-format on
    return report;
}

std::vector<std::string> PrintedReportLines(const walls::CalculationReport& report) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(report.SlotCount()));
    lines.push_back(ReportLine(Blanks(16), "Brandock"));
    // Starts at slot 2 because the title, with its own indent, is already in; title plus slots 2
    // to 12 fill the 12 reserved places.
    for (int slot = 2; slot <= report.SlotCount(); ++slot) lines.push_back(ReportLine(Blanks(2), report.Line(slot)));
    return lines;
}

}  // namespace retaining_wall
