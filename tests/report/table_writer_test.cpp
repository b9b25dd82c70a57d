#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>

#include "report/report_fonts.h"
#include "report/table_writer.h"
#include "report_fixtures.h"

namespace zolk::report {
namespace {

TEST(TableFormat, ReadsColumnsOfTheReportTables) {
    struct Case {
        const char* format;
        std::vector<TableColumn> columns;
    } cases[] = {
        {"+<2100|+^2800;", {{2100, HAlign::Left, true}, {2800, HAlign::Centre, true}}},
        {"+^300|+^600|+^650|+^550|+^550|+^550|+^550|+^550;",
         {{300, HAlign::Centre, true},
          {600, HAlign::Centre, true},
          {650, HAlign::Centre, true},
          {550, HAlign::Centre, true},
          {550, HAlign::Centre, true},
          {550, HAlign::Centre, true},
          {550, HAlign::Centre, true},
          {550, HAlign::Centre, true}}},
        {">1000;", {{1000, HAlign::Right, false}}},
        // Not a format: nothing.
        {"", {}},
        {"<1000", {}},
        {"<1000|;", {}},
        {"1000;", {}},
        {"+<;", {}},
        {"<10x0;", {}},
        {"<0;", {}},
        {"<-5;", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseTableFormat(c.format), c.columns) << c.format;
    EXPECT_EQ(TableWidth(ParseTableFormat("+^300|+^600|+^650|+^550|+^550|+^550|+^550|+^550;")), 4300);
}

TEST(TableWriter, CellsSitSideBySideAndRowsGrowWithTheirText) {
    testing::EnsureApp();
    ReportPage page;
    TableStyle style;
    style.font = FontSpec{"ＭＳ 明朝", 10, false};
    const Twips pitch = LinePitch(style.font);
    std::vector<TableRow> rows(3);
    rows[0].cells = {"a", "b"};
    rows[1].cells = {"one\ntwo\nthree", "x"};
    rows[2].height = 57;
    rows[2].borders = false;
    const Twips height = AddTable(page, 9, 1000, 2000, ParseTableFormat("<700|^1300;"), rows, style);

    auto cells = testing::ItemsOf<TableCell>(page);
    ASSERT_EQ(cells.size(), 6u);
    const Twips one = pitch + 2 * style.paddingY;
    const Twips three = 3 * pitch + 2 * style.paddingY;
    const Rect expected[] = {{1000, 2000, 700, one},         {1700, 2000, 1300, one},
                             {1000, 2000 + one, 700, three}, {1700, 2000 + one, 1300, three},
                             {1000, 2000 + one + three, 700, 57}, {1700, 2000 + one + three, 1300, 57}};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(cells[i]->cell, expected[i]) << i;
        EXPECT_EQ(cells[i]->table, 9);
        EXPECT_EQ(cells[i]->row, static_cast<int>(i / 2));
        EXPECT_EQ(cells[i]->column, static_cast<int>(i % 2));
    }
    EXPECT_EQ(height, one + three + 57);
    EXPECT_EQ(cells[2]->text.lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(cells[2]->text.text, "one\ntwo\nthree");
    EXPECT_EQ(cells[1]->text.align, HAlign::Centre);
    EXPECT_TRUE(cells[0]->borders.top && cells[0]->borders.left && cells[0]->borders.right &&
                cells[0]->borders.bottom);
    EXPECT_FALSE(cells[4]->borders.top || cells[4]->borders.bottom);
    // The text box is the cell less its padding.
    EXPECT_EQ(cells[0]->text.box, (Rect{1000 + style.paddingX, 2000 + style.paddingY, 700 - 2 * style.paddingX,
                                        one - 2 * style.paddingY}));
}

TEST(TableWriter, LongTextWrapsOnlyInWrappingColumns) {
    testing::EnsureApp();
    ReportPage page;
    TableStyle style;
    style.font = FontSpec{"ＭＳ 明朝", 10, false};
    std::vector<TableRow> rows(1);
    rows[0].cells = {"alpha beta gamma delta", "alpha beta gamma delta"};
    AddTable(page, 1, 0, 0, ParseTableFormat("+<1000|<1000;"), rows, style);
    auto cells = testing::ItemsOf<TableCell>(page);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_GT(cells[0]->text.lines.size(), 1u);
    for (const std::string& line : cells[0]->text.lines)
        EXPECT_LE(TextWidth(style.font, line), cells[0]->text.box.width) << line;
    EXPECT_EQ(cells[1]->text.lines, (std::vector<std::string>{"alpha beta gamma delta"}));
    EXPECT_TRUE(cells[1]->text.clip);
}

TEST(ReportFonts, WrapBreaksAtSpacesElseBetweenCharacters) {
    testing::EnsureApp();
    const FontSpec f{"ＭＳ 明朝", 10, false};
    const double half = TextWidth(f, "A");  // a half-width character
    struct Case {
        const char* text;
        double widthInHalves;
        std::vector<std::string> lines;
    } cases[] = {
        {"abc def", 20, {"abc def"}},
        {"abc def", 5, {"abc", "def"}},
        {"abcdefgh", 5, {"abcde", "fgh"}},
        {"部材名称", 5, {"部材", "名称"}},  // full-width: two halves each
        {"a\nb", 20, {"a", "b"}},
        {"fits   ", 7.5, {"fits   "}},  // trailing spaces stay
        {"abcde fgh", 5, {"abcde", "fgh"}},
        {"ab  cd  ef", 4, {"ab", "cd", "ef"}},
        {" lead it", 5, {" lead", "it"}},
        {"", 5, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WrapText(f, c.text, c.widthInHalves * half + 0.5), c.lines) << c.text;
    // A very long text wraps into lines that each fit, broken at its spaces only.
    std::string longText;
    for (int i = 0; i < 5000; ++i) longText += i % 7 == 6 ? " " : "部";
    const auto lines = WrapText(f, longText, 40 * half);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(TextWidth(f, line), 40 * half);
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_GT(lines.size(), 100u);
    EXPECT_TRUE(joined == longText);
}

TEST(ReportFonts, ReportFamiliesResolveToTheInstalledIpaFonts) {
    testing::EnsureApp();
    const std::pair<const char*, const char*> cases[] = {
        {"ＭＳ 明朝", "IPAMincho"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"},
        {"ＭＳ ゴシック", "IPAGothic"},
        {"ＭＳ Ｐゴシック", "IPAPGothic"},
    };
    for (const auto& [family, installed] : cases) {
        QFontInfo info(ReportQFont(FontSpec{family, 10, false}));
        EXPECT_EQ(info.family().toStdString(), installed) << family;
    }
    // 20 twips to the point.
    EXPECT_EQ(ReportQFont(FontSpec{"ＭＳ 明朝", 7, false}).pixelSize(), 140);
}

}  // namespace
}  // namespace zolk::report
