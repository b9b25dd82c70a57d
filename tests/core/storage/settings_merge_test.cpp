#include "storage/settings_merge.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "storage/defaults_file.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::TempFolder;
using Files = std::vector<std::string>;

// Two running copies A and B that started from the same settings file, each
// saving its own projects: neither drops the other's, newest first.
TEST(SettingsMerge, TwoCopiesKeepEachOthersRecentFiles) {
    TempFolder dir;
    const std::string ini = dir.File("ZOLKTav.INI");
    SettingsData start;
    start.RecentFiles = {"/p/common.Tav"};
    ASSERT_TRUE(WriteSettingsFile(ini, start));
    Files a = start.RecentFiles, b = start.RecentFiles;

    auto save = [&](Files& mine, const std::string& file) {
        UpdateRecentFiles(mine, file);  // what the copy's own menu does
        SettingsData data;
        data.DataFolder = "/p";
        data.CurrentFile = file;
        data.RecentFiles = mine;
        EXPECT_TRUE(MergeAndWriteSettingsFile(ini, data));
        mine = data.RecentFiles;
        SettingsData back;
        EXPECT_TRUE(ReadSettingsFile(ini, back));
        EXPECT_EQ(back.RecentFiles, mine);
        EXPECT_EQ(back.CurrentFile, file);
        return back.RecentFiles;
    };
    EXPECT_EQ(save(a, "/p/a1.Tav"), (Files{"/p/a1.Tav", "/p/common.Tav"}));
    EXPECT_EQ(save(b, "/p/b1.Tav"), (Files{"/p/b1.Tav", "/p/a1.Tav", "/p/common.Tav"}));
    EXPECT_EQ(save(a, "/p/a2.Tav"), (Files{"/p/a2.Tav", "/p/b1.Tav", "/p/a1.Tav", "/p/common.Tav"}));
    EXPECT_EQ(save(b, "/p/common.Tav"), (Files{"/p/common.Tav", "/p/a2.Tav", "/p/b1.Tav", "/p/a1.Tav"}));
}

// Window A chooses check options (the 計算条件 dialog stores them); window B,
// which started before, saves a project: A's options stay in the file. A file
// not there yet takes the writer's own.
TEST(SettingsMerge, ARecentFilesWriteKeepsTheFilesCheckOptions) {
    TempFolder dir;
    const std::string ini = dir.File("ZOLKTav.INI");
    SettingsData b;
    b.CurrentFile = "/p/first.Tav";
    b.CheckOptions.SiCodeF = true;
    ASSERT_TRUE(MergeAndWriteSettingsFile(ini, b));
    SettingsData back;
    ASSERT_TRUE(ReadSettingsFile(ini, back));
    EXPECT_TRUE(back.CheckOptions.SiCodeF) << "the first write";

    SettingsData a = back;
    a.CheckOptions = {};
    a.CheckOptions.FbRule = 1;
    a.CheckOptions.ThickPlateF = true;
    a.LiveResults = false;
    ASSERT_TRUE(WriteSettingsFile(ini, a));  // as the dialog's and the menu's stores write them

    b.CurrentFile = "/p/b.Tav";
    ASSERT_TRUE(MergeAndWriteSettingsFile(ini, b));
    EXPECT_EQ(b.CheckOptions, a.CheckOptions);
    ASSERT_TRUE(ReadSettingsFile(ini, back));
    EXPECT_EQ(back.CheckOptions, a.CheckOptions);
    EXPECT_FALSE(back.LiveResults) << "the results strip stays off";
    EXPECT_EQ(back.RecentFiles, (Files{"/p/b.Tav", "/p/first.Tav"}));
}

TEST(SettingsMerge, MergeRecentFilesRules) {
    struct Case {
        const char* what;
        Files disk, mine;
        std::string newest;
        Files merged;
    } const cases[] = {
        {"one copy: as the menu does", {"/b", "/c"}, {"/a", "/b", "/c"}, "/a", {"/a", "/b", "/c"}},
        {"the newest moves up", {"/b", "/a"}, {"/a", "/b"}, "/a", {"/a", "/b"}},
        {"no file on disk", {}, {"/a", "/x"}, "/a", {"/a", "/x"}},
        {"a new project is no entry", {"/b"}, {"/a"}, NewProjectName, {"/b", "/a"}},
        {"blanks around a name", {" /b "}, {"/b"}, "/b", {"/b"}},
        {"at most ten",
         {"/d1", "/d2", "/d3", "/d4", "/d5", "/d6", "/d7", "/d8", "/d9", "/d10"},
         {"/m1", "/m2"},
         "/m1",
         {"/m1", "/d1", "/d2", "/d3", "/d4", "/d5", "/d6", "/d7", "/d8", "/d9"}},
    };
    for (const Case& c : cases) EXPECT_EQ(MergeRecentFiles(c.disk, c.mine, c.newest), c.merged) << c.what;
}

// A copy writes only the defaults it changed: another copy's change to other
// fields, confirmed meanwhile, stays; a field both changed takes the later.
TEST(SettingsMerge, DefaultsKeepTheFieldsAnotherCopyChanged) {
    TempFolder dir;
    const std::string def = dir.File("ZolkTav.Def");
    const DefaultsRecord base = BuiltInDefaults();
    ASSERT_TRUE(WriteDefaultsFile(def, base));

    DefaultsRecord a = base, b = base;
    a.IxPercentDefault = 80;
    a.ReportHeadingDefault = "構造計算書";
    ASSERT_TRUE(MergeAndWriteDefaultsFile(def, base, a));
    b.ZxPercentDefault = 90;
    b.ReportHeadingDefault = "梁の計算";
    ASSERT_TRUE(MergeAndWriteDefaultsFile(def, base, b));
    EXPECT_EQ(b.IxPercentDefault, 80) << "the copy takes the other's change";

    DefaultsRecord onDisk;
    ASSERT_TRUE(ReadDefaultsFile(def, onDisk));
    DefaultsRecord expected = base;
    expected.IxPercentDefault = 80;
    expected.ZxPercentDefault = 90;
    expected.ReportHeadingDefault = "梁の計算";
    EXPECT_EQ(onDisk, expected);

    // A quits with nothing changed since its write: the file stays.
    DefaultsRecord aBase = a;
    ASSERT_TRUE(MergeAndWriteDefaultsFile(def, aBase, a));
    ASSERT_TRUE(ReadDefaultsFile(def, onDisk));
    EXPECT_EQ(onDisk, expected);
    EXPECT_EQ(a, expected);

    // A file that is no defaults record is replaced by this copy's values whole.
    testing::WriteBytes(def, "rubbish");
    DefaultsRecord c = base;
    c.CantRatioLong = 400;
    ASSERT_TRUE(MergeAndWriteDefaultsFile(def, base, c));
    ASSERT_TRUE(ReadDefaultsFile(def, onDisk));
    EXPECT_EQ(onDisk, c);
}

// While one copy holds the lock, another cannot take it.
TEST(SettingsMerge, TheLockKeepsOtherWritersOut) {
    TempFolder dir;
    const int other = ::open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(other, 0);
    {
        ProgramFileLock lock(dir.File("ZOLKTav.INI"));
        ASSERT_TRUE(lock.locked());
        EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
        EXPECT_EQ(errno, EWOULDBLOCK);
    }
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0) << "released with the object";
    ::close(other);
    EXPECT_EQ(dir.EntryCount(), 0u) << "no lock file";
}

}  // namespace
}  // namespace zolk
