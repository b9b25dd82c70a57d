#include <gtest/gtest.h>

#include <string>

#include "cli/cli_runner.h"
#include "model/version.h"

namespace zolk {
namespace {

TEST(VersionCommand, PrintsTheBuildsVersion) {
    const auto run = clitest::RunCli({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("zolktav-cli ") + VersionText() + "\n");
}

}  // namespace
}  // namespace zolk
