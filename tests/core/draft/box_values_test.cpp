#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "draft/box_values.h"
#include "draft/input_check.h"
#include "draft/span_check.h"

namespace zolk {
namespace {

constexpr float Inf = std::numeric_limits<float>::infinity();

// Every box of a beam reads its text the same way: the leading number, in
// single precision, 0 when there is none.
TEST(BoxValues, EachFieldReadsTheLeadingNumberInSinglePrecision) {
    using Reader = float (*)(std::string_view);
    const Reader readers[] = {SpanValue, LbValue, MomentPosValue, RatioValue,
                              PlateValue, PropertyValue, LimitValue, LoadBoxValue};
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"7.2", 7.2f}, {"  6", 6.0f}, {"2.5m", 2.5f}, {"", 0.0f}, {"m2", 0.0f},
        {"-1.5", -1.5f}, {"1e3", 1000.0f}, {"1e39", Inf}, {"-1e39", -Inf},
        // 1/3 m cut to single precision, as the records hold it.
        {"0.333333333333", 0.333333343f},
    };
    for (Reader read : readers) {
        for (const auto& c : cases) EXPECT_EQ(read(c.text), c.value) << c.text;
    }
}

TEST(BoxValues, StoredValuesKeepTheirOwnPrecision) {
    // The typed-in properties are stored in double precision.
    EXPECT_EQ(StoredPropertyValue("0.333333333333"), 0.333333333333);
    EXPECT_EQ(StoredPropertyValue("1e39"), 1e39);
    // L/n to the nearest integer, halves to even, within int32.
    const struct {
        const char* text;
        int32_t value;
    } ratios[] = {
        {"300", 300}, {"299.6", 300}, {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"", 0}, {"abc", 0},
        {"1e10", std::numeric_limits<int32_t>::max()}, {"-1e10", std::numeric_limits<int32_t>::min()},
        {"1e400", 0},
    };
    for (const auto& r : ratios) EXPECT_EQ(StoredSpanRatioValue(r.text), r.value) << r.text;
}

// The box check and the whole-input check read the span alike: 50.000001 m
// is 50 m in single precision, within the limit for both; 50.0001 m is past it.
TEST(BoxValues, TheChecksAgreeOnTheSpanTheyRead) {
    BeamDraft d;
    d.Ratios = {"100", "100", "100"};
    d.Properties = {"100", "100", "100", "100"};
    d.LoadType = 1;
    d.LoadBoxes = {"10", "1", "", "", "", ""};
    d.Lb = "";
    d.Span = "50.000001";
    EXPECT_EQ(SpanValue(d.Span), 50.0f);
    EXPECT_EQ(CheckSpanAndLb(d.Span, d.Lb), SpanOk);
    EXPECT_EQ(ValidateBeamInput(d), InputOk);
    d.Span = "50.0001";
    EXPECT_EQ(CheckSpanAndLb(d.Span, d.Lb), SpanOverMaximum);
    EXPECT_EQ(ValidateBeamInput(d), MsgSpanOverMaximum);
}

}  // namespace
}  // namespace zolk
