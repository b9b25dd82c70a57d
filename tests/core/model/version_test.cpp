#include "model/version.h"

#include <gtest/gtest.h>

#include <string>

namespace zolk {
namespace {

// The numbers, the text and the label all come from the build's one version.
TEST(Version, TextLabelAndNumbersAgree) {
    EXPECT_STREQ(VersionText(), "2.0.2");
    EXPECT_EQ(VersionLabel(), "Ver.2.0.2");
    EXPECT_EQ(std::to_string(VersionMajor) + "." + std::to_string(VersionMinor) + "." +
                  std::to_string(VersionRevision),
              VersionText());
}

}  // namespace
}  // namespace zolk
