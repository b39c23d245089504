#pragma once
// The worked example of the design texts, box by box: what "强度计算"
// writes, and what "裂缝计算" writes after it.

#include <vector>

namespace basement_wall::testing {

// A box and the text it holds.
struct BoxText {
    const char* box;
    const char* text;
};

// "强度计算" on the design texts, in the order it writes.
inline const std::vector<BoxText> kStrengthOfTheDesignTexts = {
    {"Text19", "5"},
    {"Text20", "4.5"},
    {"Text21", "24.75"},
    {"Text22", "45"},
    {"Text23", "96.1"},
    {"Text5", "107.2080"},
    {"Text6", "85.2556"},
    {"Text24", "110.2688"},
    {"Text11", "32.0415766705536"},
    {"Text12", "25.1085968211755"},
    {"Text7", "1527.315"},
    {"Text8", "1196.843"},
};

// "裂缝计算" after it.
inline const std::vector<BoxText> kCrackWidthOfTheDesignTexts = {
    {"Text14", "2010.618"}, {"Text26", "0.013404"}, {"Text16", "0.8042"},       {"Text28", "2.01"},
    {"Text27", "210000"},   {"Text15", "0.3427"},   {"Text18", "不满足要求！"},
};

}  // namespace basement_wall::testing
