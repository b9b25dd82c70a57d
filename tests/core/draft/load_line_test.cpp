/*
 * Follows a load through its three forms: the texts of the entry boxes, the numbers, and the
 * one-line text with fixed columns. LoadFromBoxes and ComposeLoadLine lead from the boxes to the
 * line; ReadLoadLine and LoadLineBoxTexts lead back. The line is read by its blanks and not by its
 * columns, so a cell that fills its column runs into its neighbour, and LoadLineReadsBack tells
 * whether that happened. CheckLoadExtents and LoadsBeyondSpan then compare finished lines with the
 * span.
 */
#include "draft/load_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zolk {
namespace {

// The arguments follow the order of the line, with the height before the lengths; in the boxes the
// height comes after them. A point load keeps its distance in lengths[0].
LoadLineValues Load(int type, double value, double height, std::array<double, 4> lengths) {
    LoadLineValues load;
    load.type = type;
    load.value = value;
    load.height = height;
    load.lengths = lengths;
    return load;
}

TEST(ComposeLoadLine, ColumnsAndFormats) {
    // The cells are right-aligned: 1 character for the type, 9 for the value, 8 for the height and
    // 7 for each length. A point load leaves the 8 of the height blank. Decimals are dropped as
    // numbers grow, which keeps larger values inside their column.
    const struct {
        const char* name;
        LoadLineValues load;
        const char* line;
    } cases[] = {
        {"uniform", Load(4, 500, 3, {0, 6, 0, 0}), "4    500.0  3.0000 0.0000 6.0000"},
        {"point", Load(1, 20000, 0, {2.5, 0, 0, 0}), "1  20000.0         2.5000"},
        // L1..L3 keep two decimals from 10 on, L4 three; above 99.994 one.
        {"trapezoid", Load(5, 300, 2.5, {12.5, 12.5, 12.5, 12.5}),
         "5    300.0  2.5000  12.50  12.50  12.50 12.500"},
        {"long lengths", Load(5, 300, 2.5, {120, 99.995, 99.994, 120}),
         "5    300.0  2.5000  120.0  100.0  99.99  120.0"},
        {"right triangle", Load(2, 1000, 3.6, {0, 7.2, 0, 0}), "2   1000.0  3.6000 0.0000 7.2000"},
        {"left triangle", Load(3, 250.5, 1, {1.5, 3, 0, 0}), "3    250.5  1.0000 1.5000 3.0000"},
        {"triangle", Load(6, 800, 4, {0, 6, 0, 0}), "6    800.0  4.0000 0.0000 6.0000"},
        // Heights: "#0.00" from 10, "#0.0" above 99.994, "#0" from 100000.
        {"height 10", Load(4, 1, 10, {0, 1, 0, 0}), "4      1.0   10.00 0.0000 1.0000"},
        {"height 150", Load(4, 1, 150, {0, 1, 0, 0}), "4      1.0   150.0 0.0000 1.0000"},
        {"height 100000", Load(4, 1, 100000, {0, 1, 0, 0}), "4      1.0  100000 0.0000 1.0000"},
        // Load values: "#0" from 1000000; negative values keep their sign.
        {"big value", Load(1, 1000000, 0, {1, 0, 0, 0}), "1  1000000         1.0000"},
        {"below a million", Load(1, 999999.9, 0, {1, 0, 0, 0}), "1 999999.9         1.0000"},
        {"negative", Load(1, -1500, 0, {2, 0, 0, 0}), "1  -1500.0         2.0000"},
        // Halves round away from zero on the exact binary value.
        {"half", Load(1, 12.25, 0, {0.00005, 0, 0, 0}), "1     12.3         0.0001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ComposeLoadLine(c.load), c.line);
        // Reading back does not ask for equal numbers: 12.25 is written as 12.3 and still passes.
        // Rounding to the format is accepted, a shifted cell is not.
        EXPECT_TRUE(LoadLineReadsBack(c.load));
    }
}

// Types 1 to 6 have a layout. On either side of them the line is empty, and an empty line does not
// count as reading back.
TEST(ComposeLoadLine, UnknownTypeGivesNothing) {
    EXPECT_EQ(ComposeLoadLine(Load(0, 1, 1, {1, 1, 1, 1})), "");
    EXPECT_EQ(ComposeLoadLine(Load(7, 1, 1, {1, 1, 1, 1})), "");
    EXPECT_FALSE(LoadLineReadsBack(Load(7, 1, 1, {1, 1, 1, 1})));
}

TEST(LoadFromBoxes, TakesTheBoxesOfTheType) {
    // For type 4 the height is the fourth box, after L1 and L2.
    const LoadBoxTexts uniform{"500", "0", "6", "3m", "", ""};
    const LoadLineValues u = LoadFromBoxes(4, uniform);
    EXPECT_EQ(u.value, 500);
    EXPECT_EQ(u.height, 3);  // leading numeric part
    EXPECT_EQ(u.lengths, (std::array<double, 4>{0, 6, 0, 0}));

    // A point load reads only P and a, whatever the other boxes hold.
    const LoadLineValues p = LoadFromBoxes(1, LoadBoxTexts{"20000", "2.5", "9", "9", "9", "9"});
    EXPECT_EQ(p.value, 20000);
    EXPECT_EQ(p.height, 0);
    EXPECT_EQ(p.lengths, (std::array<double, 4>{2.5, 0, 0, 0}));

    // A trapezoid has four lengths, which moves its height to the sixth box. Taking the fourth box
    // here would give 3 instead of 2.5.
    const LoadLineValues t = LoadFromBoxes(5, LoadBoxTexts{"300", "1", "2", "3", "4", "2.5"});
    EXPECT_EQ(t.height, 2.5);
    EXPECT_EQ(t.lengths, (std::array<double, 4>{1, 2, 3, 4}));
    // Empty boxes become zeros and still give a line, so a caller has to check the input before
    // composing.
    EXPECT_EQ(ComposeLoadLine(LoadFromBoxes(4, LoadBoxTexts{"", "", "", "", "", ""})),
              "4      0.0  0.0000 0.0000 0.0000");
}

// Numbers are told apart by their place in the line, and the type decides what a place means: the
// third number is the distance of a point load but the height of the other loads.
TEST(ReadLoadLine, NumbersByType) {
    // A point load of 1500 kg at 2 m: the height is the (missing) fourth number.
    const LoadLineRead p = ReadLoadLine("1   1500.0         2.0000");
    EXPECT_EQ(p.type, 1);
    EXPECT_EQ(p.value, 1500.0f);
    EXPECT_EQ(p.lengths[0], 2.0f);
    EXPECT_EQ(p.height, 0.0f);

    const LoadLineRead t = ReadLoadLine("5    300.0  2.5000  12.50  12.50  12.50 12.500");
    EXPECT_EQ(t.type, 5);
    EXPECT_EQ(t.height, 2.5f);
    EXPECT_EQ(t.lengths, (std::array<float, 4>{12.5f, 12.5f, 12.5f, 12.5f}));

    // The array has room for the longest line: type, value, height and four lengths. A uniform
    // load fills five places and the rest stay 0.
    EXPECT_EQ(LoadLineNumbers("4    500.0  3.0000 0.0000 6.0000"),
              (std::array<float, 7>{4, 500, 3, 0, 6, 0, 0}));
    EXPECT_EQ(ReadLoadLine("").type, 0);
}

TEST(LoadLineBoxTexts, GeneralFormatIntoTheBoxesOfTheType) {
    EXPECT_EQ(LoadLineBoxTexts("4    500.0  3.0000 0.0000 6.0000"),
              (LoadBoxTexts{"500", "0", "6", "3", "", ""}));
    EXPECT_EQ(LoadLineBoxTexts("1  20000.0         2.5000"), (LoadBoxTexts{"20000", "2.5", "", "", "", ""}));
    EXPECT_EQ(LoadLineBoxTexts("5    300.0  2.5000  12.50  12.50  12.50 12.500"),
              (LoadBoxTexts{"300", "12.5", "12.5", "12.5", "12.5", "2.5"}));
    EXPECT_EQ(LoadLineBoxTexts("6    800.0  4.0000 0.1000 6.0000"),
              (LoadBoxTexts{"800", "0.1", "6", "4", "", ""}));
    // An empty line gives empty boxes, not zeros.
    EXPECT_EQ(LoadLineBoxTexts(""), LoadBoxTexts{});
}

TEST(LoadLineReadsBack, RefusesCellsWiderThanTheirColumn) {
    // L1 of 999999 is "999999.0", 8 characters in a 7-character column: it runs
    // into the height and the line would read H = 3.0e10, L1 = 6, L2 = 0.
    const LoadLineValues wide = Load(4, 500, 3, {999999, 6, 0, 0});
    EXPECT_EQ(ComposeLoadLine(wide), "4    500.0  3.0000999999.0 6.0000");
    const LoadLineRead misread = ReadLoadLine(ComposeLoadLine(wide));
    // The joined cell "3.0000999999.0" is read as 30000999999.0. The 6.0 behind it then moves up
    // one place and is taken for L1.
    EXPECT_FLOAT_EQ(misread.height, 3.0000999999e10f);
    EXPECT_EQ(misread.lengths[0], 6.0f);
    EXPECT_EQ(misread.lengths[1], 0.0f);
    EXPECT_FALSE(LoadLineReadsBack(wide));

    const double inf = std::numeric_limits<double>::infinity();
    // A cell needs a blank before it, so a value may have 8 characters, a height 7 and a length 6:
    // "9999.0" fits and "99999.0" does not. The distance of a point load may be wider, as the
    // blank height column lies in front of it.
    const struct {
        const char* name;
        LoadLineValues load;
        bool readsBack;
    } cases[] = {
        {"widest L1 that fits", Load(4, 500, 3, {9999, 6, 0, 0}), true},  // " 9999.0"
        {"L1 filling its column", Load(4, 500, 3, {99999, 6, 0, 0}), false},  // no blank left
        {"point at 1000 m", Load(1, 500, 0, {1000, 0, 0, 0}), true},  // "1000.0" after a blank
        {"point at 1e6 m", Load(1, 500, 0, {1000000, 0, 0, 0}), true},  // the 8 blanks still separate
        {"value of 8 digits", Load(1, 99999999, 0, {1, 0, 0, 0}), true},
        {"value of 9 digits", Load(1, 999999999, 0, {1, 0, 0, 0}), false},
        {"9e99", Load(4, 9e99, 3, {0, 6, 0, 0}), false},
        {"height too wide", Load(4, 500, 99999999, {0, 6, 0, 0}), false},
        {"L4 too wide", Load(5, 500, 3, {0, 1, 1, 9999999}), false},
        {"infinite", Load(4, inf, 3, {0, 6, 0, 0}), false},
        {"not a number", Load(4, 500, std::nan(""), {0, 6, 0, 0}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadLineReadsBack(c.load), c.readsBack) << ComposeLoadLine(c.load);
    }
}

// Line numbers count from 1, which leaves 0 free to mean that no load passes the span. A load that
// ends exactly at the span is not beyond it, so at 6.5 m all three lines pass. A point load is
// judged by its distance alone.
TEST(CheckLoadExtents, FirstLineBeyondTheSpan) {
    const std::vector<std::string> lines = {
        "4    500.0  3.0000 2.0000 4.0000",         // 2 + 4 = 6
        "1  20000.0         6.5000",                // a = 6.5
        "5    300.0  2.5000 1.0000 2.0000 2.0000 1.5000",  // 6.5
    };
    EXPECT_EQ(CheckLoadExtents(6.0f, lines), 2);
    EXPECT_EQ(LoadsBeyondSpan(6.0f, lines), (std::vector<int>{2, 3}));
    EXPECT_EQ(CheckLoadExtents(6.5f, lines), 0);
    EXPECT_TRUE(LoadsBeyondSpan(6.5f, lines).empty());
    EXPECT_EQ(CheckLoadExtents(5.9f, lines), 1);
    EXPECT_EQ(CheckLoadExtents(6.0f, {}), 0);
    // A length within 1e-6 of the span is not beyond it.
    EXPECT_EQ(CheckLoadExtents(6.0f, {"4 500 3 2 4.0000001"}), 0);
    EXPECT_EQ(CheckLoadExtents(6.0f, {"4 500 3 2 4.01"}), 1);
}

TEST(LoadMessages, Texts) {
    EXPECT_EQ(LoadLimitMessage(), "これ以上荷重データ数を増やすことはできません。\r   (最大荷重データ数 20)");
    EXPECT_EQ(LoadChangeQuestion(2, "1  20000.0         2.5000"),
              "荷重データ No.2  を変更します。\r\r[ 1  20000.0         2.5000 ]");
    EXPECT_EQ(LoadDeleteQuestion(3, "x"), "荷重データ (No.3) を削除します。\r\r[ x ]");
    EXPECT_EQ(LoadExtentsMessage(1, "x"),
              "スパン長と荷重長さに矛盾があります。\r\rデータを修正してください。\r\r荷重データ No.1  [ x ]");
    // The numbers count from 1 and pick from the full list of lines, so {1, 3} shows "a" and "c".
    // The result of LoadsBeyondSpan has the same form.
    EXPECT_EQ(LoadsBeyondSpanNote({1, 3}, {"a", "b", "c"}),
              "スパン長を超える荷重データがあります。\r\r荷重データ No.1  [ a ]\r荷重データ No.3  [ c ]");
}

}  // namespace
}  // namespace zolk
