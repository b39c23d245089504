/*
 * Holds a report as strings addressed by slot number and builds the text of its lines. Callers
 * piece a line together with ReportLine and Blanks and store it with SetLine in any order; Joined
 * then reads the slots from first to last. A slot never written stays empty and still yields a
 * line end.
 */
#include "common/calculation_report.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace walls {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

CalculationReport::CalculationReport(int slotCount) {
    // Checked before the cast, which would turn a negative int into a huge size.
    if (slotCount < 0) throw std::invalid_argument("CalculationReport: negative slot count");
    lines_.resize(static_cast<std::size_t>(slotCount));
}

void CalculationReport::SetLine(int slot, std::string text) {
    if (slot < 1 || slot > SlotCount()) {
        throw std::out_of_range("CalculationReport::SetLine: slot " + std::to_string(slot) + " outside 1.." +
                                std::to_string(SlotCount()));
    }
    lines_[static_cast<std::size_t>(slot - 1)] = std::move(text);
}

const std::string& CalculationReport::Line(int slot) const {
    if (slot < 1 || slot > SlotCount()) {
        throw std::out_of_range("CalculationReport::Line: slot " + std::to_string(slot) + " outside 1.." +
                                std::to_string(SlotCount()));
    }
    return lines_[static_cast<std::size_t>(slot - 1)];
}

std::string CalculationReport::Joined() const {
    std::size_t size = 0;
    // Slots "ab" and "" need 4 + 2 = 6 bytes; reserving them up front spares the appends below a
    // reallocation.
    for (const std::string& line : lines_) size += line.size() + kLineEnd.size();
    std::string joined;
    joined.reserve(size);
    for (const std::string& line : lines_) {
        joined += line;
        joined += kLineEnd;
    }
    return joined;
}

std::string_view Blanks(int n) {
    // One static buffer serves every call, so the returned view stays valid after the call.
    static const std::string blanks(MaxBlanks, ' ');
    if (n < 0 || n > MaxBlanks) throw std::out_of_range("Blanks: a run of " + std::to_string(n) + " blanks");
    return std::string_view(blanks).substr(0, static_cast<std::size_t>(n));
}

std::string ReportLine(std::initializer_list<std::string_view> pieces) {
    std::size_t size = 0;
    for (std::string_view piece : pieces) size += piece.size();
    std::string line;
    line.reserve(size);
    for (std::string_view piece : pieces) line += piece;
    return line;
}

}  // namespace walls
