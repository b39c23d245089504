#pragma once
// What the garbage passes of the three programs' tests type into the boxes:
// hand-picked extremes, built from the groups below that the programs share;
// random texts from those extremes, numbers of any magnitude, numbers of the
// size a box usually holds, long digit runs and junk; and the check that a
// text shows no non-finite number.

#include <algorithm>
#include <array>
#include <cctype>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace walls::testing {

// Texts that hold no number, or name one that is not finite.
inline constexpr std::array kNoNumberTexts{"", " ", "abc", "nan", "NaN", "inf", "-inf"};

// Doubles at the ends of their range and past them, and near zero.
inline constexpr std::array kDoubleRangeTexts{"1e308",  "-1e308", "1e309",  "-1e309",  "1.7976931348623157e308",
                                              "-0",     "0",      "1e-300", "-1e-300", "4.9e-324",
                                              "1e-320", "1e150",  "-1e150", "1e100",   "1e20",
                                              "-1e20",  "1e-20"};

// Texts that are a number only in part, or in a form no box reads: a lone
// point or sign, an exponent without its number or without digits, a
// hexadecimal prefix, blanks around.
inline constexpr std::array kPartNumberTexts{".5", "-", "+", "e5", "1e", "0x10", "  12  "};

// The groups one after another, in the order given, as one list of extremes.
template <std::size_t... N>
constexpr std::array<const char*, (N + ...)> JoinTexts(const std::array<const char*, N>&... groups) {
    std::array<const char*, (N + ...)> joined{};
    std::size_t at = 0;
    ((std::copy(groups.begin(), groups.end(), joined.begin() + at), at += N), ...);
    return joined;
}

// The mix of one program's random texts.
struct TextMix {
    int maxExponent = 330;  // of the numbers of any magnitude: ~40 passes a float's range, ~310 a double's
    double plainLow = -20000, plainHigh = 20000;  // numbers of the size the boxes usually hold
    // Weights of: an extreme, a number of any magnitude, a plain number, a long
    // digit run, printable junk, a small integer.
    std::array<double, 6> weights{2, 1, 4, 1, 1, 2};
};

inline std::string RandomText(std::mt19937& random, std::span<const char* const> extremes, const TextMix& mix) {
    std::discrete_distribution<int> kind(mix.weights.begin(), mix.weights.end());
    switch (kind(random)) {
        case 0: return extremes[std::uniform_int_distribution<std::size_t>(0, extremes.size() - 1)(random)];
        case 1: {
            std::uniform_real_distribution<double> mantissa(-10, 10);
            std::uniform_int_distribution<int> exponent(-mix.maxExponent, mix.maxExponent);
            return std::to_string(mantissa(random)) + "e" + std::to_string(exponent(random));
        }
        case 2: return std::to_string(std::uniform_real_distribution<double>(mix.plainLow, mix.plainHigh)(random));
        case 3: {
            std::uniform_int_distribution<int> length(1, 400), digit(0, 9);
            std::string digits;
            for (int i = length(random); i > 0; --i) digits += static_cast<char>('0' + digit(random));
            return digits;
        }
        case 4: {
            std::uniform_int_distribution<int> length(0, 12), c(32, 126);
            std::string junk;
            for (int i = length(random); i > 0; --i) junk += static_cast<char>(c(random));
            return junk;
        }
        default: return std::to_string(std::uniform_int_distribution<int>(-100, 1000)(random));
    }
}

// Boxes by name and the texts typed over them, in the order typed.
using BoxEdits = std::vector<std::pair<std::string, std::string>>;

// Some of the boxes typed over: each box in turn with the chance of
// `retype`, with a text that `text` makes.
template <typename MakeText>
BoxEdits RetypeSome(std::mt19937& random, std::span<const char* const> boxes, std::bernoulli_distribution& retype,
                    MakeText text) {
    BoxEdits edits;
    for (const char* box : boxes) {
        if (retype(random)) edits.emplace_back(box, text());
    }
    return edits;
}

// A trace of one pass over typed boxes: the head, then box="text" for each
// edit, of each text its first `shown` characters.
inline std::string EditsTrace(std::string head, const BoxEdits& edits, std::size_t shown = std::string::npos) {
    for (const auto& [box, text] : edits) head += " " + box + "=\"" + text.substr(0, shown) + "\"";
    return head;
}

// Whether the text holds "nan" or "inf" in any case.
inline bool ContainsNanOrInf(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

}  // namespace walls::testing
