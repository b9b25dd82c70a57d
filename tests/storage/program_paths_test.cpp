#include "storage/program_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ProgramPaths, ProgramFolderIsTheFolderOfTheExecutable) {
    std::string folder = ProgramFolder();
    EXPECT_EQ(folder, std::filesystem::canonical("/proc/self/exe").parent_path().string());
    EXPECT_NE(folder.back(), '/');
}

TEST(ProgramPaths, ConfigFolderFollowsXdgThenHome) {
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "/x/conf");
        EXPECT_EQ(UserConfigFolder(), "/x/conf/zolktav");
    }
    ScopedEnv home("HOME", "/home/someone");
    for (const char* ignored : {static_cast<const char*>(nullptr), "", "relative/conf"}) {
        ScopedEnv xdg("XDG_CONFIG_HOME", ignored);
        EXPECT_EQ(UserConfigFolder(), "/home/someone/.config/zolktav");
    }
}

TEST(ProgramPaths, ConfigFolderCopyIsReadAndWrittenWhenItExists) {
    TempFolder dir;
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.Path().c_str());
    std::string program = ProgramFolder();
    const std::string name = "ZolkTav-paths-test.Def";
    if (access(program.c_str(), W_OK) != 0) GTEST_SKIP() << "the test program's folder is not writable";

    EXPECT_EQ(ProgramFileForReading(name), program + "/" + name);
    EXPECT_EQ(ProgramFileForWriting(name), program + "/" + name);
    EXPECT_FALSE(std::filesystem::exists(dir.File("zolktav"))) << "nothing created while not needed";

    std::filesystem::create_directories(dir.File("zolktav"));
    WriteBytes(dir.File("zolktav/" + name), "x");
    EXPECT_EQ(ProgramFileForReading(name), dir.File("zolktav/" + name));
    EXPECT_EQ(ProgramFileForWriting(name), dir.File("zolktav/" + name));
}

}  // namespace
}  // namespace zolk
