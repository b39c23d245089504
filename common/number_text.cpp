#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "common/calculation_stopped.h"

namespace walls {

namespace {

// The reason a formatter stops on a value that is not finite: a box must never
// show nan or inf.
constexpr const char* kNotFiniteReason = "数值超出范围，无法计算";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters that LenientNumber passes over wherever they stand.
bool IsSkippedByLenient(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Saturating accumulation of a decimal exponent or digit count, so that a text
// with absurdly many digits cannot overflow the counter.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

std::int64_t Saturated(std::int64_t value) {
    if (value > kExponentCap) return kExponentCap;
    if (value < -kExponentCap) return -kExponentCap;
    return value;
}

// A decimal number gathered from a text: its digits, point and exponent without
// sign, blanks or grouping commas, in the form std::from_chars reads; and,
// for a number out of range, whether it is too large (rather than too small).
struct GatheredNumber {
    std::string chars;
    bool negative = false;
    bool anyDigit = false;
    bool inFraction = false;
    bool anyNonzeroDigit = false;
    std::int64_t wholeDigitsFromLeading = 0;  // whole digits from the first nonzero one on
    std::int64_t fractionZerosBeforeLeading = 0;
    // Decimal exponent of the first nonzero digit of the mantissa: 2 for 345.6,
    // -3 for 0.00123.
    std::int64_t leadingExponent = 0;
    std::int64_t exponent = 0;

    void AddDigit(char c) {
        chars.push_back(c);
        anyDigit = true;
        if (inFraction) {
            if (anyNonzeroDigit) return;
            if (c == '0') {
                fractionZerosBeforeLeading = Saturated(fractionZerosBeforeLeading + 1);
            } else {
                anyNonzeroDigit = true;
                leadingExponent = -(fractionZerosBeforeLeading + 1);
            }
            return;
        }
        if (!anyNonzeroDigit && c == '0') return;
        anyNonzeroDigit = true;
        wholeDigitsFromLeading = Saturated(wholeDigitsFromLeading + 1);
        leadingExponent = wholeDigitsFromLeading - 1;
    }

    void AddPoint() {
        chars.push_back('.');
        inFraction = true;
    }

    void AddExponentDigit(char c) { exponent = Saturated(exponent * 10 + (c - '0')); }

    // The value, or nothing when it lies outside the range of a double.
    // `tooLarge` tells which way it left the range.
    std::optional<double> Value(bool& tooLarge) const {
        double magnitude = 0.0;
        const char* const end = chars.data() + chars.size();
        const auto [ptr, ec] = std::from_chars(chars.data(), end, magnitude, std::chars_format::general);
        if (ec == std::errc::result_out_of_range) {
            // Out of range means beyond 1.8E+308 or below 4.9E-324, so the
            // decimal exponent of the leading digit tells the two apart.
            tooLarge = Saturated(leadingExponent + exponent) > 0;
            return std::nullopt;
        }
        if (ec != std::errc{} || ptr != end)
            throw std::logic_error("number text: digits gathered in a form not read back");
        return negative ? -magnitude : magnitude;
    }
};

// Adds an exponent to the gathered number: to its characters and to its count.
void AppendExponent(GatheredNumber& number, bool exponentNegative, std::string_view exponentDigits) {
    number.chars.push_back('e');
    if (exponentNegative) number.chars.push_back('-');
    number.chars.append(exponentDigits);
    for (const char c : exponentDigits) number.AddExponentDigit(c);
    if (exponentNegative) number.exponent = -number.exponent;
}

// Digits and commas of a whole part: plain digits (or none), or groups that
// "," joins, every group after the first of exactly three digits and the first
// of one to three ("1,283", "4,791,627"; not "3,0", "110,2688", "1,2,3", ",5").
bool IsGroupedAsWholePart(std::string_view whole) {
    const std::size_t firstComma = whole.find(',');
    if (firstComma == std::string_view::npos) return true;
    if (firstComma == 0 || firstComma > 3) return false;
    for (std::size_t k = firstComma; k < whole.size(); k += 4) {
        if (whole[k] != ',' || whole.size() - k < 4) return false;
        for (std::size_t d = k + 1; d <= k + 3; ++d) {
            if (!IsDigit(whole[d])) return false;
        }
    }
    return true;
}

[[noreturn]] void StopNotFinite() { Stop(kNotFiniteReason); }

// "1234567" -> "1,234,567"
void AppendGrouped(std::string& out, std::string_view wholeDigits) {
    const std::size_t count = wholeDigits.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0) out.push_back(',');
        out.push_back(wholeDigits[i]);
    }
}

// printf("%.*G") of the value: to_chars gives the "%.*g" form; the exponent
// letter is upper case, and a zero of either sign writes "0".
template <typename Real>
std::string GeneralText(Real x, int significantDigits) {
    if (!std::isfinite(x)) StopNotFinite();
    if (x == 0) return "0";
    char buffer[48];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, significantDigits);
    if (ec != std::errc{}) throw std::logic_error("GeneralNumberText: buffer too small");
    std::string text(buffer, end);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

}  // namespace

double LenientNumber(std::string_view text) {
    std::size_t i = 0;
    // The next character that is not passed over, or '\0' at the end.
    const auto peek = [&]() -> char {
        while (i < text.size() && IsSkippedByLenient(text[i])) ++i;
        return i < text.size() ? text[i] : '\0';
    };

    GatheredNumber number;
    if (const char sign = peek(); sign == '+' || sign == '-') {
        number.negative = sign == '-';
        ++i;
    }
    bool pointSeen = false;
    for (char c = peek(); c != '\0'; c = peek()) {
        if (IsDigit(c)) {
            number.AddDigit(c);
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            number.AddPoint();
        } else {
            break;
        }
        ++i;
    }
    if (!number.anyDigit) return 0.0;

    // An exponent counts only with at least one digit; otherwise the number
    // ended before the "E".
    if (const char e = peek(); e == 'e' || e == 'E') {
        ++i;
        bool exponentNegative = false;
        if (const char sign = peek(); sign == '+' || sign == '-') {
            exponentNegative = sign == '-';
            ++i;
        }
        std::string exponentDigits;
        for (char c = peek(); IsDigit(c); c = peek()) {
            exponentDigits.push_back(c);
            ++i;
        }
        if (!exponentDigits.empty()) AppendExponent(number, exponentNegative, exponentDigits);
    }

    bool tooLarge = false;
    if (const std::optional<double> value = number.Value(tooLarge)) return *value;
    const double magnitude = tooLarge ? std::numeric_limits<double>::infinity() : 0.0;
    return number.negative ? -magnitude : magnitude;
}

std::optional<double> StrictNumber(std::string_view text) {
    // Blanks around the number.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = text.find_last_not_of(' ');
    const std::string_view body = text.substr(first, last - first + 1);

    std::size_t i = 0;
    const auto at = [&](std::size_t k) -> char { return k < body.size() ? body[k] : '\0'; };

    GatheredNumber number;
    if (at(i) == '+' || at(i) == '-') {
        number.negative = at(i) == '-';
        ++i;
    }
    // Whole part: plain digits, or groups of three digits counted from the
    // decimal point joined by "," ("1,283", "4,791,627"), the first group of
    // one to three digits.
    const std::size_t wholeStart = i;
    while (IsDigit(at(i)) || at(i) == ',') ++i;
    if (!IsGroupedAsWholePart(body.substr(wholeStart, i - wholeStart))) return std::nullopt;
    for (std::size_t k = wholeStart; k < i; ++k) {
        if (body[k] != ',') number.AddDigit(body[k]);
    }
    // Fraction: a point with at least one digit after it.
    if (at(i) == '.') {
        if (!IsDigit(at(i + 1))) return std::nullopt;
        number.AddPoint();
        ++i;
        while (IsDigit(at(i))) number.AddDigit(at(i++));
    }
    if (!number.anyDigit) return std::nullopt;
    // Exponent: "E" or "e", an optional sign, at least one digit.
    if (at(i) == 'e' || at(i) == 'E') {
        ++i;
        bool exponentNegative = false;
        if (at(i) == '+' || at(i) == '-') {
            exponentNegative = at(i) == '-';
            ++i;
        }
        const std::size_t digitsStart = i;
        while (IsDigit(at(i))) ++i;
        if (i == digitsStart) return std::nullopt;
        AppendExponent(number, exponentNegative, body.substr(digitsStart, i - digitsStart));
    }
    if (i != body.size()) return std::nullopt;

    bool tooLarge = false;
    return number.Value(tooLarge);
}

std::string FixedDecimals(double x, int n) {
    if (!std::isfinite(x)) StopNotFinite();
    if (n < 0) throw std::invalid_argument("FixedDecimals: negative count of decimals");

    // A double has at most 309 whole digits; a sign and a point besides.
    constexpr std::size_t kWholeAndSign = 312;
    const std::size_t capacity = kWholeAndSign + static_cast<std::size_t>(n);
    char small[400];
    std::unique_ptr<char[]> large;
    char* buffer = small;
    if (capacity > sizeof small) {
        large = std::make_unique<char[]>(capacity);
        buffer = large.get();
    }
    const auto [end, ec] = std::to_chars(buffer, buffer + capacity, x, std::chars_format::fixed, n);
    if (ec != std::errc{}) throw std::logic_error("FixedDecimals: buffer too small");

    std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
    bool negative = false;
    if (!digits.empty() && digits.front() == '-') {
        negative = true;
        digits.remove_prefix(1);
    }
    // A value that rounds to nothing but zeros shows no minus sign.
    if (negative && digits.find_first_not_of("0.") == std::string_view::npos) negative = false;

    const std::size_t point = digits.find('.');
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : digits.substr(point);

    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 2);
    if (negative) text.push_back('-');
    AppendGrouped(text, whole);
    text.append(fraction);
    return text;
}

std::string GeneralNumberText(double x) { return GeneralText(x, 15); }

std::string GeneralNumberText(float x) { return GeneralText(x, 7); }

}  // namespace walls
