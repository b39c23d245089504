#pragma once
// The 12-line calculation report of the stability check: built from the state
// of a run and the road-load class it was made with, for the report file and
// for the printout with its own title line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/calculation_report.h"
#include "retaining_wall/retaining_wall_check.h"

namespace retaining_wall {

inline constexpr int ReportLineCount = 12;

// The plain form of lines 2 to 6: " " for a value of 0 or more, "-" for a
// negative one; the magnitude as GeneralNumberText writes it, without the
// zero before the point of a magnitude below 1; one blank. 0.05 gives " .05 ",
// −0.25 gives "-.25 ". A value that no run has set gives nothing at all.
std::string PlainNumberText(std::optional<double> x);

// The three-decimal form of lines 8, 9, 11 and 12 (ThreeDecimalText); a value
// that no run has set gives nothing.
std::string ReportThreeDecimalText(std::optional<double> x);

// Kc or ko of one load case in lines 8, 9, 11 and 12: its number in the
// three-decimal form, cannotText ("不滑移", "不倾覆") when the wall cannot slide
// (overturn) under that case, nothing when no run has set it.
std::string ReportCoefficientText(const std::optional<SafetyCoefficient>& c, std::string_view cannotText);

// The item of the road-load list that names a class: nothing for class 0 (no
// class picked), the list's item for classes 1 to 5. Any other class is a
// programming error (std::out_of_range).
std::string_view LoadClassItemText(int loadClass);

// The report as the file holds it: line 1 the title, lines 2 to 6 the inputs,
// lines 7 to 12 the two load cases. loadText names the road-load class the
// run was made with (LoadClassItemText), printed as it is after "设计荷载＝".
walls::CalculationReport FormatStabilityReport(const StabilityRunState& state, std::string_view loadText);

// The lines of one printed copy: the title as 16 blanks and "Brandock", then
// lines 2 to 12 of the report, each with two blanks in front.
std::vector<std::string> PrintedReportLines(const walls::CalculationReport& report);

}  // namespace retaining_wall
