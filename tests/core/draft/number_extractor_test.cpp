#include "draft/number_extractor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace zolk {
namespace {

// Runs the extractor on a 7-slot list filled with a marker and returns what it stored.
std::vector<float> Extract(std::string_view text, int length = 7) {
    std::vector<float> dest(static_cast<std::size_t>(length), -777.0f);
    const int count = ExtractNumbers(text, dest.data(), length);
    EXPECT_GE(count, 0);
    EXPECT_LE(count, length);
    dest.resize(static_cast<std::size_t>(count));
    return dest;
}

TEST(ExtractNumbers, ReadsDesignationsLoadLinesAndGroups) {
    const struct {
        const char* text;
        std::vector<float> expected;
    } cases[] = {
        {"H-300x150x6.5x9x13", {-300, 150, 6.5f, 9, 13}},
        {"BH-400x200x9x12x0", {-400, 200, 9, 12, 0}},
        {"2(1.5 3)", {1.5f, 3, 1.5f, 3}},
        {"3(2)", {2, 2, 2}},
        {"1.2E3", {1200}},
        {"2.5e-1", {0.25f}},
        {"2 3e2", {2, 300}},
        {".5", {0.5f}},
        {"1.2.5", {12.5f}},
        {"5.", {5}},
        {"", {}},
        {"H-", {}},
        {"E5", {5}},               // no number stored yet: E is a separator
        {"１２", {}},              // full-width digits are not digits
        {"1２3", {1, 3}},
        {"-1 2", {-1, 2}},
        {"--1", {-1}},
        {"- 1", {-1}},             // the sign waits for the next number
        {"1 (2 3) 4", {2, 3, 4}},  // a repeat count of 1
        {"0(5)", {}},              // a repeat count of 0 removes the group
        {"2(1.5E1 3)", {15, 3, 15, 3}},
        {"1.4(7)", {7}},           // 1.4 + 0.1 rounds to 1
        {"1.5(7)", {7, 7}},        // 1.5 + 0.1 rounds to 2
        {"4    500.0  3.0000 0.0000 6.0000", {4, 500, 3, 0, 6}},
        {"1  20000.0          2.5000", {1, 20000, 2.5f}},
        {"5    100.0  1.0000 1.0000 2.0000 3.0000  4.000", {5, 100, 1, 1, 2, 3, 4}},
        {"2 4.0000001", {2, 4.0000001f}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Extract(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ExtractNumbers, KeepsPositionsThatGetNoNumber) {
    std::array<float, 5> dest{0, 0, 0, 0, 0};
    EXPECT_EQ(ExtractNumbers("H-100x50", dest.data(), 5), 2);
    EXPECT_EQ(dest, (std::array<float, 5>{-100, 50, 0, 0, 0}));

    std::array<float, 3> unchanged{7, 8, 9};
    EXPECT_EQ(ExtractNumbers("no digits here", unchanged.data(), 3), 0);
    EXPECT_EQ(unchanged, (std::array<float, 3>{7, 8, 9}));
}

TEST(ExtractNumbers, DropsNumbersBeyondTheDestination) {
    std::array<float, 4> dest{};
    dest[3] = 42;  // guard slot beyond the length passed
    EXPECT_EQ(ExtractNumbers("1 2 3 4 5 6", dest.data(), 3), 3);
    EXPECT_EQ(dest, (std::array<float, 4>{1, 2, 3, 42}));

    EXPECT_EQ(Extract("1-2-3-4-5-6", 5), (std::vector<float>{1, -2, -3, -4, -5}));
    EXPECT_EQ(Extract("1000000000(1 2 3)", 5), (std::vector<float>{1, 2, 3, 1, 2}));
    EXPECT_EQ(Extract("anything 1 2", 0), std::vector<float>{});
}

TEST(ExtractNumbers, AGroupWithoutANumberBeforeItIsTakenOnce) {
    EXPECT_EQ(Extract("(1.5 3)"), (std::vector<float>{1.5f, 3}));
    // The expanded first group is the number before the second one.
    EXPECT_EQ(Extract("(4)(5)"), (std::vector<float>{5, 5, 5, 5}));
    EXPECT_EQ(Extract("()"), std::vector<float>{});
    EXPECT_EQ(Extract(")"), std::vector<float>{});
}

TEST(ExtractNumbers, OddGroupTextsStayWithinTheDestination) {
    // A closing parenthesis takes the number before it as a repeat count.
    EXPECT_EQ(Extract("3)"), std::vector<float>{});
    EXPECT_EQ(Extract("1 2)"), std::vector<float>{1});
    EXPECT_EQ(Extract("-2(1)"), std::vector<float>{});
    EXPECT_EQ(Extract("2(((1)"), (std::vector<float>{1, 1}));
    // Groups keep their first 100 values.
    std::string many = "1(";
    for (int i = 0; i < 150; ++i) many += "9 ";
    many += ")";
    EXPECT_EQ(Extract(many, 2), (std::vector<float>{9, 9}));
    // Garbage of every kind: no crash, no write past the end.
    const char* junk[] = {"((((", "))))", "1e", "e1e1e1", "1E999", "1E-999(2)",
                          "9999999999999999999999999999(1)", "1(2(3(4)5)6)7", "-.-.-",
                          "1)2)3)4)5)6)7)8)", "1.e5 2.(3)"};
    for (const char* text : junk) {
        std::array<float, 8> dest{};
        dest.fill(0.0f);
        dest[5] = 123;  // beyond the length 5
        const int count = ExtractNumbers(text, dest.data(), 5);
        EXPECT_GE(count, 0) << text;
        EXPECT_LE(count, 5) << text;
        EXPECT_EQ(dest[5], 123) << text;
    }
}

TEST(ExtractNumbers, KeepsOneHundredDigitsOfANumber) {
    const std::string hundred(100, '1');
    EXPECT_EQ(Extract(hundred + ".5"), Extract(hundred));  // digits past 100 are not kept
    EXPECT_EQ(Extract(std::string(30, '0') + "1." + std::string(50, '0') + "25"),
              std::vector<float>{1.0f});
    EXPECT_TRUE(std::isinf(Extract(std::string(150, '9'))[0]));
    EXPECT_EQ(Extract("0." + std::string(120, '0') + "1"), std::vector<float>{0});
    EXPECT_EQ(Extract(std::string(120, '0') + "7"), std::vector<float>{0});
}

}  // namespace
}  // namespace zolk
