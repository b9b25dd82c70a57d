// The defaults file a command reads, given or the program's own: whatever is
// wrong with it, one story: exit 2 and a message naming the file and the fault.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

TEST(DefaultsOption, AFileThatIsNoDefaultsRecordIsAnError) {
    TempFolder dir;
    const std::string project = dir.File("p.Tav");
    Project sample = testing::SampleProject();
    ASSERT_TRUE(WriteProjectFile(project, sample));
    std::filesystem::create_directory(dir.File("folder.Def"));
    WriteBytes(dir.File("empty.Def"), "");
    std::string noise;
    for (int i = 0; i < 84; ++i) noise.push_back(static_cast<char>((i * 73 + 41) & 0xFF));
    WriteBytes(dir.File("noise.Def"), noise);

    const std::pair<std::string, std::string> cases[] = {
        {dir.File("none.Def"), ": defaults file not found"},
        {dir.File("folder.Def"), ": is not a file"},
        {dir.File("empty.Def"), ": not a defaults file (it is empty)"},
        {dir.File("noise.Def"), ": not a defaults file ("},
        {project, ": not a defaults file ("},
    };
    for (const auto& [file, says] : cases) {
        SCOPED_TRACE(file);
        for (const char* command : {"check", "report"}) {
            std::vector<std::string> args = {command, project, "--defaults", file};
            if (std::string(command) == "report") args.insert(args.end(), {"-o", dir.File("out.pdf")});
            const auto run = clitest::RunCli(args);
            EXPECT_EQ(run.exitCode, 2) << command;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(run.err.rfind("zolktav-cli: " + file + says, 0), 0u) << command << ": " << run.err;
            EXPECT_EQ(run.err.find("built-in"), std::string::npos) << run.err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.pdf")));

    // The program's own file is held to the same rule.
    std::filesystem::create_directories(dir.File("config/zolktav"));
    WriteBytes(dir.File("config/zolktav/ZolkTav.Def"), noise);
    const auto own = clitest::RunCli({"check", project}, "env XDG_CONFIG_HOME=" + clitest::Quoted(dir.File("config")));
    EXPECT_EQ(own.exitCode, 2);
    EXPECT_NE(own.err.find(dir.File("config/zolktav/ZolkTav.Def") + ": not a defaults file ("), std::string::npos)
        << own.err;
}

}  // namespace
}  // namespace zolk
