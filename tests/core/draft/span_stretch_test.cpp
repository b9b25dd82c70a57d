#include "draft/span_stretch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zolk {
namespace {

const std::vector<std::string> Lines = {
    "4    500.0  3.0000 0.0000 6.0000",                // 1 uniform over the whole span
    "1  20000.0         6.0000",                       // 2 point load at the end
    "1  20000.0         3.0000",                       // 3 point load at mid-span
    "4    500.0  3.0000 2.0000 4.0000",                // 4 uniform ending at the end, not from 0
    "5    300.0  2.5000 0.0000 1.5000 3.0000 1.5000",  // 5 trapezoid over the whole span
    "6    800.0  3.0000 0.0000 6.0000",                // 6 symmetric triangle over the whole span
    "2    400.0  3.0000 0.0000 5.0000",                // 7 triangle short of the end
};

TEST(SpanStretch, WholeSpanAndEndLoadsFollow) {
    EXPECT_EQ(LoadsFollowingSpan(6, Lines), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_TRUE(LoadsFollowingSpan(7, Lines).empty());
    EXPECT_TRUE(LoadsFollowingSpan(0, Lines).empty());
}

TEST(SpanStretch, StretchedLines) {
    const struct {
        std::size_t line;
        float newSpan;
        const char* expected;
    } cases[] = {
        {0, 7.2f, "4    500.0  3.0000 0.0000 7.2000"},
        {1, 7.2f, "1  20000.0         7.2000"},
        {1, 4.5f, "1  20000.0         4.5000"},
        // The trapezoid's rising and falling parts stay; the constant part takes the change.
        {4, 7.2f, "5    300.0  2.5000 0.0000 1.5000 4.2000 1.5000"},
        // Shorter than its sloped parts: scaled down to a triangle of the new span.
        {4, 2.0f, "5    300.0  2.5000 0.0000 1.0000 0.0000 1.0000"},
        {5, 4.5f, "6    800.0  3.0000 0.0000 4.5000"},
        // Loads that do not follow the span stay as they are.
        {2, 7.2f, "1  20000.0         3.0000"},
        {3, 7.2f, "4    500.0  3.0000 2.0000 4.0000"},
        {6, 7.2f, "2    400.0  3.0000 0.0000 5.0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StretchLoadLine(Lines[c.line], 6, c.newSpan), c.expected) << "line " << c.line + 1;
    }
}

TEST(SpanStretch, TipLoadLeftBehindOnlyWhenTheSpanGrew) {
    EXPECT_EQ(TipLoadsLeftBehind(6, 7.2f, Lines), (std::vector<int>{2}));
    // A shorter span puts the load past the span, which the span-extents note names.
    EXPECT_TRUE(TipLoadsLeftBehind(6, 4.5f, Lines).empty());
}

TEST(SpanStretch, QuestionListsTheLoads) {
    const std::string text = SpanStretchQuestion("6", "7.2", {1, 2}, Lines);
    EXPECT_NE(text.find("6m から 7.2m"), std::string::npos);
    EXPECT_NE(text.find("\r荷重データ No.1  [ " + Lines[0] + " ]\r荷重データ No.2  [ " + Lines[1] + " ]"),
              std::string::npos);
    EXPECT_EQ(text.find("No.3"), std::string::npos);
}

}  // namespace
}  // namespace zolk
