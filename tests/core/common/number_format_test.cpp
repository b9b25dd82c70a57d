#include "common/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace zolk {
namespace {

struct PatternCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatPattern, RoundsHalvesAwayFromZeroOnTheBinaryValue) {
    const PatternCase cases[] = {
        {12.25, "#0.0", "12.3"},     // exact half
        {0.125, "#0.00", "0.13"},    // exact half
        {1.005, "#0.00", "1.00"},    // binary value slightly below the half
        {2.675, "#0.00", "2.67"},    // likewise
        {0.5, "#0", "1"},
        {1.5, "#0", "2"},
        {2.5, "#0", "3"},            // not to even
        {-2.5, "#0", "-3"},
        {-1.5, "#0.0", "-1.5"},
        {-12.25, "#0.0", "-12.3"},
        {9.95, "#0.0", "9.9"},       // 9.949999... in binary
        {9.96, "#0.0", "10.0"},      // carry into a new digit
        {99.9999, "#0.000", "100.000"},
        {999.5, "#0", "1000"},
        {0.0, "#0.000", "0.000"},
        {0.0, "#0", "0"},
        {0.04, "#0.0", "0.0"},
        {6.0, "#0.0000", "6.0000"},
        {123456789.0, "#0.00", "123456789.00"},
        {1e20, "#0", "100000000000000000000"},
        {0.00005, "#0.0000", "0.0001"},  // 5.00000000000000024e-05
        {0.00004999, "#0.0000", "0.0000"},
        {1e-300, "#0.0000", "0.0000"},
        {std::numeric_limits<double>::denorm_min(), "#0.0", "0.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPattern(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

TEST(FormatPattern, SinglePrecisionValuesUseTheirOwnBinaryValue) {
    // 0.15f is 0.150000006, so it rounds up; 0.35f is 0.349999994, so it rounds down.
    EXPECT_EQ(FormatPattern(0.15f, "#0.0"), "0.2");
    EXPECT_EQ(FormatPattern(0.35f, "#0.0"), "0.3");
    EXPECT_EQ(FormatPattern(500.0f, "#0.0"), "500.0");
    EXPECT_EQ(FormatPattern(12.5f, "#0.000"), "12.500");
}

TEST(FormatPattern, NegativeValueRoundingToZeroKeepsItsSign) {
    EXPECT_EQ(FormatPattern(-0.04, "#0.0"), "-0.0");
    EXPECT_EQ(FormatPattern(-0.0004, "#0.000"), "-0.000");
    EXPECT_EQ(FormatPattern(-0.0, "#0.0"), "0.0");  // a zero is never negative
}

TEST(FormatFixed, MatchesThePatternOfTheSameDecimals) {
    EXPECT_EQ(FormatFixed(3.14159, 0), "3");
    EXPECT_EQ(FormatFixed(3.14159, 1), "3.1");
    EXPECT_EQ(FormatFixed(3.14159, 2), "3.14");
    EXPECT_EQ(FormatFixed(3.14159, 3), "3.142");
    EXPECT_EQ(FormatFixed(3.14159, 4), "3.1416");
}

TEST(FormatFixed, NonFiniteValuesGiveAWordNotGarbage) {
    EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 2), "Inf");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-Inf");
    EXPECT_EQ(FormatFixed(std::nan(""), 2), "NaN");
}

TEST(FormatGeneral, ShortestPlainDecimalOfASingle) {
    const struct {
        float value;
        const char* expected;
    } cases[] = {
        {6.5f, "6.5"},
        {0.1f, "0.1"},
        {1e7f, "10000000"},
        {1e-7f, "0.0000001"},
        {100.0f, "100"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {-2.5f, "-2.5"},
        {123456.7f, "123456.7"},
        {1.0f / 3.0f, "0.33333334"},
        {3e20f, "300000000000000000000"},
        {1.5e-10f, "0.00000000015"},
        {4.0000001f, "4"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatGeneral(c.value), c.expected) << c.value;
}

TEST(FormatGeneral, DoubleOverloadReadsBackAsTheSameDouble) {
    EXPECT_EQ(FormatGeneral(0.1), "0.1");
    EXPECT_EQ(FormatGeneral(6.5), "6.5");
    EXPECT_EQ(FormatGeneral(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(FormatGeneral(1e22), "10000000000000000000000");
    EXPECT_EQ(FormatGeneral(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(FormatGeneral, SingleAndDoubleTextsReadBack) {
    for (float f : {0.3f, 1234.5678f, 9.80665f, 7.85e-3f, 2.05e3f, 1e-30f, 3.4e38f}) {
        EXPECT_EQ(std::stof(FormatGeneral(f)), f) << FormatGeneral(f);
    }
    for (double d : {0.3, 1234.5678, 9.80665, 1e-300, 1.7e308}) {
        EXPECT_EQ(std::stod(FormatGeneral(d)), d) << FormatGeneral(d);
    }
}

// The smallest number of so many decimals not below the magnitude, with the
// sign; within 1e-6 of the magnitude above one, that one.
TEST(RoundedUp, MagnitudeUpWithItsSign) {
    struct Case {
        double value;
        int decimals;
        double shown;
    } cases[] = {
        {1.6f, 3, 1.6},          {0.4f, 3, 0.4},           {1.6005, 3, 1.601},       {1.6000017, 3, 1.601},
        {1.6000015, 3, 1.6},     {-0.5, 3, -0.5},          {-0.3071, 3, -0.308},     {0.0, 3, 0.0},
        {0.0001, 3, 0.001},      {-0.0, 3, 0.0},           {15.49, 1, 15.5},         {15.5f, 1, 15.5},
        {123.45f, 1, 123.5},     {2.0, 3, 2.0},
    };
    for (const Case& c : cases) {
        const double r = RoundedUp(c.value, c.decimals);
        EXPECT_NEAR(r, c.shown, 1e-12) << c.value;
        EXPECT_FALSE(std::signbit(r) && r == 0) << c.value;
        EXPECT_EQ(FormatFixed(r, c.decimals), FormatFixed(c.shown, c.decimals)) << c.value;
    }
    EXPECT_TRUE(std::isnan(RoundedUp(std::nan(""), 3)));
}

}  // namespace
}  // namespace zolk
