#pragma once
// Private-use characters that the reports and a few labels carry; the report
// font (common/fonts) draws them. Each constant is the UTF-8 of one character.

#include <string_view>

namespace walls::glyph {

inline constexpr std::string_view BarGrade = "\uE001";              // bar-grade symbol before a diameter
inline constexpr std::string_view Superscript2 = "\uE010";          // mm², kN/m², ho², L²
inline constexpr std::string_view Superscript3 = "\uE011";          // kN/m³
inline constexpr std::string_view ExponentMinus3 = "\uE017";        // ×10⁻³
inline constexpr std::string_view Subscript1 = "\uE020";            // x₁, α₁, As₁
inline constexpr std::string_view Subscript2 = "\uE021";            // x₂
inline constexpr std::string_view RootExponent = "\uE029";          // )^½, side-wall report
inline constexpr std::string_view RootExponentBasement = "\uE030";  // )^½, basement-wall report
inline constexpr std::string_view ExponentMinus5 = "\uE033";        // ×10⁻⁵
inline constexpr std::string_view ExponentSixDepth = "\uE034";      // ×10⁶ in compression-zone lines
inline constexpr std::string_view ExponentSix = "\uE035";           // ×10⁶ in stiffness and stress lines
inline constexpr std::string_view IdeographicSpace = "\u3000";

// The code points of the report font, in the order above (without U+3000).
inline constexpr char32_t ReportFontCodePoints[] = {0xE001, 0xE010, 0xE011, 0xE017, 0xE020, 0xE021,
                                                    0xE029, 0xE030, 0xE033, 0xE034, 0xE035};

}  // namespace walls::glyph
