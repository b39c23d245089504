/*
 * Tests the checks that end a calculation with a reason instead of letting a zero divisor, an
 * overflow or an unreadable text run on into a result. ExpectStop runs a call and demands a
 * CalculationStopped with exactly the given reason. For most checks one test goes through the
 * inputs that must stop and a second through those that must come back, including values right
 * beside the limit. The reason "unused" marks calls that are expected to succeed.
 */
#include "common/calculation_stopped.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "common/form.h"

namespace walls {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Runs the call and expects it to stop with exactly this reason.
void ExpectStop(const std::function<double()>& call, const std::string& reason, const std::string& what) {
    try {
        // Reaching the next line means that the call returned, which is a failure. An exception of
        // another type is not caught here and fails the test through GoogleTest.
        const double value = call();
        ADD_FAILURE() << what << " did not stop; it gave " << value;
    } catch (const CalculationStopped& stop) {
        // The reason has to be the same through Reason() and through what(), because a handler for
        // std::runtime_error sees only the latter.
        EXPECT_EQ(stop.Reason(), reason) << what;
        EXPECT_EQ(std::string(stop.what()), reason) << what;
    }
}

TEST(CalculationStopped, IsARuntimeErrorCarryingItsReason) {
    try {
        throw CalculationStopped("层高L2为0，无法计算线刚度");
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "层高L2为0，无法计算线刚度");
    }
}

TEST(Stop, ThrowsCalculationStoppedWithTheReason) {
    // The lambda names double as its return type because Stop gives no value to deduce one from; a
    // lambda returning void would not convert to std::function<double()>.
    ExpectStop([]() -> double { Stop("墙底坡度N1为0，无法计算墙踵处墙高H1"); }, "墙底坡度N1为0，无法计算墙踵处墙高H1",
               "Stop");
}

TEST(CheckedNonZero, StopsOnZeroOfEitherSign) {
    // Both zeros compare equal to 0.0, so a single comparison catches them, although dividing by
    // them gives infinities of opposite sign.
    for (const double divisor : {0.0, -0.0}) {
        ExpectStop([&] { return CheckedNonZero(divisor, "基底宽度B2为0，无法计算基底应力"); },
                   "基底宽度B2为0，无法计算基底应力", "CheckedNonZero(" + std::to_string(divisor) + ")");
    }
}

TEST(CheckedNonZero, GivesTheDivisorOtherwise) {
    // Only zero is refused: the smallest subnormal, 5e-324, and infinity pass through unchanged.
    for (const double divisor : {1.0, -0.5, 5e-324, 1e308, kInf}) {
        EXPECT_EQ(CheckedNonZero(divisor, "unused"), divisor);
    }
    // Not a number is not zero: the formula after it decides.
    EXPECT_TRUE(std::isnan(CheckedNonZero(kNaN, "unused")));
}

TEST(ReadFinite, ReadsTheBoxWithLenientNumber) {
    // The boxes cover a plain number, a number followed by a unit, a text without a number, an
    // exponent form and an empty box. The two without digits read as 0 and do not stop.
    const MapForm form({{"Text1", "18"}, {"Text2", " -2.5kN"}, {"Text3", "abc"}, {"Text4", "1.5E+3"}, {"Text5", ""}});
    EXPECT_EQ(ReadFinite(form, "Text1", "unused"), 18.0);
    EXPECT_EQ(ReadFinite(form, "Text2", "unused"), -2.5);
    EXPECT_EQ(ReadFinite(form, "Text3", "unused"), 0.0);
    EXPECT_EQ(ReadFinite(form, "Text4", "unused"), 1500.0);
    EXPECT_EQ(ReadFinite(form, "Text5", "unused"), 0.0);
}

TEST(ReadFinite, StopsOnANumberTooLargeForADouble) {
    // 400 nines pass the largest double, about 1.8e308, without any exponent.
    const std::string manyDigits(400, '9');
    const MapForm form({{"Text1", "1e309"}, {"Text2", "-1E400"}, {"Text3", manyDigits}});
    for (const char* box : {"Text1", "Text2", "Text3"}) {
        ExpectStop([&] { return ReadFinite(form, box, "容重γ超出数值范围"); }, "容重γ超出数值范围",
                   std::string("ReadFinite of ") + form.Text(box));
    }
}

// Beside zero denominators the list holds quotients that overflow, such as 1e308 / 1e-308, and
// operands that are already infinite or not a number. All stop with the one reason given.
TEST(CheckedDivide, StopsOnZeroDenominatorOrQuotientNotFinite) {
    const struct {
        double numerator, denominator;
    } stops[] = {{1, 0},          {0, 0},    {-3, 0},   {1, -0.0}, {1e308, 1e-308},
                 {-1e308, 1e-10}, {kNaN, 1}, {1, kNaN}, {kInf, 2}, {kInf, kInf}};
    for (const auto& s : stops) {
        ExpectStop([&] { return CheckedDivide(s.numerator, s.denominator, "L2为0，无法计算线刚度"); },
                   "L2为0，无法计算线刚度",
                   "CheckedDivide(" + std::to_string(s.numerator) + ", " + std::to_string(s.denominator) + ")");
    }
}

TEST(CheckedDivide, GivesTheQuotientOtherwise) {
    // An infinite denominator is allowed because 1 / infinity is a finite 0, and 1e-300 / 1e10
    // gives the subnormal 1e-310, which also counts as finite.
    const struct {
        double numerator, denominator, quotient;
    } cases[] = {{6, 3, 2}, {-1, 4, -0.25}, {0, 5, 0}, {1, 3, 1.0 / 3}, {1, kInf, 0}, {1e-300, 1e10, 1e-310}};
    for (const auto& c : cases) {
        EXPECT_EQ(CheckedDivide(c.numerator, c.denominator, "unused"), c.quotient)
            << c.numerator << " / " << c.denominator;
    }
}

TEST(CheckedDivide, TwoReasonsTellAZeroDivisorFromAnOverflow) {
    ExpectStop([] { return CheckedDivide(1, 0, "间距为0", "面积超出数值范围"); }, "间距为0", "zero divisor");
    // The denominator is small but not zero, so the second reason applies: the quotient of about
    // 1e616 does not fit a double.
    ExpectStop([] { return CheckedDivide(1e308, 1e-308, "间距为0", "面积超出数值范围"); }, "面积超出数值范围",
               "overflow");
    EXPECT_EQ(CheckedDivide(6, 3, "unused", "unused"), 2);
}

TEST(CheckedSingle, RoundsToSinglePrecisionAndStopsBeyondItsRange) {
    EXPECT_EQ(CheckedSingle(19.586656570434570, "unused"), 19.58665657f);
    EXPECT_EQ(CheckedSingle(12.3, "unused"), 12.3f);
    // The end of the float range itself must pass; the stop begins beyond it.
    EXPECT_EQ(CheckedSingle(-static_cast<double>(std::numeric_limits<float>::max()), "unused"),
              -std::numeric_limits<float>::max());
    // 1e39 is an ordinary double but lies above the largest float, about 3.4e38.
    for (const double value : {1e39, -1e39, kInf, kNaN}) {
        ExpectStop([&] { return static_cast<double>(CheckedSingle(value, "直径超出数值范围")); }, "直径超出数值范围",
                   "CheckedSingle(" + std::to_string(value) + ")");
    }
}

TEST(CheckedSqrt, StopsOnNegativeOrNotANumber) {
    // There is no tolerance below zero: even -1e-300 stops and is not taken as a rounding error of
    // 0.
    for (const double value : {-1.0, -1e-300, -kInf, kNaN}) {
        ExpectStop([&] { return CheckedSqrt(value, "根号下为负值，无法计算受压区高度"); },
                   "根号下为负值，无法计算受压区高度", "CheckedSqrt(" + std::to_string(value) + ")");
    }
}

TEST(CheckedSqrt, GivesTheRootOtherwise) {
    EXPECT_EQ(CheckedSqrt(4.0, "unused"), 2.0);
    EXPECT_EQ(CheckedSqrt(2.0, "unused"), std::sqrt(2.0));
    EXPECT_EQ(CheckedSqrt(0.0, "unused"), 0.0);
    EXPECT_EQ(CheckedSqrt(-0.0, "unused"), 0.0);  // negative zero is zero, not a negative number
    // The radicand is 202500 - 8391.6 = 194108.4, so the root is about 440.58. It must equal
    // std::sqrt exactly, without any rounding of its own.
    EXPECT_EQ(CheckedSqrt(450.0 * 450.0 - 2 * 60e6 / (14.3 * 1000), "unused"),
              std::sqrt(450.0 * 450.0 - 2 * 60e6 / (14.3 * 1000)));
}

TEST(CheckedStrictNumber, StopsOnTextThatIsNoNumber) {
    // "30C" stops here although LenientNumber would read 30 from it, and "1e400" stops because it
    // has the form of a number but no double holds it.
    for (const char* text : {"C30", "", "   ", "30C", "1.2.3", "1e400"}) {
        ExpectStop([&] { return CheckedStrictNumber(text, "混凝土等级无法识别"); }, "混凝土等级无法识别",
                   std::string("CheckedStrictNumber(\"") + text + "\")");
    }
}

TEST(CheckedStrictNumber, GivesTheNumberOtherwise) {
    EXPECT_EQ(CheckedStrictNumber("30", "unused"), 30.0);
    EXPECT_EQ(CheckedStrictNumber(" 1", "unused"), 1.0);
    EXPECT_EQ(CheckedStrictNumber("0.20", "unused"), 0.2);
    EXPECT_EQ(CheckedStrictNumber("1,282.82", "unused"), 1282.82);
}

TEST(CheckedFinite, StopsOnOverflowAndNotANumber) {
    for (const double value : {kInf, -kInf, kNaN}) {
        ExpectStop([&] { return CheckedFinite(value, "数值溢出，无法计算"); }, "数值溢出，无法计算",
                   "CheckedFinite(" + std::to_string(value) + ")");
    }
}

TEST(CheckedFinite, GivesTheValueOtherwise) {
    // Zero, the most negative double and the smallest subnormal are all finite, so they come back
    // as they are.
    for (const double value : {0.0, -5.0, 1e308, -1.7976931348623157e308, 5e-324}) {
        EXPECT_EQ(CheckedFinite(value, "unused"), value);
    }
}

}  // namespace
}  // namespace walls
