#include "storage/file_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// A save does not replace a file the user may not write, though the folder would
// let it: the file keeps its bytes and its owner, and nothing is left beside it.
TEST(FileIo, SaveRefusesAFileTheUserMayNotWrite) {
    TempFolder dir;
    // As root: a file of root's that the ordinary user may read but not write.
    const bool othersFile = geteuid() == 0;
    if (othersFile) {
        WriteBytes(dir.File("others.Tav"), "old");
        chmod(dir.File("others.Tav").c_str(), 0644);
    }
    testing::AsOrdinaryUser(dir.Path(), [&] {
        WriteBytes(dir.File("own-read-only.Tav"), "old");
        chmod(dir.File("own-read-only.Tav").c_str(), 0444);
        for (const char* name : {"own-read-only.Tav", "others.Tav"}) {
            if (!std::filesystem::exists(dir.File(name))) continue;
            SCOPED_TRACE(name);
            const FileResult r = WriteFileAtomically(dir.File(name), "new bytes");
            EXPECT_FALSE(r);
            EXPECT_EQ(r.fault, FileFault::NotWritable);
            EXPECT_EQ(FileResultText(r), dir.File(name) + " を保存できません。\r書き込みの許可がありません"
                                                          "（読み取り専用のファイルか、ほかのユーザーのファイルです）。");
            EXPECT_NE(r.message.find("no permission to write"), std::string::npos) << r.message;
            EXPECT_EQ(ReadBytes(dir.File(name)), "old");
        }
        EXPECT_EQ(dir.EntryCount(), othersFile ? 2u : 1u) << "no temporary file is left";
        chmod(dir.File("own-read-only.Tav").c_str(), 0644);
    });
    if (othersFile) {
        struct stat st;
        ASSERT_EQ(stat(dir.File("others.Tav").c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, 0u) << "the owner stays";
    }
    // Root may write any file, but a file made read-only is still not replaced.
    chmod(dir.File("own-read-only.Tav").c_str(), 0444);
    EXPECT_EQ(WriteFileAtomically(dir.File("own-read-only.Tav"), "new").fault, FileFault::NotWritable);
    chmod(dir.File("own-read-only.Tav").c_str(), 0644);
    EXPECT_TRUE(WriteFileAtomically(dir.File("own-read-only.Tav"), "new"));
    EXPECT_EQ(ReadBytes(dir.File("own-read-only.Tav")), "new");
}

// Copies that a killed save of the same file left are removed by the next save;
// a copy that a running save holds, and every other file, stay.
TEST(FileIo, SaveRemovesTheCopiesAKilledSaveLeft) {
    TempFolder dir;
    WriteBytes(dir.File("p.Tav"), "old");
    const std::set<std::string> stale = {".p.Tav.Ab12cd", ".p.Tav.ZZZZZZ"};
    const std::set<std::string> others = {".q.Tav.Ab12cd", ".p.Tav.Ab12c", ".p.Tav.Ab12cde", ".p.Tav.Ab-2cd",
                                          "p.Tav.Ab12cd", ".p.Tav.held00"};
    for (const auto& name : stale) WriteBytes(dir.File(name), std::string(1000, 'x'));
    for (const auto& name : others) WriteBytes(dir.File(name), "keep");
    const int held = ::open(dir.File(".p.Tav.held00").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);  // as a save in progress in another process does

    ASSERT_TRUE(WriteFileAtomically(dir.File("p.Tav"), "new"));
    ::close(held);
    std::set<std::string> expected = others;
    expected.insert("p.Tav");
    EXPECT_EQ(Entries(dir.Path()), expected);
    for (const auto& name : others) EXPECT_EQ(ReadBytes(dir.File(name)), "keep") << name;
    EXPECT_EQ(ReadBytes(dir.File("p.Tav")), "new");

    // A name at the file-name limit has its copies under one shared name.
    const std::string longName(255, 'a');
    WriteBytes(dir.File(".zolk-save.Q1w2E3"), "stale");
    ASSERT_TRUE(WriteFileAtomically(dir.File(longName), "long"));
    EXPECT_FALSE(std::filesystem::exists(dir.File(".zolk-save.Q1w2E3")));
    EXPECT_EQ(ReadBytes(dir.File(longName)), "long");
}

TEST(FileIo, SameFileComparesDeviceAndInode) {
    TempFolder dir;
    WriteBytes(dir.File("a"), "a");
    WriteBytes(dir.File("b"), "a");
    std::filesystem::create_hard_link(dir.File("a"), dir.File("hard"));
    std::filesystem::create_symlink("a", dir.File("soft"));
    std::filesystem::create_directory(dir.File("sub"));
    struct Case {
        std::string x, y;
        bool same;
    } const cases[] = {
        {dir.File("a"), dir.File("a"), true},
        {dir.File("a"), dir.File("sub/../a"), true},
        {dir.File("a"), dir.File("hard"), true},
        {dir.File("soft"), dir.File("a"), true},
        {dir.File("a"), dir.File("b"), false},
        {dir.File("a"), dir.File("missing"), false},
        {dir.File("missing"), dir.File("missing"), false},
        {"", dir.File("a"), false},
    };
    for (const Case& c : cases) EXPECT_EQ(SameFile(c.x, c.y), c.same) << c.x << " / " << c.y;
}

}  // namespace
}  // namespace zolk
