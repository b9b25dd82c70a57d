/*
 * Checks that a project file is recognised by its header alone, and that the message for any other
 * file shows just its name without the folder. One valid file is written, and the variants are cut
 * or patched from its bytes.
 */
#include "storage/project_io.h"

#include <gtest/gtest.h>

#include "storage/project_file.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::ReadBytes;
using testing::SampleProject;
using testing::TempFolder;
using testing::WriteBytes;

TEST(ProjectIo, HeaderTestAndItsMessage) {
    TempFolder dir;
    Project p = SampleProject();
    ASSERT_TRUE(WriteProjectFile(dir.File("ok.Tav"), p));
    std::string bytes = ReadBytes(dir.File("ok.Tav"));
    WriteBytes(dir.File("head-only.Tav"), bytes.substr(0, 21));
    std::string other = bytes;
    // Byte 13 lies within the 21 bytes that are enough for head-only.Tav, so changing it alone
    // must reject the file.
    other[13] = 'z';
    WriteBytes(dir.File("other.Tav"), other);
    WriteBytes(dir.File("empty.Tav"), "");

    EXPECT_TRUE(HasProjectProductText(dir.File("ok.Tav")));
    EXPECT_TRUE(HasProjectProductText(dir.File("head-only.Tav"))) << "only the header is tested";
    EXPECT_FALSE(HasProjectProductText(dir.File("other.Tav")));
    EXPECT_FALSE(HasProjectProductText(dir.File("empty.Tav")));
    EXPECT_FALSE(HasProjectProductText(dir.File("missing.Tav")));

    EXPECT_EQ(NotProjectFileMessage("/home/u/データ/梁.txt"),
              "このファイルは、[ ZOLK-Tav /鉄骨梁断面算定 ] のデータではありません。\r\rファイル名: 梁.txt");
    // A backslash counts as a separator too.
    EXPECT_EQ(NotProjectFileMessage("C:\\data\\a.Tav"),
              "このファイルは、[ ZOLK-Tav /鉄骨梁断面算定 ] のデータではありません。\r\rファイル名: a.Tav");
}

}  // namespace
}  // namespace zolk
