#include "common/program_paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <vector>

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

void MakeFile(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteBytes(path, "x");
}

TEST(ProgramPaths, ExecutableFolderIsTheFolderOfTheExecutable) {
    std::string folder = ExecutableFolder();
    EXPECT_EQ(folder, std::filesystem::canonical("/proc/self/exe").parent_path().string());
    EXPECT_NE(folder.back(), '/');
    // The build's program folder holds the tables and is known as the build tree.
    EXPECT_EQ(ProgramFolderFor(ZOLK_BIN_DIR), ZOLK_BIN_DIR);
    EXPECT_TRUE(IsBuildTreeFolder(ZOLK_BIN_DIR));
    EXPECT_FALSE(IsPortableFolder(ZOLK_BIN_DIR));
}

// The program folder of an executable: its own folder when it holds the
// tables, else share/zolktav of its prefix, else (nothing found) its own.
TEST(ProgramPaths, ProgramFolderIsBesideTheExecutableOrInTheDataFolderOfItsPrefix) {
    TempFolder dir;
    const std::string bin = dir.File("usr/bin");
    std::filesystem::create_directories(bin);
    EXPECT_EQ(ProgramFolderFor(bin), bin) << "nothing found";
    MakeFile(dir.File("usr/share/zolktav/") + ProgramFolderProbe);
    EXPECT_EQ(ProgramFolderFor(bin), dir.File("usr/share/zolktav"));
    EXPECT_EQ(ProgramFolderFor(bin + "/"), dir.File("usr/share/zolktav"));
    MakeFile(bin + "/" + ProgramFolderProbe);
    EXPECT_EQ(ProgramFolderFor(bin), bin) << "a portable copy's own tables come first";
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

TEST(ProgramPaths, SystemFoldersFollowXdgConfigDirsElseEtcXdg) {
    struct Case {
        const char* dirs;
        std::vector<std::string> folders;
    };
    for (const Case& c : std::vector<Case>{
             {nullptr, {"/etc/xdg/zolktav"}},
             {"", {"/etc/xdg/zolktav"}},
             {"/a:/b/", {"/a/zolktav", "/b/zolktav"}},
             {"relative::/c", {"/c/zolktav"}},
         }) {
        ScopedEnv xdg("XDG_CONFIG_DIRS", c.dirs);
        EXPECT_EQ(SystemConfigFolders(), c.folders) << (c.dirs ? c.dirs : "(unset)");
    }
}

// An installed program (no marker beside it) keeps settings per user, even
// when its folder is writable, as a root run's is: a second user must not
// read the first one's recent files.
TEST(ProgramPaths, InstalledProgramKeepsSettingsPerUser) {
    TempFolder dir;
    const std::string bin = dir.File("usr/bin");
    std::filesystem::create_directories(bin);
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    ScopedEnv sys("XDG_CONFIG_DIRS", dir.File("etc/xdg").c_str());
    const std::string name = SettingsFileName;
    ASSERT_FALSE(IsPortableFolder(bin));

    std::string writtenByA;
    {
        ScopedEnv home("HOME", dir.File("home/a").c_str());
        writtenByA = ProgramFileForWritingFor(bin, name);
        EXPECT_EQ(writtenByA, dir.File("home/a/.config/zolktav/") + name);
        EXPECT_TRUE(std::filesystem::is_directory(dir.File("home/a/.config/zolktav"))) << "created for the write";
        WriteBytes(writtenByA, "recent files of a");
        EXPECT_EQ(ProgramFileForReadingFor(bin, name), writtenByA);
    }
    {
        ScopedEnv home("HOME", dir.File("home/b").c_str());
        EXPECT_EQ(ProgramFileForReadingFor(bin, name), dir.File("home/b/.config/zolktav/") + name);
        EXPECT_EQ(ProgramFileForWritingFor(bin, name), dir.File("home/b/.config/zolktav/") + name);
        // The system's defaults are read by a user without his own, never written.
        MakeFile(dir.File("etc/xdg/zolktav/") + name);
        EXPECT_EQ(ProgramFileForReadingFor(bin, name), dir.File("etc/xdg/zolktav/") + name);
        EXPECT_EQ(ProgramFileForWritingFor(bin, name), dir.File("home/b/.config/zolktav/") + name);
    }
    {
        ScopedEnv home("HOME", dir.File("home/a").c_str());
        EXPECT_EQ(ProgramFileForReadingFor(bin, name), writtenByA) << "a user's own file comes first";
    }
    EXPECT_FALSE(std::filesystem::exists(bin + "/" + name));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(bin), {}), 0) << "nothing beside the program";
}

// The settings are the user's own: the folders made for them are his alone;
// a folder that was there keeps its mode.
TEST(ProgramPaths, SettingsFoldersAreMadeForTheUserAlone) {
    TempFolder dir;
    const std::string bin = dir.File("usr/bin");
    std::filesystem::create_directories(bin);
    ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
    std::filesystem::create_directories(dir.File("home/a"));
    std::filesystem::create_directories(dir.File("home/b/.config"));
    std::filesystem::permissions(dir.File("home/b/.config"), std::filesystem::perms(0755));
    auto mode = [](const std::string& path) {
        return static_cast<unsigned>(std::filesystem::status(path).permissions()) & 0777u;
    };
    {
        ScopedEnv home("HOME", dir.File("home/a").c_str());
        ProgramFileForWritingFor(bin, SettingsFileName);
        EXPECT_EQ(mode(dir.File("home/a/.config")), 0700u);
        EXPECT_EQ(mode(dir.File("home/a/.config/zolktav")), 0700u);
    }
    {
        ScopedEnv home("HOME", dir.File("home/b").c_str());
        ProgramFileForWritingFor(bin, SettingsFileName);
        EXPECT_EQ(mode(dir.File("home/b/.config")), 0755u);
        EXPECT_EQ(mode(dir.File("home/b/.config/zolktav")), 0700u);
    }
}

// A portable run must not write into the folders of the package manager: under
// /usr, or listed by a package, of this system or of a root dpkg manages.
TEST(ProgramPaths, PortableRefusesTheFoldersOfPackages) {
    EXPECT_NE(PortableFolderRefusal("/usr/bin"), "");
    EXPECT_NE(PortableFolderRefusal("/usr/local/../bin"), "") << "the folder as it really is";
    TempFolder dir;
    std::filesystem::create_directories(dir.File("root/var/lib/dpkg/info"));
    WriteBytes(dir.File("root/var/lib/dpkg/info/zolktav:amd64.list"), "/.\n/opt\n/opt/zolktav\n/opt/zolktav/bin\n");
    WriteBytes(dir.File("root/var/lib/dpkg/info/other.list"), "/srv\n");
    for (const char* folder : {"root/usr/bin", "root/usr/local/bin", "root/opt/zolktav/bin", "root/srv"}) {
        std::filesystem::create_directories(dir.File(folder));
        EXPECT_NE(PortableFolderRefusal(dir.File(folder)), "") << folder;
    }
    EXPECT_NE(PortableFolderRefusal(dir.File("root/opt/zolktav/bin")).find("package zolktav"), std::string::npos);
    for (const char* folder : {"root/home/u/zolktav", "stick/zolktav"}) {
        std::filesystem::create_directories(dir.File(folder));
        EXPECT_EQ(PortableFolderRefusal(dir.File(folder)), "") << folder;
    }
}

// A portable copy (marker file or --portable) keeps them beside the program
// and reads no system defaults.
TEST(ProgramPaths, PortableCopyKeepsSettingsBesideTheProgram) {
    TempFolder dir;
    const std::string bin = dir.File("stick");
    std::filesystem::create_directories(bin);
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.File("conf").c_str());
    ScopedEnv sys("XDG_CONFIG_DIRS", dir.File("etc").c_str());
    MakeFile(dir.File("etc/zolktav/") + DefaultsFileName);
    const std::string name = DefaultsFileName;

    for (const bool byOption : {true, false}) {
        if (byOption)
            SetPortable(true);
        else
            MakeFile(bin + "/" + PortableMarkerName);
        EXPECT_TRUE(IsPortableFolder(bin));
        EXPECT_EQ(ProgramFileForReadingFor(bin, name), bin + "/" + name) << byOption;
        EXPECT_EQ(ProgramFileForWritingFor(bin, name), bin + "/" + name) << byOption;
        SetPortable(false);
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("conf/zolktav")));
}

// The build tree keeps them beside its programs, unless the user already has
// his own file, which is then read and written.
TEST(ProgramPaths, BuildTreeKeepsSettingsBesideItsProgramsUnlessTheUserHasHisOwn) {
    TempFolder dir;
    const std::string bin = dir.File("build/bin");
    std::filesystem::create_directories(bin);
    MakeFile(dir.File("build/CMakeCache.txt"));
    ScopedEnv xdg("XDG_CONFIG_HOME", dir.File("conf").c_str());
    ScopedEnv sys("XDG_CONFIG_DIRS", dir.File("etc").c_str());
    MakeFile(dir.File("etc/zolktav/") + SettingsFileName);
    const std::string name = SettingsFileName;
    ASSERT_TRUE(IsBuildTreeFolder(bin));
    ASSERT_FALSE(IsPortableFolder(bin));

    EXPECT_EQ(ProgramFileForReadingFor(bin, name), bin + "/" + name);
    EXPECT_EQ(ProgramFileForWritingFor(bin, name), bin + "/" + name);
    MakeFile(dir.File("conf/zolktav/") + name);
    EXPECT_EQ(ProgramFileForReadingFor(bin, name), dir.File("conf/zolktav/") + name);
    EXPECT_EQ(ProgramFileForWritingFor(bin, name), dir.File("conf/zolktav/") + name);
}

}  // namespace
}  // namespace zolk
