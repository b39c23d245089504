#pragma once
// The 96-line calculation report of one side-wall press.

#include "common/calculation_report.h"
#include "side_wall/side_wall_check.h"

namespace side_wall {

inline constexpr int ReportLineCount = 96;

// Lines 1 to 75 always; 76 to 89 only when the civil-air-defence check ran.
walls::CalculationReport FormatSideWallReport(const SideWallResults& r);

}  // namespace side_wall
