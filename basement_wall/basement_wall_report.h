#pragma once
// The 55-line calculation report of the basement wall, "生成计算书" (Command4).
// It is assembled from the texts that the boxes hold at the press: most values
// are copied as they stand, seven are recomputed from box texts.

#include "common/calculation_report.h"
#include "common/form.h"

namespace basement_wall {

inline constexpr int ReportLineCount = 55;

// The values the report recomputes, in double precision.
struct RecomputedValues {
    double L = 0;        // storey height, m (lines 19, 22)
    double Qk = 0;       // characteristic load sum (line 27)
    double Ate = 0;      // effective tension area, mm² (lines 38, 39)
    double MkNmm = 0;    // Mk·10⁶, N·mm (line 42)
    double ho = 0;       // effective depth, mm (line 42)
    double sigmaSk = 0;  // steel stress, N/mm² (line 43)
    double psi = 0;      // strain non-uniformity factor (line 45)
};

struct BasementWallReport {
    walls::CalculationReport report{ReportLineCount};  // lines 1 to 48 filled
    RecomputedValues values;
};

// Builds lines 1 to 48 in order from the boxes' current texts, changing no box.
// Throws walls::CalculationStopped on a text it must convert and cannot, a zero
// divisor, or a result beyond the range of a double.
BasementWallReport AssembleCalculationReport(const walls::Form& form);

// The click of Command4 "生成计算书": the joined report replaces the whole text
// of Text29, once, after every line is built. A stop leaves Text29 as it was.
void BuildCalculationReport(walls::Form& form);

}  // namespace basement_wall
