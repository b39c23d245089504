/*
 * Guards the arithmetic of a calculation: each check either hands back a usable value or ends the
 * calculation through Stop, which throws. Since Stop never returns, the code after a failed check
 * does not run.
 */
#include "common/calculation_stopped.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "common/form.h"
#include "common/number_text.h"

namespace walls {

void Stop(std::string_view reason) { throw CalculationStopped(std::string(reason)); }

double CheckedNonZero(double divisor, std::string_view reason) {
    if (divisor == 0.0) Stop(reason);
    return divisor;
}

double ReadFinite(const Form& form, std::string_view box, std::string_view reason) {
    return CheckedFinite(LenientNumber(form.Text(box)), reason);
}

double CheckedDivide(double numerator, double denominator, std::string_view reason) {
    if (denominator == 0.0) Stop(reason);
    const double quotient = numerator / denominator;
    if (!std::isfinite(quotient)) Stop(reason);
    return quotient;
}

double CheckedDivide(double numerator, double denominator, std::string_view zeroReason,
                     std::string_view overflowReason) {
    // Chosen beforehand, as the other overload takes a single reason: 5 / 0 stops with zeroReason,
    // 1e300 / 1e-300 with overflowReason.
    return CheckedDivide(numerator, denominator, denominator == 0.0 ? zeroReason : overflowReason);
}

double CheckedSqrt(double value, std::string_view reason) {
    // NaN < 0.0 is false, so NaN needs its own test.
    if (std::isnan(value) || value < 0.0) Stop(reason);
    return std::sqrt(value);
}

double CheckedStrictNumber(std::string_view text, std::string_view reason) {
    const std::optional<double> value = StrictNumber(text);
    if (!value) Stop(reason);
    return *value;
}

double CheckedFinite(double value, std::string_view reason) {
    if (!std::isfinite(value)) Stop(reason);
    return value;
}

float CheckedSingle(double value, std::string_view reason) {
    // Negated so that NaN, which fails every comparison, stops too. The test precedes the cast
    // because a double beyond float's range, such as 1e39, has no defined conversion.
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) Stop(reason);
    return static_cast<float>(value);
}

}  // namespace walls
