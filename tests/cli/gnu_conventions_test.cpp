// The command line of zolktav-cli follows GNU conventions: --option=value as
// well as --option value, options anywhere, "--" ends them, "-" as an output
// file is standard output, and COMMAND --help.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_runner.h"
#include "storage/test_files.h"

namespace zolk {
namespace {

using clitest::RunCli;
using testing::ReadBytes;
using testing::TempFolder;

const std::string Example = ZOLK_SOURCE_DIR "/examples/office-floor.Tav";

// Every spelling of the same request gives the same output as the plain one.
TEST(GnuConventions, SpellingsOfOptionsGiveTheSameResult) {
    TempFolder dir;
    std::filesystem::copy_file(Example, dir.File("-odd-name.Tav"));
    const std::string plain = RunCli({"check", Example, "--json"}).out;
    ASSERT_NE(plain.find("\"beams\""), std::string::npos);
    struct Case {
        std::vector<std::string> args;
        const char* what;
    };
    for (const Case& c : std::vector<Case>{
             {{"check", "--json", Example}, "option before the argument"},
             {{"check", Example, "--js"}, "an unambiguous abbreviation"},
             {{"check", "--json", "--", Example}, "-- before the argument"},
         }) {
        const auto run = RunCli(c.args);
        EXPECT_LT(run.exitCode, 2) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, plain) << c.what;
    }
    // A file whose name starts with a dash is an argument after "--" only.
    const auto odd = RunCli({"check", "--json", "--", dir.File("-odd-name.Tav")});
    EXPECT_LT(odd.exitCode, 2) << odd.err;
    const auto inside = RunCli({"check", "--json", "--", "-odd-name.Tav"}, "cd " + clitest::Quoted(dir.Path()) + " &&");
    EXPECT_LT(inside.exitCode, 2) << inside.err;
    const auto refused = RunCli({"check", "-odd-name.Tav"}, "cd " + clitest::Quoted(dir.Path()) + " &&");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("unknown option"), std::string::npos) << refused.err;

    // The defaults file by either spelling: both read the same (missing) file.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check", Example, "--defaults", dir.File("none.Def")},
          std::vector<std::string>{"check", Example, "--defaults=" + dir.File("none.Def")},
          std::vector<std::string>{"check", "--defaults=" + dir.File("none.Def"), Example}}) {
        const auto run = RunCli(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "zolktav-cli: " + dir.File("none.Def") + ": defaults file not found\n") << run.err;
    }
}

// The output file by -o FILE, -oFILE, --output=FILE, and "-" for standard
// output, byte for byte the file.
TEST(GnuConventions, OutputByEverySpellingAndDashForStandardOutput) {
    TempFolder dir;
    const auto dump = RunCli({"dump", Example});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    testing::WriteBytes(dir.File("p.json"), dump.out);
    const std::string original = ReadBytes(Example);
    const std::string file = dir.File("out.Tav");
    for (const std::vector<std::string>& spelled : {std::vector<std::string>{"-o", file},
                                                    std::vector<std::string>{"-o" + file},
                                                    std::vector<std::string>{"--output=" + file},
                                                    std::vector<std::string>{"--output", file}}) {
        std::filesystem::remove(file);
        std::vector<std::string> args = spelled;
        args.insert(args.begin(), {"load", dir.File("p.json")});
        const auto run = RunCli(args);
        EXPECT_EQ(run.exitCode, 0) << spelled[0] << ": " << run.err;
        EXPECT_TRUE(ReadBytes(file) == original) << spelled[0];
    }
    const auto load = RunCli({"load", dir.File("p.json"), "-o", "-"});
    EXPECT_EQ(load.exitCode, 0) << load.err;
    EXPECT_TRUE(load.out == original) << load.out.size() << " bytes";
    EXPECT_FALSE(std::filesystem::exists(dir.File("-")));

    const auto report = RunCli({"report", Example, "--output=-"});
    EXPECT_EQ(report.exitCode, 0) << report.err;
    EXPECT_EQ(report.out.rfind("%PDF-", 0), 0u);
    EXPECT_NE(report.out.find("%%EOF"), std::string::npos);
    // A reader that is gone is a failed write.
    EXPECT_EQ(RunCli({"report", Example, "-o", "-"}, "", "/dev/full").exitCode, 2);
}

TEST(GnuConventions, BadOptionsAreRefusedByName) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Case& c : std::vector<Case>{
             {{"check", Example, "--bogus"}, "zolktav-cli check: unknown option '--bogus'"},
             {{"check", Example, "--bogus=3"}, "zolktav-cli check: unknown option '--bogus'"},
             {{"check", Example, "-x"}, "zolktav-cli check: unknown option '-x'"},
             {{"check", Example, "--json=yes"}, "zolktav-cli check: option '--json' takes no value"},
             {{"check", Example, "--defaults"}, "zolktav-cli check: option '--defaults' needs a file"},
             {{"dump", Example, "-o", "x"}, "zolktav-cli dump: unknown option '-o'"},
             {{"report", Example}, "zolktav-cli report: missing -o OUTPUT"},
             {{"check", Example, Example}, "zolktav-cli check: expected 1 argument(s)"},
         }) {
        const auto run = RunCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(c.says, 0), 0u) << run.err;
    }
}

TEST(GnuConventions, EveryCommandHasItsHelp) {
    for (const char* command : {"check", "report", "dump", "load", "section", "suggest", "diagram"}) {
        for (const char* option : {"--help", "-h"}) {
            const auto run = RunCli({command, option});
            EXPECT_EQ(run.exitCode, 0) << command;
            EXPECT_EQ(run.out.rfind("Usage:\n  zolktav-cli " + std::string(command) + " ", 0), 0u) << run.out;
            EXPECT_EQ(run.out.find("zolktav-cli dump", 0) == std::string::npos, std::string(command) != "dump")
                << command << ": only its own usage";
        }
    }
    // After "--" it is a file name like any other.
    EXPECT_EQ(RunCli({"dump", "--", "--help"}).exitCode, 2);
}

}  // namespace
}  // namespace zolk
