#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "cli/cli_runner.h"
#include "engine/beam_section.h"
#include "engine/check_beam.h"
#include "model/units.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"

namespace zolk {
namespace {

// The example projects stay what the program itself would store and check.
TEST(Examples, StoredSectionsAreTheSectionRoutines) {
    for (const char* name : {"office-floor", "workshop-conventional"}) {
        SCOPED_TRACE(name);
        Project p;
        ASSERT_TRUE(ReadProjectFile(std::string(ZOLK_SOURCE_DIR) + "/examples/" + name + ".Tav", p).ok);
        ASSERT_GT(p.Settings.BeamCount, 4);
        for (int n = 1; n <= p.Settings.BeamCount; ++n) {
            BeamRecord again = p.Beam(n);
            ApplySectionProperties(again);
            EXPECT_EQ(again, p.Beam(n)) << p.Beam(n).MemberName;
        }
    }
}

// Their loads act downward: the shear check reads the larger reaction, to the
// bit, as before the largest |Q| along the member counted.
TEST(Examples, ShearFromTheReactions) {
    for (const char* name : {"office-floor", "workshop-conventional"}) {
        SCOPED_TRACE(name);
        Project p;
        ASSERT_TRUE(ReadProjectFile(std::string(ZOLK_SOURCE_DIR) + "/examples/" + name + ".Tav", p).ok);
        int16_t in = 0, out = 0;
        DecodeUnitMode(p.Settings.UnitMode, in, out);
        BeamJudgementTable table{};
        for (int n = 1; n <= p.Settings.BeamCount; ++n) {
            const BeamRecord& b = p.Beam(n);
            for (int i = 0; i < b.LoadCount; ++i) ASSERT_GE(b.LoadValue[i], 0) << b.MemberName;
            CheckResults r;
            CheckBeam(p, n, BuiltInDefaults(), SetUnitFactors(in, out), r, table);
            const float reactions = std::fmax(std::fabs(r.QL), std::fabs(r.QR));
            EXPECT_EQ(r.Tau, static_cast<float>(reactions / r.AsxEff)) << b.MemberName;
        }
    }
}

TEST(Examples, CheckVerdicts) {
    struct Case {
        const char* name;
        int exitCode;
        std::vector<int16_t> designNg;
    };
    const Case cases[] = {
        {"office-floor", 1, {0, 0, 0, 0, 0, 0, 1, 0}},
        {"workshop-conventional", 0, {0, 0, 0, 0, 0, 1}},  // the last is not calculated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string(ZOLK_SOURCE_DIR) + "/examples/" + c.name + ".Tav";
        Project p;
        ASSERT_TRUE(ReadProjectFile(path, p).ok);
        int16_t in = 0, out = 0;
        DecodeUnitMode(p.Settings.UnitMode, in, out);
        BeamJudgementTable table{};
        std::vector<int16_t> ng;
        for (int n = 1; n <= p.Settings.BeamCount; ++n) {
            CheckResults r;
            CheckBeam(p, n, BuiltInDefaults(), SetUnitFactors(in, out), r, table);
            ng.push_back(table[n - 1].DesignNG);
        }
        EXPECT_EQ(ng, c.designNg);
        // The command line sees the same; its own defaults file may differ, so give them.
        const std::string defaults = (std::filesystem::temp_directory_path() /
                                      ("zolk-examples-" + std::to_string(::getpid()) + ".Def"))
                                         .string();
        ASSERT_TRUE(WriteDefaultsFile(defaults, BuiltInDefaults()).ok);
        EXPECT_EQ(clitest::RunCli({"check", path, "--defaults", defaults}).exitCode, c.exitCode);
        std::filesystem::remove(defaults);
    }
}

}  // namespace
}  // namespace zolk
