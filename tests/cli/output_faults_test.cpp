// What every command does when its output cannot take what it writes, or when
// the output it is told to write is one of its inputs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "cli/cli_runner.h"
#include "storage/defaults_file.h"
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

// A reader that went away before the output came (a pipe into head) wanted no
// more: the command ends quietly with the status of a writer SIGPIPE ended, as
// git does, whatever it writes and however it writes it.
TEST(OutputFaults, AClosedPipeEndsQuietlyWith141) {
    TempFolder dir;
    const std::string project = dir.File("p.Tav");
    Project sample = testing::SampleProject();
    ASSERT_TRUE(WriteProjectFile(project, sample));
    const std::string json = dir.File("p.json");
    WriteBytes(json, clitest::RunCli({"dump", project}).out);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ::close(fds[0]);
    for (const std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"dump", project},
             {"check", project, "--json"},
             {"check", project},
             {"--help"},
             {"load", json, "-o", "-"},
             {"load", json, "-o", "/dev/stdout"},
             {"diagram", project, "--beam", "1", "--format", "svg"},
             {"section", "H-400x200x8x13x13"}}) {
        SCOPED_TRACE(args[0] + " " + args.back());
        std::string cmd = clitest::Quoted(std::string(ZOLK_BIN_DIR) + "/zolktav-cli");
        for (const auto& a : args) cmd += " " + clitest::Quoted(a);
        cmd += " 2>" + clitest::Quoted(dir.File("err")) + " >&" + std::to_string(fds[1]);
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 141) << "status " << status;
        EXPECT_EQ(ReadBytes(dir.File("err")), "");
    }
    ::close(fds[1]);
    // As a shell user meets it: the head of a long output, the pipeline's status.
    const std::string line = "set -o pipefail; " + clitest::Quoted(std::string(ZOLK_BIN_DIR) + "/zolktav-cli") +
                             " dump " + clitest::Quoted(project) + " 2>" + clitest::Quoted(dir.File("err")) +
                             " | head -c 10 >/dev/null";
    const int status = std::system(("bash -c " + clitest::Quoted(line)).c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 141) << "status " << status;
    EXPECT_EQ(ReadBytes(dir.File("err")), "");
}

// Without --defaults the report reads the program's own defaults file: that
// one is an input too and is not overwritten by the PDF.
TEST(OutputFaults, TheReportIsNotWrittenOverTheDefaultsFileItReads) {
    TempFolder dir;
    const std::string project = dir.File("p.Tav");
    Project sample = testing::SampleProject();
    ASSERT_TRUE(WriteProjectFile(project, sample));
    std::filesystem::create_directories(dir.File("config/zolktav"));
    const std::string own = dir.File("config/zolktav/ZolkTav.Def");
    ASSERT_TRUE(WriteDefaultsFile(own, BuiltInDefaults()));
    const std::string before = ReadBytes(own);
    const clitest::Run r =
        clitest::RunCli({"report", project, "-o", own}, "env XDG_CONFIG_HOME=" + clitest::Quoted(dir.File("config")));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("the output is the input file " + own), std::string::npos) << r.err;
    EXPECT_EQ(ReadBytes(own), before);
}

// The program's own files of the user's settings folder are never an output,
// there or not yet: the window program would write them again over it.
TEST(OutputFaults, TheProgramsOwnFilesAreNeverAnOutput) {
    TempFolder dir;
    const std::string project = dir.File("p.Tav"), json = dir.File("p.json");
    Project sample = testing::SampleProject();
    ASSERT_TRUE(WriteProjectFile(project, sample));
    const clitest::Run dump = clitest::RunCli({"dump", project});
    ASSERT_EQ(dump.exitCode, 0);
    WriteBytes(json, dump.out);
    std::filesystem::create_directories(dir.File("config/zolktav"));
    const std::string ini = dir.File("config/zolktav/ZOLKTav.INI");
    WriteBytes(ini, "[DataDir]\r\n");
    const std::string env = "env XDG_CONFIG_HOME=" + clitest::Quoted(dir.File("config"));
    for (const std::string& own : {dir.File("config/zolktav/ZolkTav.Def"), ini, dir.File("config/zolktav/ZOLKTav-window.ini"),
                                   dir.File("config/zolktav/../zolktav/ZOLKTav.INI")}) {
        SCOPED_TRACE(own);
        const clitest::Run r = clitest::RunCli({"load", json, "-o", own}, env);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(own + ": the output is the program's own file "), std::string::npos) << r.err;
    }
    EXPECT_EQ(ReadBytes(ini), "[DataDir]\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("config/zolktav/ZolkTav.Def")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("config/zolktav/ZOLKTav-window.ini")));
    EXPECT_EQ(clitest::RunCli({"load", json, "-o", dir.File("config/zolktav/p.Tav")}, env).exitCode, 0)
        << "another file of that folder is written";
}

// An output file the user may not write is refused and kept, though the folder
// would let a new file replace it: a file made read-only, and (run as an
// ordinary user when the tests run as root) a file of another user.
TEST(OutputFaults, AnOutputTheUserMayNotWriteIsRefusedAndKept) {
    TempFolder dir;
    chmod(dir.Path().c_str(), 0777);
    const std::string project = dir.File("p.Tav"), json = dir.File("p.json");
    Project sample = testing::SampleProject();
    ASSERT_TRUE(WriteProjectFile(project, sample));
    clitest::Run dump = clitest::RunCli({"dump", project});
    ASSERT_EQ(dump.exitCode, 0);
    WriteBytes(json, dump.out);
    chmod(project.c_str(), 0644);
    chmod(json.c_str(), 0644);
    WriteBytes(dir.File("read-only.Tav"), "old");
    chmod(dir.File("read-only.Tav").c_str(), 0444);
    WriteBytes(dir.File("read-only.pdf"), "old");
    chmod(dir.File("read-only.pdf").c_str(), 0444);
    WriteBytes(dir.File("others.Tav"), "old");  // the user's own unless the tests run as root
    chmod(dir.File("others.Tav").c_str(), 0644);
    std::string asUser = testing::OrdinaryUserPrefix();
    // A build inside a folder that user cannot enter (such as root's home) cannot be run as them.
    if (!asUser.empty() &&
        std::system((asUser + " test -x " + clitest::Quoted(std::string(ZOLK_BIN_DIR) + "/zolktav-cli")).c_str()) != 0)
        asUser.clear();
    struct Case {
        std::vector<std::string> args;
        std::string prefix;
    };
    std::vector<Case> cases = {
        {{"load", json, "-o", dir.File("read-only.Tav")}, ""},
        {{"report", project, "-o", dir.File("read-only.pdf")}, ""},
        {{"report", project, "-o", dir.File("read-only.pdf")}, asUser},
        {{"load", json, "-o", dir.File("read-only.Tav")}, asUser},
    };
    if (!asUser.empty()) cases.push_back({{"load", json, "-o", dir.File("others.Tav")}, asUser});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix + " " + c.args[0] + " -o " + c.args[3]);
        const clitest::Run r =
            clitest::RunCli(c.args, c.prefix + " env XDG_CONFIG_HOME=" + clitest::Quoted(dir.File("none")));
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.args[3] + ": cannot save: no permission to write the file"), std::string::npos)
            << r.err;
        EXPECT_EQ(ReadBytes(c.args[3]), "old");
    }
    EXPECT_EQ(dir.EntryCount(), 5u) << "nothing is left beside the files";
}

}  // namespace
}  // namespace zolk
