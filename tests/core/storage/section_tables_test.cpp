/*
 * Checks how section and steel grade tables turn from CP932 bytes into lists, first on small
 * made-up inputs, then on the tables in the data and program folders. The field splitter is tested
 * on its own; the loaders drop fields that start with a star, and the grade table takes the
 * remaining fields in pairs of name and number. A section list is picked by series and type. A
 * missing file shows only as an empty list, so the shipped tables are checked by entry count as
 * well as by content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "draft/number_extractor.h"
#include "storage/grade_table.h"
#include "storage/section_tables.h"
#include "test_files.h"

namespace zolk {
namespace {

using Fields = std::vector<std::string>;

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are on file before a
    // loader opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(TableFields, FieldRules) {
    struct Case {
        const char* what;
        std::string bytes;
        Fields expected;
    };
    const Case cases[] = {
        {"one per line, CRLF", "\"H-100x50x5x7x8\"\r\n\"H-125x60x6x8x8\"\r\n",
         {"H-100x50x5x7x8", "H-125x60x6x8x8"}},
        {"LF and CR line ends", "a\nb\rc", {"a", "b", "c"}},
        {"commas split, leading blanks skipped", "  a,  b ,c\r\n", {"a", "b", "c"}},
        {"quotes keep commas and blanks", "\" x, y \",z\r\n", {" x, y ", "z"}},
        {"text after the closing quote is ignored", "\"a\"junk,b\r\n", {"a", "b"}},
        {"an unterminated quote ends with its line", "\"a,b\r\nc\r\n", {"a,b", "c"}},
        {"empty field between commas", "a,,b", {"a", "", "b"}},
        {"blank lines hold no field", "a\r\n\r\n   \r\nb\r\n", {"a", "b"}},
        {"no line end at the end", "\"last\"", {"last"}},
        {"CP932 text", "\"*\x82\x67\x8C\x60\x8D\x7C\",\x82\x52\x82\x4F\r\n", {"*Ｈ形鋼", "３０"}},
        {"nothing", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadTableFields(c.bytes), c.expected) << c.what;
}

TEST(SectionTables, CommentsAreSkippedAndEntriesKept) {
    testing::TempFolder dir;
    // The quotes keep the comma inside one field, so the whole comment goes with its star.
    WriteBytes(dir.File(SectionTableFileName(1, 1)),
               "\"*comment, with a comma\"\r\n\"H-148x100x6x9x8\"\r\n*also a comment\r\n"
               "H-194x150x6x9x8\r\n");
    const auto tables = LoadSectionTables(dir.Path(), 1);
    EXPECT_EQ(tables[1], (Fields{"H-148x100x6x9x8", "H-194x150x6x9x8"}));
    EXPECT_TRUE(tables[0].empty());  // missing files give empty lists
    // Type 0 looks for the name without _New, so the file written for type 1 is not picked up.
    EXPECT_TRUE(LoadSectionTables(dir.Path(), 0)[1].empty());
    EXPECT_TRUE(LoadSectionTable(dir.Path()).empty());  // a folder, not a file
}

TEST(SectionTables, FileNames) {
    EXPECT_EQ(SectionTableFileName(0, 0), "Ｈ形鋼(細幅).TBL");
    EXPECT_EQ(SectionTableFileName(1, 1), "Ｈ形鋼(中幅)_New.TBL");
    EXPECT_EQ(SectionTableFileName(2, 0), "Ｈ形鋼(広幅).TBL");
    EXPECT_EQ(SectionTableFileName(3, 1), "Ｈ形鋼(外法一定)_New.TBL");
    // Series run from 0 to 3; one past the end gives an empty name.
    EXPECT_EQ(SectionTableFileName(4, 1), "");
}

TEST(GradeTable, PairsCommentsAndUnits) {
    // The number is divided by 1000, so 2400 becomes 2.4. Text that is no number and an empty
    // field both give 0 but keep their name, while a last name with no field after it is dropped.
    const auto t = ParseSteelGradeTable(
        "\"*\x8A\x7C\x8E\xED\",\"*F\"\r\n\"SS400\",2400\r\n\"SM490A\",3300\r\n"
        "\"odd\",abc\r\n\"blank\",\r\n\"dangling\"\r\n");
    EXPECT_EQ(t.Names, (Fields{"SS400", "SM490A", "odd", "blank"}));
    ASSERT_EQ(t.F.size(), 4u);
    EXPECT_EQ(t.F[0], 2.4f);
    EXPECT_EQ(t.F[1], 3.3f);
    EXPECT_EQ(t.F[2], 0.0f);
    EXPECT_EQ(t.F[3], 0.0f);

    testing::TempFolder dir;
    EXPECT_TRUE(LoadSteelGradeTable(dir.Path()).Names.empty());
}

// The tables that come with the program.
TEST(ShippedTables, EveryEntryIsAUsableDesignation) {
    const std::string folder = std::string(ZOLK_SOURCE_DIR) + "/data";
    // Rows are types and columns are series.
    const std::size_t expected[2][4] = {{27, 12, 13, 400}, {28, 12, 13, 400}};
    for (int type = 0; type < 2; ++type) {
        const auto tables = LoadSectionTables(folder, type);
        for (int series = 0; series < 4; ++series) {
            SCOPED_TRACE(SectionTableFileName(series, type));
            // Without the count, an unreadable table would pass, as the loop below would have
            // nothing to test.
            EXPECT_EQ(tables[series].size(), expected[type][series]);
            for (const std::string& entry : tables[series]) {
                float n[5] = {0, 0, 0, 0, 0};
                EXPECT_EQ(ExtractNumbers(entry, n, 5), 5) << entry;
                // Only the size matters: a first number read as -400 from "H-400x..." passes, a
                // zero does not.
                for (float v : n) EXPECT_GT(std::fabs(v), 0) << entry;
                EXPECT_EQ(entry.find_first_of("()eE"), std::string::npos) << entry;
            }
        }
    }
    // The editions differ in the fillet radius.
    EXPECT_EQ(LoadSectionTables(folder, 0)[0][13], "H-400x200x8x13x16");
    EXPECT_EQ(LoadSectionTables(folder, 1)[0][13], "H-400x200x8x13x13");

    const auto grades = LoadSteelGradeTable(folder);
    ASSERT_EQ(grades.Names.size(), grades.F.size());
    ASSERT_FALSE(grades.Names.empty());
    EXPECT_EQ(grades.Names[0], "SS400");
    const std::pair<const char*, float> known[] = {
        {"SS400", 2.4f}, {"SM400A", 2.4f}, {"SM400B", 2.4f}, {"SN400A", 2.4f},
        {"SN400B", 2.4f}, {"SN400C", 2.4f}, {"SM490A", 3.3f}, {"SM490B", 3.3f},
        {"SN490B", 3.3f}, {"SN490C", 3.3f}, {"SM490YA", 3.6f}, {"SM490YB", 3.6f},
        {"SM520B", 3.6f}};
    for (const auto& [name, F] : known) {
        const auto it = std::find(grades.Names.begin(), grades.Names.end(), name);
        ASSERT_NE(it, grades.Names.end()) << name;
        // Names and F run in parallel, so the position of the name found is the index of its
        // value.
        EXPECT_EQ(grades.F[it - grades.Names.begin()], F) << name;
    }
}

// The build copies the tables, full-width names and all, into the program folder.
TEST(ShippedTables, CopiedIntoTheProgramFolder) {
    EXPECT_EQ(LoadSectionTables(ZOLK_BIN_DIR, 1)[3].size(), 400u);
    EXPECT_FALSE(LoadSteelGradeTable(ZOLK_BIN_DIR).Names.empty());
}

}  // namespace
}  // namespace zolk
