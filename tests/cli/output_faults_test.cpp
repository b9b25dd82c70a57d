// What every command does when its output cannot take what it writes, or when
// the output it is told to write is one of its inputs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "storage/project_file.h"
#include "storage/sample_project.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(OutputFaults, AFullStandardOutputIsAnError) {
    TempFolder dir;
    const std::string project = dir.File("p.Tav");
    Project sample = testing::SampleProject();
    ASSERT_TRUE(WriteProjectFile(project, sample));
    const std::vector<std::vector<std::string>> commands = {
        {"check", project},  {"check", project, "--json"}, {"dump", project},
        {"section", "H-400x200x8x13x13"}, {"--help"}, {"--version"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0] + (args.size() > 2 ? " " + args[2] : ""));
        clitest::Run r = clitest::RunCli(args, "", "/dev/full");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("cannot write the output"), std::string::npos) << r.err;
    }
}

TEST(OutputFaults, AnOutputThatIsAnInputIsRefusedAndKeepsTheInput) {
    TempFolder dir;
    const std::string project = dir.File("p.Tav"), json = dir.File("p.json");
    Project sample = testing::SampleProject();
    ASSERT_TRUE(WriteProjectFile(project, sample));
    clitest::Run dump = clitest::RunCli({"dump", project});
    ASSERT_EQ(dump.exitCode, 0);
    WriteBytes(json, dump.out);
    std::filesystem::create_symlink("p.Tav", dir.File("link.Tav"));
    std::filesystem::create_hard_link(json, dir.File("hard.json"));
    const std::string defaults = dir.File("d.Def");
    WriteBytes(defaults, "");
    const std::string projectBytes = ReadBytes(project), jsonBytes = ReadBytes(json);

    struct Case {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"report", project, "-o", project}, project},
        {{"report", project, "-o", dir.File("link.Tav")}, project},
        {{"report", project, "-o", dir.Path() + "/./p.Tav"}, project},
        {{"report", project, "-o", defaults, "--defaults", defaults}, defaults},
        {{"load", json, "-o", json}, json},
        {{"load", json, "-o", dir.File("hard.json")}, json},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " -o " + c.args[3]);
        clitest::Run r = clitest::RunCli(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("the output is the input file " + c.input), std::string::npos) << r.err;
        EXPECT_EQ(ReadBytes(project), projectBytes);
        EXPECT_EQ(ReadBytes(json), jsonBytes);
        EXPECT_EQ(ReadBytes(defaults), "");
    }
}

}  // namespace
}  // namespace zolk
