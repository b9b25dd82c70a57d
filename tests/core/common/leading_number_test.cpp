#include "common/leading_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zolk {
namespace {

TEST(LeadingNumber, ReadsTheLeadingNumericPart) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"2.5m", 2.5},
        {"m2", 0},
        {" -3e2x", -300},
        {"1.2.3", 1.2},
        {"+.5", 0.5},
        {"E5", 0},
        {"", 0},
        {"1e", 1},
        {"1e+", 1},
        {"1E-2", 0.01},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"+-1", 0},
        {"- 3", 0},
        {"\t 6.0 ", 6},
        {"0x1A", 0},
        {"inf", 0},
        {"nan", 0},
        {"-0", 0},
        {"00012", 12},
        {"12 34", 12},
        {"1,5", 1},
        {"１２", 0},          // full-width digits are not digits
        {"4.0000001", 4.0000001},
        {"1e-400", 0},
        {"0.0000e999", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, HugeExponentsOverflowToInfinity) {
    EXPECT_EQ(LeadingNumber("1e400"), HUGE_VAL);
    EXPECT_EQ(LeadingNumber("-1e400"), -HUGE_VAL);
    // Leading zeros after the point count against the exponent.
    EXPECT_EQ(LeadingNumber("0.001e309"), 1e306);
    EXPECT_EQ(LeadingNumber("0.0001e-320"), 0);
}

TEST(LeadingSingle, RoundsToSinglePrecisionAndSaturates) {
    EXPECT_EQ(LeadingSingle("4.0000001"), 4.0f);
    EXPECT_EQ(LeadingSingle("0.1"), 0.1f);
    EXPECT_EQ(LeadingSingle("6m"), 6.0f);
    EXPECT_EQ(LeadingSingle("1e39"), HUGE_VALF);
    EXPECT_EQ(LeadingSingle("-1e300"), -HUGE_VALF);
    EXPECT_EQ(LeadingSingle("1e-50"), 0.0f);
}


TEST(IsPlainNumberText, OnlyANumberAndBlanks) {
    const struct {
        const char* text;
        bool plain;
    } cases[] = {
        {"", true},        {"   ", true},   {" \t6.0 ", true}, {"-3e2", true},  {"+.5", true},
        {"5.", true},      {"5,000", false}, {"7,2", false},    {"6m", false},   {"m6", false},
        {"1e", false},     {"1.2.3", false}, {".", false},      {"-", false},    {"5 0", false},
        {"1e+", false},    {"５", false},    {"6　", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsPlainNumberText(c.text), c.plain) << c.text;
    // The file readers keep reading the leading number.
    EXPECT_EQ(LeadingNumber("5,000"), 5);
}

}  // namespace
}  // namespace zolk
