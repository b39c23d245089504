#pragma once
// How box texts become numbers and numbers become texts, the same in all
// three programs. The number setting is fixed: "." as decimal point, "," between
// groups of three digits, a leading "-", whatever the machine's locale.

#include <optional>
#include <string>
#include <string_view>

namespace walls {

// The leading decimal number of a text: blanks, tabs and line feeds are skipped
// wherever they stand, then an optional sign, digits with at most one ".", and
// an optional exponent ("E" or "e", an optional sign, at least one digit).
// Reading stops at the first character that cannot continue the number; a text
// without a digit gives 0. A number too large for a double gives +/-infinity,
// which the calculations stop on before any box would show it; one so small
// that it rounds to 0 gives 0 with its sign.
double LenientNumber(std::string_view text);

// A text that is a number as a whole: blanks (spaces) around it, an optional
// sign, the whole part as plain digits or as groups of three digits counted
// from the decimal point joined by "," ("1,283", "4,791,627"), an optional
// "." followed by at least one digit, at least one digit in all, an optional
// exponent. Anything else, and a number out of the range of a double (too large,
// or nonzero yet so small that it rounds to 0), gives nothing.
std::optional<double> StrictNumber(std::string_view text);

// x rounded to n decimals as printf("%.*f") rounds it, "," between groups of
// three digits, exactly n decimals, no minus sign on a result of only zeros.
// Throws CalculationStopped for a value that is not finite, std::invalid_argument
// for a negative n.
std::string FixedDecimals(double x, int n);

// Like printf("%.15G") for a double and "%.7G" for a single-precision value:
// trailing zeros and a bare point dropped, no grouping, "0." before a fraction,
// exponent form ("1E-05", "1.5E+15") below 1E-4 and from 1E+15 (1E+7) on;
// negative zero writes "0". Throws CalculationStopped for a value that is not
// finite.
std::string GeneralNumberText(double x);
std::string GeneralNumberText(float x);

}  // namespace walls
