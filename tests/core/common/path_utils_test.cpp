#include "common/path_utils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace zolk {
namespace {

TEST(PathUtils, FileNameOfPath) {
    const struct {
        const char* path;
        std::optional<std::string> expected;
    } cases[] = {
        {"C:\\data\\beam.Tav", "beam.Tav"},
        {"/home/u/beam.Tav", "beam.Tav"},
        {"C:\\mixed/dir\\x.Tav", "x.Tav"},
        {"beam.Tav", "beam.Tav"},
        {"C:\\data\\", ""},
        {"C:\\データ\\梁１.Tav", "梁１.Tav"},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FileNameOfPath(c.path), c.expected) << c.path;
}

TEST(PathUtils, BaseNameOfPath) {
    const struct {
        const char* path;
        std::optional<std::string> expected;
    } cases[] = {
        {"C:\\data\\beam.Tav", "beam"},
        {"C:\\data\\beam.v2.Tav", "beam.v2"},
        {"beam.Tav", "beam"},
        {"C:\\my.data\\beam", "my"},  // the last dot of the whole path counts
        {"C:\\data\\beam", std::nullopt},
        {"", std::nullopt},
        {".Tav", std::nullopt},
        {"C:\\data\\.Tav", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BaseNameOfPath(c.path), c.expected) << c.path;

    // The caller's text survives a path without a dot.
    std::string name;
    if (auto base = BaseNameOfPath("C:\\data\\beam")) name = *base;
    EXPECT_EQ(name, "");
}

TEST(PathUtils, FileExistsOpensForReadingOnly) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zolk_path_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "梁.Tav";
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    const auto missing = dir / "missing.Tav";
    const auto locked = dir / "locked.Tav";
    {
        std::FILE* f = std::fopen(locked.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    ::chmod(locked.c_str(), 0);

    EXPECT_EQ(FileExists(file.string()), 1);
    EXPECT_EQ(FileExists(missing.string()), 0);
    EXPECT_FALSE(std::filesystem::exists(missing));  // never created
    EXPECT_EQ(FileExists(dir.string()), 0);           // a folder is not a file
    EXPECT_EQ(FileExists(""), 0);
    if (::geteuid() != 0) {
        EXPECT_EQ(FileExists(locked.string()), 0);
    }

    ::chmod(locked.c_str(), 0600);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace zolk
