// The figures of a check as the check window and the check table show them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    };
    for (const Case& c : cases) EXPECT_EQ(StressRatioText(c.stress, c.allowable), c.text) << c.stress;
    EXPECT_EQ(StressRatioText(1.0f, 0.0f), "-");
    EXPECT_EQ(StressRatioText(std::numeric_limits<float>::quiet_NaN(), 1.0f), "-");
}

TEST(CheckDisplay, StressKeepsItsSign) {
    EXPECT_EQ(StressText(1.2341f), "1.235");
    // The 0.0005 is added to a negative stress too.
    EXPECT_EQ(StressText(-1.2346f), "-1.234");
    EXPECT_EQ(StressText(-0.5f), "-0.499");
    EXPECT_EQ(StressText(std::numeric_limits<float>::infinity()), "-");
}

TEST(CheckDisplay, DeflectionAndSpanRatio) {
    EXPECT_EQ(DeflectionText(123.45f), "123.5");
    EXPECT_EQ(DeflectionText(1.2341f), "1.235");
    EXPECT_EQ(DeflectionText(99.9f), "99.901");
    EXPECT_EQ(SpanRatioText(300.04f), "L/300.0");
    EXPECT_EQ(SpanRatioText(250.0f), "L/249.9");
    EXPECT_EQ(SpanRatioText(1e7f), "L/9999999.9");
}
