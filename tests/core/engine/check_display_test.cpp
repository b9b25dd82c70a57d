// The figures of a check as the check window and the check table show them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/check_display.h"

using namespace zolk;

TEST(CheckDisplay, RatiosAreMagnitudesRoundedUp) {
    struct Case {
        float stress, allowable;
        const char* text;
    } cases[] = {
        {1.2f, 1.6f, "0.750"},      // exactly 0.75 stays
        {1.2008f, 1.6f, "0.751"},   // just above is rounded up
        {-8.1139f, 1.6f, "5.072"},  // uplift: magnitude, never negative or 0
        {0.0f, 1.6f, "0.000"},
        {1.6f, 1.6f, "1.000"},
        {0.4f, 0.4f, "1.000"},      // τ = fs exactly
    };
    for (const Case& c : cases) EXPECT_EQ(StressRatioText(c.stress, c.allowable), c.text) << c.stress;
    EXPECT_EQ(StressRatioText(1.0f, 0.0f), "-");
    EXPECT_EQ(StressRatioText(std::numeric_limits<float>::quiet_NaN(), 1.0f), "-");
}

// Rounded up as the captions promise: the magnitude to the smallest
// three-decimal number not below it, with its sign. A float that is a
// three-decimal number (1.6f is 1.60000002) shows as that number.
TEST(CheckDisplay, StressKeepsItsSign) {
    const std::pair<float, const char*> cases[] = {
        {1.2341f, "1.235"},  {1.6f, "1.600"},    {0.4f, "0.400"},     {1.6005f, "1.601"}, {0.0f, "0.000"},
        {-1.2346f, "-1.235"}, {-0.5f, "-0.500"}, {-0.3071f, "-0.308"}, {-0.0f, "0.000"},  {0.0001f, "0.001"},
    };
    for (const auto& [stress, text] : cases) EXPECT_EQ(StressText(stress), text) << stress;
    EXPECT_EQ(StressText(std::numeric_limits<float>::infinity()), "-");
}

TEST(CheckDisplay, DeflectionAndSpanRatio) {
    EXPECT_EQ(DeflectionText(123.45f), "123.5");
    EXPECT_EQ(DeflectionText(1.2341f), "1.235");
    EXPECT_EQ(DeflectionText(99.9f), "99.900");
    EXPECT_EQ(DeflectionText(-1.5f), "-1.500");
    EXPECT_EQ(DeflectionText(0.0f), "0.000");
    EXPECT_EQ(SpanRatioText(300.04f), "L/300.0");
    EXPECT_EQ(SpanRatioText(250.0f), "L/249.9");
    EXPECT_EQ(SpanRatioText(1e7f), "L/9999999.9");
    // Upward: the magnitude rounded down, with its sign.
    EXPECT_EQ(SpanRatioText(-65.15f), "L/-65.1");
    EXPECT_EQ(SpanRatioText(-300.04f), "L/-300.0");
}
