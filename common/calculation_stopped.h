#pragma once
// A calculation that meets a value it cannot use ends where it stands: the
// handler throws CalculationStopped with a short reason for the engineer, the
// window shows the reason in its status line. Boxes written before the stop
// keep their new texts.

#include <stdexcept>
#include <string>
#include <string_view>

namespace walls {

class Form;

class CalculationStopped : public std::runtime_error {
public:
    explicit CalculationStopped(const std::string& reason) : std::runtime_error(reason) {}
    // The reason in UTF-8, for example "层高L2为0，无法计算线刚度".
    std::string Reason() const { return what(); }
};

// Ends the calculation here with the reason.
[[noreturn]] void Stop(std::string_view reason);

// The divisor itself; stops with the reason when it is 0, for a formula that
// cannot take a zero divisor.
double CheckedNonZero(double divisor, std::string_view reason);

// The box read with LenientNumber; stops with the reason when the number is
// too large for a double.
double ReadFinite(const Form& form, std::string_view box, std::string_view reason);

// numerator / denominator; stops with the reason when the denominator is 0
// or the quotient is not finite.
double CheckedDivide(double numerator, double denominator, std::string_view reason);

// The same with two reasons: zeroReason for a zero denominator, overflowReason
// for a quotient that is not finite.
double CheckedDivide(double numerator, double denominator, std::string_view zeroReason,
                     std::string_view overflowReason);

// The square root; stops with the reason when the argument is negative or
// not a number.
double CheckedSqrt(double value, std::string_view reason);

// StrictNumber of the text; stops with the reason when the text is no number.
double CheckedStrictNumber(std::string_view text, std::string_view reason);

// The value itself; stops with the reason when it is not finite (an overflow).
double CheckedFinite(double value, std::string_view reason);

// The value held in single precision; stops with the reason when it lies
// beyond the range of a float (or is not a number).
float CheckedSingle(double value, std::string_view reason);

}  // namespace walls
