#pragma once
// A calculation report: N numbered line slots, 1 to N, each a text or empty.
// The joined text is every slot's text followed by CR LF, the last included.

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace walls {

class CalculationReport {
public:
    // Every slot starts empty. A negative count throws std::invalid_argument.
    explicit CalculationReport(int slotCount);

    int SlotCount() const { return static_cast<int>(lines_.size()); }

    // Slot numbers run from 1 to SlotCount(); a later text replaces an earlier one.
    // Any other slot number is a programming error: std::out_of_range.
    void SetLine(int slot, std::string text);
    const std::string& Line(int slot) const;

    std::string Joined() const;

private:
    std::vector<std::string> lines_;
};

// n blanks (U+0020), for the indents and gaps of report lines; n runs from 0
// to MaxBlanks (a longer run is a programming error: std::out_of_range).
inline constexpr int MaxBlanks = 80;
std::string_view Blanks(int n);

// One report line: its pieces joined with nothing between them.
std::string ReportLine(std::initializer_list<std::string_view> pieces);

// The same, with the pieces as arguments: literals, strings, runs of Blanks
// and the characters of private_use_glyphs.h, in the order the line prints them:
//     ReportLine(Blanks(9), "qA=", F2(qA), "kN/m", glyph::Superscript2)
template <std::convertible_to<std::string_view>... Pieces>
std::string ReportLine(const Pieces&... pieces) {
    return ReportLine({std::string_view(pieces)...});
}

}  // namespace walls
