/*
 * Pins down the input rules for built-up sections, spans, buckling lengths and the boxes around
 * them, with their exact Japanese messages. The inputs are raw texts, so empty, blank and
 * unreadable entries are cases of their own. The section and span checks report one code for the
 * first rule broken, so changing the order of the rules changes the results here.
 */
#include <gtest/gtest.h>

#include <string>

#include "draft/section_check.h"
#include "draft/span_check.h"

namespace zolk {
namespace {

TEST(CheckBuiltUpSection, RulesInTheirOrderWithTheirTexts) {
    // Several rows sit on a limit. For H = 400, tf must stay below 66.67, so 66 passes and 67
    // fails. r = 188 with tf = 12 gives (188 + 12) x 2 = 400, which is not less than H. r = 95.5
    // with tw = 9 gives exactly B = 200 and fails, while 95 gives 199 and passes.
    const struct {
        const char* designation;
        int rule;
        const char* message;
    } cases[] = {
        {"BH-400x200x9x12x0", 0, ""},
        {"BH-0x200x9x12x0", 1, "梁せい(H)が ｾﾞﾛ または、入力されていません。"},
        {"BH-400x0x9x12x0", 2, "梁幅(B)が ｾﾞﾛ または、入力されていません。"},
        {"BH-400x200x0x0x0", 3, "ウェブ厚(tw)が ｾﾞﾛ または、入力されていません。"},
        {"BH-400x200x200x12x0", 4, "ウェブ厚(tw)に矛盾があります。\r\rtw < B にして下さい。"},
        {"BH-100x200x100x12x0", 5, "ウェブ厚(tw)に矛盾があります。\r\rtw ＜ H にして下さい。"},
        {"BH-400x200x9xx0", 6, "フランジ厚(tf)が ｾﾞﾛ または、入力されていません。"},
        {"BH-400x200x9x67x0", 7, "フランジ厚(tf)に矛盾があります。\r\rtf ＜ H/6 にして下さい。"},
        {"BH-400x200x9x66x0", 0, ""},
        {"BH-400x200x9x12x188", 8, "フィレット値(r)に矛盾があります。\r\rH ＞ (r + tf) x 2 にして下さい。"},
        {"BH-400x200x9x12x96", 9, "フィレット値(r)に矛盾があります。\r\rB ＞ 2･r + tw にして下さい。"},
        {"BH-400x200x9x12x95", 0, ""},
        {"BH-400x200x9x12x95.5", 9, "フィレット値(r)に矛盾があります。\r\rB ＞ 2･r + tw にして下さい。"},
        // An empty box shifts the numbers that follow it: "BH-x200" reads H = 200.
        {"BH-x200x9x12x0", 4, "ウェブ厚(tw)に矛盾があります。\r\rtw < B にして下さい。"},
    };
    for (const auto& c : cases) {
        // The preset text shows that a passing section clears the message instead of leaving an
        // earlier one standing.
        std::string message = "old";
        EXPECT_EQ(CheckBuiltUpSection(c.designation, &message), c.rule) << c.designation;
        EXPECT_EQ(message, c.message) << c.designation;
    }
    EXPECT_EQ(CheckBuiltUpSection("BH-400x200x9x12x0"), 0);
}

TEST(CheckBuiltUpSection, SixthOfTheDepthInSinglePrecision) {
    // 300 / 6 = 50 exactly: tf = 50 fails, 49.99 passes.
    EXPECT_EQ(CheckBuiltUpSection("BH-300x200x9x50x0"), 7);
    EXPECT_EQ(CheckBuiltUpSection("BH-300x200x9x49.99x0"), 0);
}

TEST(SectionDesignation, ComposedAndRead) {
    const std::string boxes[5] = {"400", "200", "9", "12", "0"};
    EXPECT_EQ(BuiltUpDesignation(boxes), "BH-400x200x9x12x0");
    const SectionSizes s = SizesOfDesignation("H-300x150x6.5x9x13");
    // H must come out positive: the hyphen belongs to the designation and is not a sign.
    EXPECT_EQ(s.H, 300.0f);
    EXPECT_EQ(s.tw, 6.5f);
    EXPECT_EQ(s.r, 13.0f);
    EXPECT_TRUE(HasThickPlates("H-498x432x45x70x22"));
    EXPECT_TRUE(HasThickPlates("H-458x417x30x50x22"));
    EXPECT_FALSE(HasThickPlates("H-428x407x20x35x22"));
    EXPECT_FALSE(HasThickPlates("BH-400x200x40x40x0"));
}

TEST(CheckSpanAndLb, CodesInTheirOrder) {
    // The span is judged before the buckling length, so "60" with "70" gives 1, not 2. An empty
    // span passes even when a buckling length is given, and a buckling length equal to the span is
    // allowed.
    const struct {
        const char* span;
        const char* lb;
        int code;
    } cases[] = {
        {"", "", 0},       {"6", "", 0},       {"50", "", 0},     {"50.5", "", 1},
        {"0", "", 11},     {"-1", "", 11},     {"x", "", 11},     {"", "3", 0},
        {"6", "7", 2},     {"6", "6", 0},      {"6", "0", 12},    {"6", "-1", 12},
        {"-1", "-1", 11},  {"60", "70", 1},    {"6", "x", 12},    {" 6 ", " ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CheckSpanAndLb(c.span, c.lb), c.code) << c.span << " / " << c.lb;
    }
    EXPECT_EQ(SpanCheckMessage(11), "スパン長の数値に誤りがあります。");
    EXPECT_EQ(SpanCheckMessage(1), "スパン長が最大値を超えています。 (Max: 50m)");
    EXPECT_EQ(SpanCheckMessage(12), "座屈長の数値に誤りがあります。");
    EXPECT_EQ(SpanCheckMessage(2), "座屈長がスパン長を超えています。");
    EXPECT_EQ(SpanCheckMessage(0), "");
}

TEST(BoxRules, MomentPositionRatiosAndLimits) {
    EXPECT_EQ(CheckMomentPosition("7", "6"), "曲げモーメント算定位置がスパン長を超えています。");
    EXPECT_EQ(CheckMomentPosition("-1", "6"), "曲げモーメント算定位置に誤りがあります。");
    EXPECT_EQ(CheckMomentPosition("", "6"), "");
    EXPECT_EQ(CheckMomentPosition("6", "6"), "");
    EXPECT_FALSE(EffectiveRatioFaulty(""));
    EXPECT_TRUE(EffectiveRatioFaulty("0"));
    EXPECT_TRUE(EffectiveRatioFaulty("x"));
    EXPECT_FALSE(EffectiveRatioFaulty("150"));
    // A limit of 0 passes when the first argument is 0 but is faulty when it is 2; an empty limit
    // is no fault.
    EXPECT_FALSE(DeflectionLimitFaulty(0, "0"));
    EXPECT_TRUE(DeflectionLimitFaulty(1, "-0.5"));
    EXPECT_TRUE(DeflectionLimitFaulty(2, "0"));
    EXPECT_FALSE(DeflectionLimitFaulty(3, ""));
    EXPECT_FALSE(DeflectionLimitFaulty(3, "250"));
}

}  // namespace
}  // namespace zolk
