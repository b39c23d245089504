/*
 * Tests the two readers and the two formatters of numbers, first each by itself and then together.
 * Tables of texts and values fix the exact results at the edges: signs, exponents, grouping,
 * rounding, and the ends of the range of double and float. printf and strtod serve as a second
 * opinion for formatting and reading, after allowing for grouping and the sign of zero. The last
 * tests feed the formatters' texts back to the readers, which must give the value that the text
 * shows, not the value before rounding.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "common/calculation_stopped.h"

namespace walls {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The C library's own formatting and reading, as an independent reference.
// The test program never calls setlocale, so these run in the "C" locale.
std::string Printf(const char* format, double x) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, x);
    return buffer;
}
std::string PrintfFixed(double x, int n) {
    // The longest text asked for is a double near 1e308 with six decimals: 309 digits, a point,
    // six digits and perhaps a sign, 317 characters at most. snprintf would cut a text longer than
    // the buffer without failing.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", n, x);
    return buffer;
}
// strtod does not know grouping and would stop at a ",", so it is given only texts that printf
// wrote.
double CRead(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Makes a FixedDecimals text comparable with printf's and readable for LenientNumber, which ends
// at the first ",". In these texts a comma occurs only between groups.
std::string WithoutGrouping(std::string text) {
    std::erase(text, ',');
    return text;
}

// ---------------------------------------------------------------- LenientNumber

struct LenientCase {
    const char* text;
    // Compared with ==, so the result must be exact to the last bit, except that 0.0 and -0.0
    // count as equal. Where the sign of zero matters, the tests use std::signbit.
    double expected;
};

TEST(LenientNumber, ReadsTheLeadingNumber) {
    // The pairs show where reading ends. "+-1" gives 0 because only one sign may come before the
    // digits; "1e+" gives 1 because an exponent without digits is left out; "0x10" gives the 0
    // before the x. "12\r3" gives 12 because a carriage return, unlike a line feed, is not
    // skipped.
    const LenientCase cases[] = {
        {"", 0.0},
        {" ", 0.0},
        {"abc", 0.0},
        {"12abc", 12.0},
        {"0.5", 0.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"3,5", 3.0},
        {"1 000", 1000.0},
        {"1.2.3", 1.2},
        {"-0.5", -0.5},
        {"+7", 7.0},
        {"-", 0.0},
        {".", 0.0},
        {"+-1", 0.0},
        {"--1", 0.0},
        {"1e", 1.0},
        {"1e+", 1.0},
        {"1E-", 1.0},
        {"1ex", 1.0},
        {"2E3", 2000.0},
        {"2e+3", 2000.0},
        {"1E-05", 1e-05},
        {"1.5E+15", 1.5e15},
        {"1e4e5", 1e4},
        {"1.5e-2.7", 0.015},
        {"0x10", 0.0},
        {"&H10", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"-inf", 0.0},
        {"12\r3", 12.0},
        {"C30", 0.0},
        {"30C", 30.0},
        {"007", 7.0},
        {"3500", 3500.0},
        {"0.000", 0.0},
        {"1e0005", 1e5},
        {"4e-320", 4e-320},
        // Blanks, tabs and line feeds are passed over wherever they stand,
        // inside the sign, the digits and the exponent too.
        {"\t1\n2", 12.0},
        {"  - 5", -5.0},
        {"1 . 5", 1.5},
        {"1 e 3", 1000.0},
        {"1e - 3", 0.001},
        {"\n\t \n", 0.0},
        {" 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7", 12345678901234567.0},
    };
    for (const LenientCase& c : cases) {
        EXPECT_EQ(LenientNumber(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

TEST(LenientNumber, NumbersOutOfRangeBecomeInfinityOrSignedZero) {
    EXPECT_EQ(LenientNumber("1e400"), kInf);
    EXPECT_EQ(LenientNumber("-1e400"), -kInf);
    // The exponent has 23 digits and would not fit a 64-bit integer either, so the reader must not
    // let it wrap round to a small or negative one.
    EXPECT_EQ(LenientNumber("1e99999999999999999999999"), kInf);
    // Here the size comes from the count of digits alone: a 1 with 400 zeros and no exponent.
    EXPECT_EQ(LenientNumber(std::string("1") + std::string(400, '0')), kInf);
    EXPECT_EQ(LenientNumber(std::string("-") + std::string(400, '9') + ".5"), -kInf);
    // A mantissa far below 1 does not make a large exponent overflow the other way.
    EXPECT_EQ(LenientNumber("0.000000001e320"), kInf);
    // The value is 1.2345e-316, below the smallest normal double, about 2.2e-308, but above the
    // smallest subnormal, so it must not become 0.
    EXPECT_EQ(LenientNumber("12345e-320"), 12345e-320);  // subnormal, still in range

    // "-2.4e-324" is less than half of the smallest subnormal, 4.94e-324, and so rounds to 0 with
    // its sign kept. "1000e-330" is 1e-327 and vanishes in spite of its larger mantissa. A zero
    // mantissa stays 0 under the largest exponent.
    const struct {
        const char* text;
        bool negative;
    } tiny[] = {{"1e-400", false},   {"-1e-400", true},        {"1e-99999999999999999999999", false},
                {"-2.4e-324", true}, {"0e99999999999", false}, {"-0", true},
                {"1000e-330", false}};
    for (const auto& t : tiny) {
        const double value = LenientNumber(t.text);
        EXPECT_EQ(value, 0.0) << t.text;
        // The comparison above cannot see the sign, since -0.0 == 0.0.
        EXPECT_EQ(std::signbit(value), t.negative) << t.text;
    }
    // Leading zeros of a long fraction still count toward the magnitude.
    EXPECT_EQ(LenientNumber("0." + std::string(400, '0') + "1"), 0.0);
    // The digits alone mean 1e-401, which would round to 0; together with e400 they mean 0.1. The
    // range may therefore be judged only after digits and exponent are combined.
    EXPECT_EQ(LenientNumber("0." + std::string(400, '0') + "1e400"), 0.1);
}

// ---------------------------------------------------------------- StrictNumber

TEST(StrictNumber, AcceptsNumbersAsAWhole) {
    // Besides plain numbers the list holds outer spaces, a missing whole part, leading zeros, both
    // letters of the exponent and numbers at both ends of the range, among them the largest
    // double.
    const LenientCase cases[] = {
        {"30", 30.0},
        {"  30  ", 30.0},
        {"30.0", 30.0},
        {" 1", 1.0},
        {"0.20", 0.2},
        {"-12.35", -12.35},
        {"+5", 5.0},
        {".5", 0.5},
        {"1,283", 1283.0},
        {"1,282.82", 1282.82},
        {"-1,234,567.89", -1234567.89},
        {"1E-05", 1e-05},
        {"1e-05", 1e-05},
        {"1.5E+15", 1.5e15},
        {"2E3", 2000.0},
        {"-4.94065645841247E-324", -4.94065645841247E-324},
        {"1.7976931348623157E+308", 1.7976931348623157E+308},
        {"0.000000", 0.0},
        {"000123", 123.0},
        {"1,000,000.000001", 1000000.000001},
    };
    for (const LenientCase& c : cases) {
        const std::optional<double> value = StrictNumber(c.text);
        // The value may be read only when there is one. ASSERT leaves the test at the first text
        // that was refused, so the cases after it do not run.
        ASSERT_TRUE(value.has_value()) << "text \"" << c.text << "\"";
        EXPECT_EQ(*value, c.expected) << "text \"" << c.text << "\"";
    }
    const std::optional<double> negativeZero = StrictNumber("-0");
    ASSERT_TRUE(negativeZero.has_value());
    // The sign of a negative zero survives strict reading as well.
    EXPECT_TRUE(std::signbit(*negativeZero));
}

// A grouping separator stands only between groups of three digits counted
// from the decimal point; the first group has one to three digits.
TEST(StrictNumber, GroupingSeparatorsOnlyBetweenGroupsOfThree) {
    // Grouping is optional, as "1234" shows, and it goes together with a sign, decimals, outer
    // spaces or an exponent: "1,000e3" is 1000 times 1000.
    const LenientCase accepted[] = {
        {"1,283", 1283.0},        {"4,791,627.0000", 4791627.0}, {"-12,345,678", -12345678.0},
        {"+999,999.5", 999999.5}, {"  123,456  ", 123456.0},     {"1,000e3", 1000000.0},
        {"1234", 1234.0},
    };
    for (const LenientCase& c : accepted) {
        const std::optional<double> value = StrictNumber(c.text);
        ASSERT_TRUE(value.has_value()) << "text \"" << c.text << "\"";
        EXPECT_EQ(*value, c.expected) << "text \"" << c.text << "\"";
    }
    // "110,2688" has four digits after the separator, "1234,567" four before it, and "1,234," none
    // after the last one. In "0.123,456" the separator stands behind the decimal point, where no
    // groups are counted.
    const char* const rejected[] = {
        "3,0",       "110,2688", "1,2,3",      ",5",    "1,2",    "1,23", "1,2345",    "1234,567",
        "12,34,567", "1,234,56", "1,234,5678", "-,123", "1,234,", ",123", "0.123,456", "1,234,567,89",
    };
    for (const char* text : rejected) {
        EXPECT_FALSE(StrictNumber(text).has_value()) << "text \"" << text << "\"";
    }
}

TEST(StrictNumber, RejectsEverythingElse) {
    // Several of these are read by LenientNumber but refused here: "30C", "5.", "1e" and "1 000"
    // are 30, 5, 1 and 1000 there. Only spaces around the number are allowed, so "30\n" fails. The
    // entry with the ideographic space is split into two literals because a hex escape takes in
    // all hex digits after it, and "\x8030" would be one escape.
    const char* const texts[] = {
        "C30",
        "30C",
        "",
        "   ",
        "1.2.3",
        "1,",
        ",1",
        "1e",
        "+-1",
        "0x10",
        "1,,2",
        "1.2,3",
        "1.,5",
        "1,.5",
        "5.",
        ".",
        "-",
        "+",
        "-.",
        "e5",
        "1e+",
        "1e5.5",
        "1E5,0",
        "- 5",
        "1 000",
        "3,5a",
        "inf",
        "-inf",
        "nan",
        "infinity",
        "1e 5",
        "\xE3\x80\x80"
        "30",  // an ideographic space is no blank
        "30\n",
        "１",
        "1..2",
        "--1",
        "1-",
        "1e--5",
    };
    for (const char* text : texts) {
        EXPECT_FALSE(StrictNumber(text).has_value()) << "text \"" << text << "\"";
    }
}

TEST(StrictNumber, RejectsNumbersOutOfRange) {
    // Both directions are refused. "2.4e-324" is nonzero but rounds to 0, and the digit runs leave
    // the range without an exponent. LenientNumber turns such texts into infinity or 0 instead.
    const std::string texts[] = {
        "1e400",
        "-1e400",
        "1e-400",
        "-1e-400",
        "2.4e-324",
        "1" + std::string(400, '0'),
        "0." + std::string(400, '0') + "1",
        "1e99999999999999999999999",
    };
    for (const std::string& text : texts) {
        EXPECT_FALSE(StrictNumber(text).has_value()) << "text \"" << text << "\"";
    }
    // Zero with any exponent is in range, and so is the smallest subnormal.
    EXPECT_EQ(StrictNumber("0e99999"), 0.0);
    // 5e-324 lies nearest to the smallest subnormal, about 4.94e-324. An optional without a value
    // never equals a number, so a refusal would fail this comparison too.
    EXPECT_EQ(StrictNumber("5e-324"), 5e-324);
}

// ---------------------------------------------------------------- FixedDecimals

struct FixedCase {
    double x;
    int n;
    const char* expected;
};

TEST(FixedDecimals, RoundsGroupsAndShowsExactlyNDecimals) {
    // Rounding comes before grouping: 999.996 with two decimals becomes 1000.00 and only then gets
    // its separator, "1,000.00". The minus is decided on the rounded digits: -0.4 with no decimals
    // shows "0", while -0.6 shows "-1". The sign does not count as a digit of a group, so -123 has
    // no separator.
    const FixedCase cases[] = {
        {0.196, 2, "0.20"},
        {0.0, 2, "0.00"},
        {634.7, 0, "635"},
        {1282.8, 0, "1,283"},
        {1282.82, 2, "1,282.82"},
        {1282.8159166666667, 0, "1,283"},
        {-12.3456, 2, "-12.35"},
        {-0.001, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {-0.0, 0, "0"},
        {-0.4, 0, "0"},
        {-0.6, 0, "-1"},
        {-1e-7, 6, "0.000000"},
        {-1e-6, 6, "-0.000001"},
        {-1234567.891, 2, "-1,234,567.89"},
        {-123.4, 0, "-123"},
        {-1234.0, 0, "-1,234"},
        {123.0, 0, "123"},
        {100000.0, 0, "100,000"},
        {1000000.0, 0, "1,000,000"},
        {1234.0, 4, "1,234.0000"},
        {12345.678901, 6, "12,345.678901"},
        {0.5, 4, "0.5000"},
        {999.996, 2, "1,000.00"},
        {1e15, 0, "1,000,000,000,000,000"},
        {1e-5, 6, "0.000010"},
        // Exact halves round to even, as printf rounds the binary value.
        {0.125, 2, "0.12"},
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {999.5, 0, "1,000"},
        // 1.005 is held as 1.00499999999999989...
        {1.005, 2, "1.00"},
    };
    for (const FixedCase& c : cases) {
        EXPECT_EQ(FixedDecimals(c.x, c.n), c.expected) << "x = " << Printf("%.17g", c.x) << ", n = " << c.n;
    }
}

TEST(FixedDecimals, AgreesWithPrintfApartFromGroupingAndZeroSign) {
    // The list leans towards values close to a rounding border. 2.675, for example, is held
    // slightly below the half and shows 2.67 with two decimals. 1e308 checks a whole part of 309
    // digits.
    const double values[] = {0.196, 634.7,   1282.8,  -12.3456, 1e-7,     -1e-7, 0.0049999, 0.005,
                             2.675, 1.115,   1e22,    -9.5,     123456.5, 0.045, 1e308,     -5e-324,
                             14.3f, 1.0 / 3, 2.0 / 3, 7e-4,     -0.0005,  0.0005};
    for (const double x : values) {
        for (const int n : {0, 2, 4, 6}) {
            std::string reference = PrintfFixed(x, n);
            // printf keeps the minus on a result of only zeros and FixedDecimals does not, so the
            // reference drops it there. -0.0005 gives "-0.00" with two decimals and loses the
            // sign; with four it gives "-0.0005", where the 5 keeps it.
            if (reference.front() == '-' && reference.find_first_not_of("-0.") == std::string::npos) {
                reference.erase(0, 1);
            }
            EXPECT_EQ(WithoutGrouping(FixedDecimals(x, n)), reference) << "x = " << Printf("%.17g", x) << ", n = " << n;
        }
    }
}

// ---------------------------------------------------------------- GeneralNumberText

struct GeneralCase {
    double x;
    const char* expected;
};

TEST(GeneralNumberText, DoubleShowsFifteenSignificantDigits) {
    // The digits are rounded before the form is chosen: 999999999999999.9 rounds to 1E+15 at 15
    // digits and takes the exponent form, while 999999999999999 stays plain. Fifteen digits also
    // hide the last binary error, so 0.1 + 0.2 shows "0.3". The widened 14.3f, however, shows the
    // digits in which the float differs from 14.3.
    const GeneralCase cases[] = {
        {9700.0, "9700"},
        {14.3, "14.3"},
        {1282.8159166666667, "1282.81591666667"},
        {static_cast<double>(14.3f), "14.3000001907349"},
        {0.5, "0.5"},
        {-0.5, "-0.5"},
        {0.1 + 0.2, "0.3"},
        {1.0000000000000002, "1"},
        {2.0 / 3, "0.666666666666667"},
        {0.0, "0"},
        {-0.0, "0"},
        {-42.0, "-42"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {1.5e15, "1.5E+15"},
        {-1.5e15, "-1.5E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e308, "1E+308"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.000099999999999999999, "0.0001"},
        {1e-5, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {5e-324, "4.94065645841247E-324"},
    };
    for (const GeneralCase& c : cases) {
        // Seventeen significant digits in the message identify the double exactly, which the
        // shorter text under test may not.
        EXPECT_EQ(GeneralNumberText(c.x), c.expected) << "x = " << Printf("%.17g", c.x);
    }
}

// The float overload stops at seven digits, so 14.3f reads "14.3" here, although the same value
// passed as a double reads "14.3000001907349". The exponent form starts at 1E+07: 9999999 is still
// plain, and 12345678 loses its eighth digit.
TEST(GeneralNumberText, FloatShowsSevenSignificantDigitsOfTheFloat) {
    const struct {
        float x;
        const char* expected;
    } cases[] = {
        {16.0f, "16"},
        {14.3f, "14.3"},
        {12.3f, "12.3"},
        {0.1f, "0.1"},
        {1.2345678f, "1.234568"},
        {-0.0f, "0"},
        {-3.75f, "-3.75"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {3.4028235e38f, "3.402823E+38"},
        {1e-45f, "1.401298E-45"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralNumberText(c.x), c.expected) << "x = " << Printf("%.9g", c.x);
    }
}

TEST(GeneralNumberText, AgreesWithPrintfG) {
    const double values[] = {9700,
                             14.3,
                             1282.8159166666667,
                             -1234567.891,
                             1e-5,
                             -2.5e-7,
                             1e-300,
                             5e-324,
                             1e15,
                             999999999999999,
                             1.5e15,
                             1e20,
                             1e300,
                             1.7976931348623157e308,
                             0.1,
                             1.0 / 3,
                             123.456e-10,
                             -0.00012,
                             6.02e23,
                             314159.26535897932};
    for (const double x : values) {
        // No zeros are in the list, because printf writes "-0" for negative zero where
        // GeneralNumberText writes "0".
        EXPECT_EQ(GeneralNumberText(x), Printf("%.15G", x)) << "x = " << Printf("%.17g", x);
        const float f = static_cast<float>(x);
        // Values such as 1e300 are beyond the range of a float, and 1e-300 rounds to 0 as one.
        // Both are left out of the comparison in single precision.
        if (std::isfinite(f) && f != 0.0f) {
            EXPECT_EQ(GeneralNumberText(f), Printf("%.7G", static_cast<double>(f))) << "x = " << Printf("%.9g", f);
        }
    }
}

// ---------------------------------------------------------------- the two formatters on values that are not finite

TEST(NumberTexts, ValuesThatAreNotFiniteStopTheCalculation) {
    // NaN is tried with both signs because its sign bit must not change the outcome.
    const double values[] = {kInf, -kInf, std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    for (const double x : values) {
        for (const int n : {0, 2}) {
            // Written out with try and catch because the reason is compared as well; the checks
            // further down ask only for the type of the exception.
            try {
                (void)FixedDecimals(x, n);
                ADD_FAILURE() << "FixedDecimals did not stop on " << x;
            } catch (const CalculationStopped& stop) {
                EXPECT_EQ(stop.Reason(), "数值超出范围，无法计算");
            }
        }
        EXPECT_THROW((void)GeneralNumberText(x), CalculationStopped);
        // Infinity and NaN stay what they are as a float, so the float overload has to stop on the
        // same four values.
        EXPECT_THROW((void)GeneralNumberText(static_cast<float>(x)), CalculationStopped);
    }
    EXPECT_THROW((void)GeneralNumberText(std::numeric_limits<float>::infinity()), CalculationStopped);
}

TEST(FixedDecimals, NegativeCountIsAProgrammingError) {
    // A negative count of decimals is a mistake in the calling code and not in the user's input,
    // so it gives std::invalid_argument and no CalculationStopped.
    EXPECT_THROW((void)FixedDecimals(1.0, -1), std::invalid_argument);
}

// ---------------------------------------------------------------- texts convert back

// Values across the range the programs meet, and beyond: negatives, tiny,
// huge, values whose general text takes the exponent form.
const double kSpread[] = {0.0,
                          -0.0,
                          0.196,
                          0.5,
                          -0.5,
                          1.0,
                          -1.0,
                          14.3,
                          static_cast<double>(14.3f),
                          634.7,
                          1282.8159166666667,
                          -1234567.891,
                          9700.0,
                          0.0049999,
                          1e-5,
                          -2.5e-7,
                          1e-300,
                          5e-324,
                          999999999999999.0,
                          1e15,
                          1.5e15,
                          -1.5e15,
                          1e20,
                          1e300,
                          1.7e308,
                          123456.789,
                          0.000123456789,
                          3.14159,
                          2.0 / 3,
                          -999.995,
                          0.2,
                          1.0 / 7,
                          -7654321.123456789};

TEST(NumberTexts, EveryFixedDecimalsTextConvertsBackToTheValueShown) {
    // 0.196 with two decimals shows "0.20" and must read back as 0.2, not as 0.196. For -0.0 the
    // text is "0.00" and printf's is "-0.00"; the values still match because the two zeros compare
    // equal.
    for (const double x : kSpread) {
        for (const int n : {0, 2, 4, 6}) {
            const std::string text = FixedDecimals(x, n);
            const std::optional<double> back = StrictNumber(text);
            ASSERT_TRUE(back.has_value()) << "\"" << text << "\"";
            // The value the text shows: x rounded to n decimals.
            EXPECT_EQ(*back, CRead(PrintfFixed(x, n))) << "\"" << text << "\"";
            // Once the separators are gone, both readers must agree to the last bit on the same
            // digits.
            EXPECT_EQ(*back, LenientNumber(WithoutGrouping(text))) << "\"" << text << "\"";
            // LenientNumber would stop at the first separator and read "1,282.82" as 1, so only
            // texts without one go to it as they are.
            if (text.find(',') == std::string::npos) {
                EXPECT_EQ(*back, LenientNumber(text)) << "\"" << text << "\"";
            }
        }
    }
}

TEST(NumberTexts, TheLargestDoublesShowAValueBeyondTheRangeOfADouble) {
    // Rounded to 15 digits, the largest double reads 1.79769313486232E+308,
    // which lies above it: that text converts to no double, and a strict
    // conversion of it stops rather than give a wrong value. The largest
    // doubles are the only ones that do this; the calculations never come near.
    constexpr double largest = std::numeric_limits<double>::max();
    // The largest double is about 1.797693134862316E+308, and cutting it to 15 digits rounds the
    // last shown digit up, from 1 to 2.
    EXPECT_EQ(GeneralNumberText(largest), "1.79769313486232E+308");
    EXPECT_FALSE(StrictNumber(GeneralNumberText(largest)).has_value());
    EXPECT_FALSE(StrictNumber(GeneralNumberText(-largest)).has_value());
    // The lenient reader does not refuse the same text but gives infinity, which the finite checks
    // have to catch later.
    EXPECT_EQ(LenientNumber(GeneralNumberText(largest)), kInf);
    // One unit less in the fifteenth digit lies below the largest double again, so this text is
    // read normally.
    EXPECT_EQ(StrictNumber(GeneralNumberText(1.79769313486231e308)), 1.79769313486231e308);
    // With fixed decimals every digit is shown, so even the largest converts back.
    EXPECT_EQ(StrictNumber(FixedDecimals(largest, 2)), largest);
    // The largest double is a whole number, so its 309 digits are exact even without decimals.
    EXPECT_EQ(StrictNumber(FixedDecimals(-largest, 0)), -largest);
}

TEST(NumberTexts, EveryGeneralNumberTextConvertsBackToTheValueShown) {
    for (const double x : kSpread) {
        const std::string text = GeneralNumberText(x);
        // The texts in exponent form, such as "1E-05" and "1.5E+15", must be accepted by the
        // strict reader as well.
        const std::optional<double> back = StrictNumber(text);
        ASSERT_TRUE(back.has_value()) << "\"" << text << "\"";
        // The value the text shows: x rounded to 15 significant digits.
        EXPECT_EQ(*back, CRead(Printf("%.15G", x))) << "\"" << text << "\"";
        EXPECT_EQ(*back, LenientNumber(text)) << "\"" << text << "\"";
        if (x != 0.0) {
            // Rounding to 15 significant digits moves a value by at most half a unit of the last
            // digit, which is 5e-15 of the value when it starts with 1.0. For 5e-324 the product
            // on the right rounds to 0, so that value has to come back exactly.
            EXPECT_LE(std::fabs(*back - x), 5e-15 * std::fabs(x)) << "\"" << text << "\"";
        }

        const float f = static_cast<float>(x);
        // 1e300 and similar values have no finite float, and the formatter would stop on them.
        // Very small ones become 0 and go on as the text "0".
        if (!std::isfinite(f)) continue;
        const std::string singleText = GeneralNumberText(f);
        const std::optional<double> singleBack = StrictNumber(singleText);
        ASSERT_TRUE(singleBack.has_value()) << "\"" << singleText << "\"";
        // The reference is the shown decimal read as a double. 14.3f shows "14.3" and comes back
        // as the double 14.3, which is not equal to the widened float, so comparing with f itself
        // would fail.
        EXPECT_EQ(*singleBack, CRead(Printf("%.7G", static_cast<double>(f)))) << "\"" << singleText << "\"";
        EXPECT_EQ(*singleBack, LenientNumber(singleText)) << "\"" << singleText << "\"";
    }
}

}  // namespace
}  // namespace walls
