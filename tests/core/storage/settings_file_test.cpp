#include "storage/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/cp932.h"
#include "model/records.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;
using List = std::vector<std::string>;

List Numbered(int n) {
    List l;
    for (int i = 1; i <= n; ++i) l.push_back("/p/" + std::to_string(i) + ".Tav");
    return l;
}

TEST(RecentFiles, UpdateMovesTheFileToTheTop) {
    struct Case {
        const char* name;
        List before;
        std::string file;
        List after;
    } cases[] = {
        {"first file", {}, "/p/a.Tav", {"/p/a.Tav"}},
        {"new file goes first", {"/p/1.Tav", "/p/2.Tav"}, "/p/n.Tav", {"/p/n.Tav", "/p/1.Tav", "/p/2.Tav"}},
        {"the top entry again changes nothing", Numbered(3), "/p/1.Tav", Numbered(3)},
        {"entry 4 moves to the top",
         Numbered(6),
         "/p/4.Tav",
         {"/p/4.Tav", "/p/1.Tav", "/p/2.Tav", "/p/3.Tav", "/p/5.Tav", "/p/6.Tav"}},
        {"an eleventh file drops the tenth",
         Numbered(10),
         "/p/n.Tav",
         {"/p/n.Tav", "/p/1.Tav", "/p/2.Tav", "/p/3.Tav", "/p/4.Tav", "/p/5.Tav", "/p/6.Tav", "/p/7.Tav",
          "/p/8.Tav", "/p/9.Tav"}},
        {"with twelve entries a new file replaces the twelfth",
         Numbered(12),
         "/p/n.Tav",
         {"/p/n.Tav", "/p/1.Tav", "/p/2.Tav", "/p/3.Tav", "/p/4.Tav", "/p/5.Tav", "/p/6.Tav", "/p/7.Tav",
          "/p/8.Tav", "/p/9.Tav", "/p/10.Tav", "/p/11.Tav"}},
        {"blanks around the name do not count", {"/p/1.Tav", " /p/2.Tav "}, "  /p/2.Tav", {"/p/2.Tav", "/p/1.Tav"}},
        {"a new project never enters", Numbered(2), "新規データ", Numbered(2)},
        {"nor does it with blanks", Numbered(2), " 新規データ ", Numbered(2)},
        {"nor an empty name", Numbered(2), "", Numbered(2)},
        {"names differing in case are different files", {"/p/A.Tav"}, "/p/a.Tav", {"/p/a.Tav", "/p/A.Tav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        List l = c.before;
        UpdateRecentFiles(l, c.file);
        EXPECT_EQ(l, c.after);
    }
}

std::string Cp932(const std::string& utf8) { return Utf8ToCp932(utf8); }

TEST(SettingsFile, WritesTheLinesInOrderInCp932WithCrLf) {
    TempFolder dir;
    SettingsData s{"/home/技術/データ", "/home/技術/データ/梁.Tav", {"/home/技術/データ/梁.Tav", "/tmp/b.Tav"}};
    ASSERT_TRUE(WriteSettingsFile(dir.File("ZOLKTav.INI"), s));
    EXPECT_EQ(ReadBytes(dir.File("ZOLKTav.INI")),
              Cp932("[DataDir]\r\n/home/技術/データ\r\n[DataName]\r\n/home/技術/データ/梁.Tav\r\n"
                    "[DataHistory]\r\n2\r\n/home/技術/データ/梁.Tav\r\n/tmp/b.Tav\r\n"));
    SettingsData back;
    ASSERT_TRUE(ReadSettingsFile(dir.File("ZOLKTav.INI"), back));
    EXPECT_EQ(back.DataFolder, s.DataFolder);
    EXPECT_EQ(back.CurrentFile, s.CurrentFile);
    EXPECT_EQ(back.RecentFiles, s.RecentFiles);

    SettingsData empty{"", NewProjectName, {}};
    ASSERT_TRUE(WriteSettingsFile(dir.File("new.INI"), empty));
    EXPECT_EQ(ReadBytes(dir.File("new.INI")),
              Cp932("[DataDir]\r\n\r\n[DataName]\r\n新規データ\r\n[DataHistory]\r\n0\r\n"));
}

// The results strip is kept only when it is off; a file without the block (an
// older one, or one of a user who never switched it) reads as on.
TEST(SettingsFile, TheResultsStripIsKeptWhenOff) {
    TempFolder dir;
    SettingsData s{"/d", "/d/a.Tav", {"/d/a.Tav"}};
    s.CheckOptions.ThickPlateF = true;
    s.LiveResults = false;
    ASSERT_TRUE(WriteSettingsFile(dir.File("ZOLKTav.INI"), s));
    EXPECT_EQ(ReadBytes(dir.File("ZOLKTav.INI")),
              "[DataDir]\r\n/d\r\n[DataName]\r\n/d/a.Tav\r\n[DataHistory]\r\n1\r\n/d/a.Tav\r\n"
              "[CheckOptions]\r\n0\r\n1\r\n0\r\n[LiveResults]\r\n0\r\n");
    SettingsData back;
    ASSERT_TRUE(ReadSettingsFile(dir.File("ZOLKTav.INI"), back));
    EXPECT_FALSE(back.LiveResults);
    EXPECT_TRUE(back.CheckOptions.ThickPlateF);

    s.LiveResults = true;
    ASSERT_TRUE(WriteSettingsFile(dir.File("ZOLKTav.INI"), s));
    EXPECT_EQ(ReadBytes(dir.File("ZOLKTav.INI")).find("LiveResults"), std::string::npos);
    ASSERT_TRUE(ReadSettingsFile(dir.File("ZOLKTav.INI"), back));
    EXPECT_TRUE(back.LiveResults);
}

// The check options follow the history, only when one is on: a file of a
// user who never set one keeps its lines, and a file without the block (an
// older one) reads as all off.
TEST(SettingsFile, CheckOptionsFollowTheHistoryWhenOn) {
    TempFolder dir;
    SettingsData s{"/d", "/d/a.Tav", {"/d/a.Tav"}};
    s.CheckOptions.FbRule = 1;
    s.CheckOptions.SiCodeF = true;
    ASSERT_TRUE(WriteSettingsFile(dir.File("ZOLKTav.INI"), s));
    EXPECT_EQ(ReadBytes(dir.File("ZOLKTav.INI")),
              "[DataDir]\r\n/d\r\n[DataName]\r\n/d/a.Tav\r\n[DataHistory]\r\n1\r\n/d/a.Tav\r\n"
              "[CheckOptions]\r\n1\r\n0\r\n1\r\n");
    SettingsData back;
    ASSERT_TRUE(ReadSettingsFile(dir.File("ZOLKTav.INI"), back));
    EXPECT_EQ(back.CheckOptions, s.CheckOptions);
    EXPECT_EQ(back.RecentFiles, s.RecentFiles);

    s.CheckOptions = {};
    ASSERT_TRUE(WriteSettingsFile(dir.File("ZOLKTav.INI"), s));
    EXPECT_EQ(ReadBytes(dir.File("ZOLKTav.INI")).find("CheckOptions"), std::string::npos);

    // Hand-edited values: only 1 turns an option on; a short block keeps the rest off.
    WriteBytes(dir.File("edited.INI"), "[DataDir]\r\n\r\n[DataName]\r\n\r\n[DataHistory]\r\n0\r\n"
                                       "[CheckOptions]\r\n2\r\n1\r\n");
    ASSERT_TRUE(ReadSettingsFile(dir.File("edited.INI"), back));
    EXPECT_EQ(back.CheckOptions.FbRule, 0);
    EXPECT_TRUE(back.CheckOptions.ThickPlateF);
    EXPECT_FALSE(back.CheckOptions.SiCodeF);
    WriteBytes(dir.File("other.INI"), "[DataDir]\r\n\r\n[DataName]\r\n\r\n[DataHistory]\r\n0\r\n[Other]\r\n1\r\n1\r\n1\r\n");
    ASSERT_TRUE(ReadSettingsFile(dir.File("other.INI"), back));
    EXPECT_TRUE(back.CheckOptions.AllOff());

    // Beside the UTF-8 companion of a path the CP932 lines cannot hold.
    SettingsData both{"/d", "/d/a.Tav", {"/d/\xF0\x9F\x99\x82.Tav", "/d/a.Tav"}};
    both.CheckOptions.ThickPlateF = true;
    ASSERT_TRUE(WriteSettingsFile(dir.File("both.INI"), both));
    ASSERT_TRUE(ReadSettingsFile(dir.File("both.INI"), back));
    EXPECT_EQ(back.RecentFiles, both.RecentFiles);
    EXPECT_EQ(back.CheckOptions, both.CheckOptions);
}

// A recent file that reads as one of the file's headers is left out and named,
// wherever it would be written: it is no path, and a reader looking for the
// header would take it for that block ("1" after it ticking the 2005 rule).
TEST(SettingsFile, RecentFilesThatReadAsHeadersAreLeftOut) {
    TempFolder dir;
    const std::string ini = dir.File("ZOLKTav.INI");
    for (const std::string& other : {std::string("/d/a.Tav"), std::string("/d/\xF0\x9F\x99\x82.Tav")}) {
        SCOPED_TRACE(other);
        SettingsData s{"/d", "/d/a.Tav", {"[CheckOptions]", "1", "1", " [DataHistoryUTF8] ", other, "[DataDirUTF8]"}};
        const FileResult written = WriteSettingsFile(ini, s);
        EXPECT_EQ(written.fault, FileFault::CannotStore);
        EXPECT_NE(written.message.find("\"[CheckOptions]\""), std::string::npos) << written.message;
        SettingsData back;
        ASSERT_TRUE(ReadSettingsFile(ini, back));
        EXPECT_EQ(back.RecentFiles, (std::vector<std::string>{"1", "1", other}));
        EXPECT_TRUE(back.CheckOptions.AllOff());
    }
}

// A damaged history's lines are its own: a "[CheckOptions]" inside the UTF-8
// list is a path, not the block, and bytes that are not UTF-8 (names of the
// file system's own) stay as they are, write after write.
TEST(SettingsFile, TheUtf8HistoryKeepsItsLinesAndSettlesBadBytes) {
    TempFolder dir;
    WriteBytes(dir.File("in.INI"), "[DataDir]\r\n/d\r\n[DataName]\r\n\r\n[DataHistory]\r\n0\r\n"
                                   "[DataHistoryUTF8]\r\n4\r\n[CheckOptions]\r\n1\r\n/d/\xFF\xC3.Tav\r\n1\r\n");
    SettingsData read;
    ASSERT_TRUE(ReadSettingsFile(dir.File("in.INI"), read));
    EXPECT_TRUE(read.CheckOptions.AllOff());
    ASSERT_EQ(read.RecentFiles.size(), 4u);
    EXPECT_EQ(read.RecentFiles[0], "[CheckOptions]");
    EXPECT_EQ(read.RecentFiles[2], "/d/\xFF\xC3.Tav");
    EXPECT_EQ(WriteSettingsFile(dir.File("out.INI"), read).fault, FileFault::CannotStore) << "the header is left out";
    const std::string once = ReadBytes(dir.File("out.INI"));
    SettingsData back;
    ASSERT_TRUE(ReadSettingsFile(dir.File("out.INI"), back));
    EXPECT_EQ(back.RecentFiles, (std::vector<std::string>{"1", "/d/\xFF\xC3.Tav", "1"}));
    EXPECT_TRUE(WriteSettingsFile(dir.File("out.INI"), back));
    EXPECT_EQ(ReadBytes(dir.File("out.INI")), once);
}

// Over the fuzz seeds (the settings of a run, lead bytes, headers in the
// history, bytes that are not UTF-8): what is read is written; written whole,
// it reads back the same, options included; written again, not a byte changes.
TEST(SettingsFile, WriteThenReadGivesBackWhatWasWrittenOverTheFuzzSeeds) {
    TempFolder dir;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZOLK_SOURCE_DIR "/tests/fuzz/corpus/fuzz_settings_file")) {
        SCOPED_TRACE(entry.path().filename().string());
        ++seeds;
        SettingsData read;
        ASSERT_TRUE(ReadSettingsFile(entry.path().string(), read));
        const bool whole = WriteSettingsFile(dir.File("out.INI"), read).ok;
        const std::string written = ReadBytes(dir.File("out.INI"));
        SettingsData back;
        ASSERT_TRUE(ReadSettingsFile(dir.File("out.INI"), back));
        if (whole) {
            EXPECT_EQ(back.DataFolder, read.DataFolder);
            EXPECT_EQ(back.CurrentFile, read.CurrentFile);
            EXPECT_EQ(back.RecentFiles, read.RecentFiles);
            EXPECT_EQ(back.CheckOptions, read.CheckOptions);
            EXPECT_EQ(back.LiveResults, read.LiveResults);
        }
        SettingsData again;
        WriteSettingsFile(dir.File("out.INI"), back);
        EXPECT_EQ(ReadBytes(dir.File("out.INI")), written);
        ASSERT_TRUE(ReadSettingsFile(dir.File("out.INI"), again));
        EXPECT_EQ(again.RecentFiles, back.RecentFiles);
        EXPECT_EQ(again.CheckOptions, back.CheckOptions);
    }
    EXPECT_GE(seeds, 4);
}

TEST(SettingsFile, ReadsFilesAsTheyComeFieldByField) {
    struct Case {
        const char* name;
        std::string text;  // UTF-8, stored as CP932
        SettingsData expected;
    } cases[] = {
        {"twelve entries edited by hand",
         "[DataDir]\r\n/d\r\n[DataName]\r\n/d/1.Tav\r\n[DataHistory]\r\n12\r\n/p/1.Tav\r\n/p/2.Tav\r\n/p/3.Tav\r\n"
         "/p/4.Tav\r\n/p/5.Tav\r\n/p/6.Tav\r\n/p/7.Tav\r\n/p/8.Tav\r\n/p/9.Tav\r\n/p/10.Tav\r\n/p/11.Tav\r\n/p/12.Tav\r\n",
         {"/d", "/d/1.Tav", Numbered(12)}},
        {"a comma cuts the folder and the rest is the next value",
         "[DataDir]\r\n/d/a,b\r\n[DataName]\r\n/x.Tav\r\n[DataHistory]\r\n1\r\n/p/1.Tav\r\n",
         {"/d/a", "[DataName]", {}}},
        {"a comma in an entry makes two entries",
         "[DataDir]\r\n/d\r\n[DataName]\r\n/x.Tav\r\n[DataHistory]\r\n2\r\n/p/a,b.Tav\r\n/p/2.Tav\r\n",
         {"/d", "/x.Tav", {"/p/a", "b.Tav"}}},
        {"a quoted value runs to the closing quote",
         "[DataDir]\r\n\"/d/a,b\"\r\n[DataName]\r\n  \" /x.Tav \" tail\r\n[DataHistory]\r\n1\r\n\"/p/1.Tav\r\n",
         {"/d/a,b", " /x.Tav ", {"/p/1.Tav"}}},
        {"blanks are trimmed, LF alone ends a line",
         "[DataDir]\n  /d  \n[DataName]\n\t/x.Tav\n[DataHistory]\n 2 \n /p/1.Tav \n/p/2.Tav",
         {"/d", "/x.Tav", Numbered(2)}},
        {"fewer entries than counted", "[DataDir]\r\n/d\r\n[DataName]\r\n/x\r\n[DataHistory]\r\n5\r\n/p/1.Tav\r\n",
         {"/d", "/x", Numbered(1)}},
        {"more entries than counted", "[DataDir]\r\n/d\r\n[DataName]\r\n/x\r\n[DataHistory]\r\n1\r\n/p/1.Tav\r\n/p/2.Tav\r\n",
         {"/d", "/x", Numbered(1)}},
        {"a count that is not a number", "[DataDir]\r\n/d\r\n[DataName]\r\n/x\r\n[DataHistory]\r\nmany\r\n/p/1.Tav\r\n",
         {"/d", "/x", {}}},
        {"a negative count", "[DataDir]\r\n/d\r\n[DataName]\r\n/x\r\n[DataHistory]\r\n-3\r\n/p/1.Tav\r\n", {"/d", "/x", {}}},
        {"empty entries are skipped", "[DataDir]\r\n/d\r\n[DataName]\r\n/x\r\n[DataHistory]\r\n3\r\n/p/1.Tav\r\n\r\n/p/2.Tav\r\n",
         {"/d", "/x", {"/p/1.Tav", "/p/2.Tav"}}},
        {"a cut file", "[DataDir]\r\n/d\r\n[Data", {"/d", "", {}}},
        {"an empty file", "", {"", "", {}}},
    };
    TempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(dir.File("ZOLKTav.INI"), Cp932(c.text));
        SettingsData s{"old", "old", {"old"}};
        ASSERT_TRUE(ReadSettingsFile(dir.File("ZOLKTav.INI"), s));
        EXPECT_EQ(s.DataFolder, c.expected.DataFolder);
        EXPECT_EQ(s.CurrentFile, c.expected.CurrentFile);
        EXPECT_EQ(s.RecentFiles, c.expected.RecentFiles);
    }
}

TEST(SettingsFile, ValuesWithCommasOrQuotesAreQuotedSoTheyReadBackWhole) {
    TempFolder dir;
    SettingsData s{"/d/a,b", "/x/\"quoted\".Tav", {"/p/x,y.Tav", " /p/blank.Tav", "/p/plain\"q.Tav"}};
    ASSERT_TRUE(WriteSettingsFile(dir.File("ZOLKTav.INI"), s));
    EXPECT_EQ(ReadBytes(dir.File("ZOLKTav.INI")),
              "[DataDir]\r\n\"/d/a,b\"\r\n[DataName]\r\n/x/\"quoted\".Tav\r\n[DataHistory]\r\n3\r\n"
              "\"/p/x,y.Tav\"\r\n\" /p/blank.Tav\"\r\n/p/plain\"q.Tav\r\n");
    SettingsData back;
    ASSERT_TRUE(ReadSettingsFile(dir.File("ZOLKTav.INI"), back));
    EXPECT_EQ(back.DataFolder, s.DataFolder);
    EXPECT_EQ(back.CurrentFile, s.CurrentFile);
    EXPECT_EQ(back.RecentFiles, s.RecentFiles);
}

// Fields are split on the bytes before they are decoded: a lone CP932 lead byte
// at the end of a value keeps to its value, and the file does not change when it
// is read and written again.
TEST(SettingsFile, ALoneLeadByteEndsWithItsValue) {
    TempFolder dir;
    const std::string bytes =
        "[DataDir]\r\n/d\x81\r\n[DataName]\r\n\"/x,\x9F\"\r\n[DataHistory]\r\n3\r\n/p/a\xE0,/p/b\r\n/p/c\xFC\n";
    WriteBytes(dir.File("ZOLKTav.INI"), bytes);
    SettingsData s;
    ASSERT_TRUE(ReadSettingsFile(dir.File("ZOLKTav.INI"), s));
    EXPECT_EQ(s.DataFolder, Cp932ToUtf8("/d\x81"));
    EXPECT_EQ(s.CurrentFile, Cp932ToUtf8("/x,\x9F"));
    EXPECT_EQ(s.RecentFiles, (List{Cp932ToUtf8("/p/a\xE0"), "/p/b", Cp932ToUtf8("/p/c\xFC")}));
    EXPECT_EQ(Utf8ToCp932(s.DataFolder), "/d\x81");

    ASSERT_TRUE(WriteSettingsFile(dir.File("again.INI"), s));
    const std::string written = ReadBytes(dir.File("again.INI"));
    EXPECT_EQ(written, "[DataDir]\r\n/d\x81\r\n[DataName]\r\n\"/x,\x9F\"\r\n[DataHistory]\r\n3\r\n"
                       "/p/a\xE0\r\n/p/b\r\n/p/c\xFC\r\n");
    SettingsData back;
    ASSERT_TRUE(ReadSettingsFile(dir.File("again.INI"), back));
    ASSERT_TRUE(WriteSettingsFile(dir.File("again.INI"), back));
    EXPECT_EQ(ReadBytes(dir.File("again.INI")), written);
}

// Values the CP932 lines cannot hold are kept in the UTF-8 companion, in
// their places of the list; only a line break is lost, and named.
TEST(SettingsFile, PathsCp932CannotHoldAreKeptInTheUtf8Companion) {
    TempFolder dir;
    // A value that begins with a quote, or needs quotes and holds one, cannot be
    // quoted: the reader ends it at its own quote.
    const List recent{"/p/\xF0\x9F\x98\x80.Tav", "/p/ok.Tav", "/p/line\nbreak.Tav", "/p/a,\"b.Tav",
                      "/p/raw\xEF\x9C\x8D.Tav" /* the raw byte CR */, "/p/caf\xC3\xA9-\xE6\xA2\x81.Tav"};
    SettingsData s{"/d/caf\xC3\xA9", "\"quoted\".Tav", recent};
    FileResult r = WriteSettingsFile(dir.File("ZOLKTav.INI"), s);
    EXPECT_FALSE(r);
    EXPECT_NE(r.message.find("/p/line\nbreak.Tav"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("\"\"quoted\".Tav\""), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find("/p/ok.Tav"), std::string::npos) << r.message;
    EXPECT_EQ(r.message.find("caf"), std::string::npos) << r.message;
    SettingsData back;
    ASSERT_TRUE(ReadSettingsFile(dir.File("ZOLKTav.INI"), back));
    EXPECT_EQ(back.DataFolder, "/d/caf\xC3\xA9");
    EXPECT_EQ(back.CurrentFile, "");
    EXPECT_EQ(back.RecentFiles, (List{recent[0], recent[1], recent[3], recent[4], recent[5]}));
}

// The CP932 part is what an older program reads: the sections in their order
// with the paths CP932 holds, the companion after them.
TEST(SettingsFile, Utf8CompanionFollowsTheCp932PartUntouched) {
    TempFolder dir;
    SettingsData s{"/d", "/p/a.Tav", {"/p/caf\xC3\xA9.Tav", "/p/\xE6\xA2\x81.Tav"}};
    ASSERT_TRUE(WriteSettingsFile(dir.File("ZOLKTav.INI"), s));
    const std::string cp932 = "[DataDir]\r\n/d\r\n[DataName]\r\n/p/a.Tav\r\n[DataHistory]\r\n1\r\n/p/\x97\xC0.Tav\r\n";
    EXPECT_EQ(ReadBytes(dir.File("ZOLKTav.INI")),
              cp932 + "[DataHistoryUTF8]\r\n2\r\n/p/caf\xC3\xA9.Tav\r\n/p/\xE6\xA2\x81.Tav\r\n");
    // A file an older program wrote has no companion: its list is taken.
    WriteBytes(dir.File("old.INI"), cp932);
    SettingsData back;
    ASSERT_TRUE(ReadSettingsFile(dir.File("old.INI"), back));
    EXPECT_EQ(back.RecentFiles, List{"/p/\xE6\xA2\x81.Tav"});
    // Nothing the CP932 part holds makes a companion.
    s.RecentFiles = {"/p/\xE6\xA2\x81.Tav"};
    ASSERT_TRUE(WriteSettingsFile(dir.File("ZOLKTav.INI"), s));
    EXPECT_EQ(ReadBytes(dir.File("ZOLKTav.INI")), cp932);
}

TEST(SettingsFile, MissingFileGivesEmptySettingsWithoutCreatingIt) {
    TempFolder dir;
    SettingsData s{"old", "old", {"old"}};
    EXPECT_TRUE(ReadSettingsFile(dir.File("ZOLKTav.INI"), s));
    EXPECT_TRUE(s.DataFolder.empty());
    EXPECT_TRUE(s.RecentFiles.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.File("ZOLKTav.INI")));

    s = {"old", "old", {"old"}};
    EXPECT_FALSE(ReadSettingsFile(dir.Path(), s)) << "a folder is no settings file";
    EXPECT_TRUE(s.RecentFiles.empty());
}

TEST(SettingsFile, SplitFollowsTheFieldRules) {
    EXPECT_EQ(SplitSettingsFields("a, b ,c\r\n\r\n\"d,e\"x,f"), (List{"a", "b", "c", "", "d,e", "f"}));
    EXPECT_EQ(SplitSettingsFields("a,\r\nb"), (List{"a", "", "b"}));
    EXPECT_EQ(SplitSettingsFields("   "), List{});
    EXPECT_EQ(SplitSettingsFields("\x82\xA0,\x81,\"\x81\",x"), (List{"あ", Cp932ToUtf8("\x81"), Cp932ToUtf8("\x81"), "x"}));
}

}  // namespace
}  // namespace zolk
