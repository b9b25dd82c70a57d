// CSV text as spreadsheets write it: which encoding the bytes are read in, and
// how rows and quoted cells split, with the line each row starts on.
#include "storage/csv_text.h"

#include <gtest/gtest.h>

namespace zolk {
namespace {

TEST(CsvText, EncodingByMarkThenUtf8ThenCp932) {
    struct Case {
        std::string bytes;
        CsvBytesEncoding encoding;
        std::string text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBF" "梁,G1", CsvBytesEncoding::Utf8WithBom, "梁,G1"},
        {"梁,G1", CsvBytesEncoding::Utf8, "梁,G1"},
        // 梁 in CP932 is 97 C0, which is no UTF-8.
        {"\x97\xC0,G1", CsvBytesEncoding::Cp932, "梁,G1"},
        // ｽﾊﾟﾝ in CP932: half-width katakana, single bytes above 0x80.
        {"\xBD\xCA\xDF\xDD", CsvBytesEncoding::Cp932, "ｽﾊﾟﾝ"},
        {"plain,ascii", CsvBytesEncoding::Utf8, "plain,ascii"},
    };
    for (const Case& c : cases) {
        CsvBytesEncoding used{};
        EXPECT_EQ(DecodeCsvBytes(c.bytes, used), c.text) << c.text;
        EXPECT_EQ(used, c.encoding) << c.text;
    }
}

TEST(CsvText, Utf8ValidityRefusesOverlongSurrogatesAndCutSequences) {
    EXPECT_TRUE(IsValidUtf8("aé梁😀"));
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong "/"
    EXPECT_FALSE(IsValidUtf8("\xE0\x80\xAF"));      // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // a surrogate
    EXPECT_FALSE(IsValidUtf8("\xE6\xA2"));          // cut at the end
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
}

TEST(CsvText, RowsKeepTheLineTheyStartOn) {
    const CsvRows r = SplitCsvRows("a,b\r\n\r\n\"x\r\ny\",\"say \"\"hi\"\"\",\n,\nlast");
    ASSERT_EQ(r.faultLine, 0);
    ASSERT_EQ(r.rows.size(), 4u);
    EXPECT_EQ(r.rows[0].line, 1);
    EXPECT_EQ(r.rows[0].cells, (std::vector<std::string>{"a", "b"}));
    // The empty line 2 is no row; the quoted cell runs over lines 3 and 4.
    EXPECT_EQ(r.rows[1].line, 3);
    EXPECT_EQ(r.rows[1].cells, (std::vector<std::string>{"x\r\ny", "say \"hi\"", ""}));
    EXPECT_EQ(r.rows[2].line, 5);
    EXPECT_EQ(r.rows[2].cells, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(r.rows[3].line, 6);
    EXPECT_EQ(r.rows[3].cells, (std::vector<std::string>{"last"}));
}

TEST(CsvText, AQuoteNeverClosedNamesItsLine) {
    EXPECT_EQ(SplitCsvRows("a\nb\n\"open,\nc\n").faultLine, 3);
}

TEST(CsvText, CellsAreQuotedOnlyWhereASpreadsheetNeedsIt) {
    EXPECT_EQ(CsvLine({"G1", "a,b", "say \"hi\"", " lead", "two\nlines", ""}),
              "G1,\"a,b\",\"say \"\"hi\"\"\",\" lead\",\"two\nlines\",\r\n");
    // What is written splits back into the same cells.
    const std::vector<std::string> cells = {"G1", "a,b", "say \"hi\"", " lead", "two\r\nlines", ""};
    const CsvRows r = SplitCsvRows(CsvLine(cells));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].cells, cells);
}

}  // namespace
}  // namespace zolk
