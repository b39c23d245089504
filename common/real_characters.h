#pragma once
// The private-use characters of the reports in ordinary Unicode characters,
// for text that leaves the programs: the word-processor document and the
// clipboard. Other programs do not have the report font, and would show the
// private-use characters as whatever their own fonts put at those code
// points.

#include <string>
#include <string_view>
#include <vector>

#include "common/private_use_glyphs.h"

namespace walls::glyph {

// One private-use character and what it stands for.
struct RealCharacters {
    std::string_view privateUse;  // the UTF-8 of the one character
    // Its meaning in characters that ordinary fonts draw ("Φ", "²", "₁",
    // "⁻³"). Unicode has no raised ½, so the exponent of a square root is
    // written "^(1/2)".
    std::string_view plain;
    // Where Unicode has no raised form: the text that a document able to
    // raise text shows raised in its place ("1/2"); empty otherwise.
    std::string_view raised;
};

inline constexpr RealCharacters RealCharacterTable[] = {
    {BarGrade, "Φ", ""},
    {Superscript2, "²", ""},
    {Superscript3, "³", ""},
    {ExponentMinus3, "⁻³", ""},
    {Subscript1, "₁", ""},
    {Subscript2, "₂", ""},
    {RootExponent, "^(1/2)", "1/2"},
    {RootExponentBasement, "^(1/2)", "1/2"},
    {ExponentMinus5, "⁻⁵", ""},
    {ExponentSixDepth, "⁶", ""},
    {ExponentSix, "⁶", ""},
};

// The UTF-8 text with each private-use character of the table replaced by
// its plain meaning; every other character stays as it is.
std::string WithRealCharacters(std::string_view utf8);

// A piece of a text for a document that can raise text.
struct TextRun {
    std::string text;  // UTF-8
    bool raised = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The UTF-8 text as runs: the private-use characters with a raised form as
// raised runs of that form, all others as their plain meaning inside the
// ordinary runs around them. Ordinary text between two raised runs is one
// run; an empty text gives no runs.
std::vector<TextRun> WithRealCharacterRuns(std::string_view utf8);

}  // namespace walls::glyph
