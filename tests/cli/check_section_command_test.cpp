#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

#include "cli/cli_runner.h"
#include "cli/section_sizes.h"
#include "draft/number_extractor.h"
#include "storage/section_tables.h"
#include "engine/calclib/vf_hsprps.h"

namespace zolk {
namespace {

TEST(SectionCommand, ReportsTheSectionRoutine) {
    struct Case {
        std::vector<std::string> args;
        float H, B, tw, tf, r;
        int32_t mode;
    };
    const Case cases[] = {
        {{"section", "H-400x200x8x13x13"}, 400, 200, 8, 13, 13, calclib::RolledShape},
        {{"section", "BH-400x200x9x12x0", "--built-up"}, 400, 200, 9, 12, 0, calclib::BuiltUpShape},
        {{"section", "H-198x99x4.5x7x11"}, 198, 99, 4.5f, 7, 11, calclib::RolledShape},
        {{"section", "--built-up", "BH-600x300x12x25x6"}, 600, 300, 12, 25, 6, calclib::BuiltUpShape},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const auto run = clitest::RunCli(c.args);
        ASSERT_EQ(run.exitCode, 0);
        const auto doc = nlohmann::json::parse(run.out);
        calclib::HsprpsInput in;
        in.H = c.H;
        in.B = c.B;
        in.tw = c.tw;
        in.tf = c.tf;
        in.r = c.r;
        in.Mode = c.mode;
        calclib::HsprpsOutput s;
        calclib::VF_HSPRPS(in, s);
        EXPECT_EQ(doc.size(), 12u);  // with "format" and "units"
        EXPECT_EQ(doc["format"], 1);
        EXPECT_EQ(doc["A"].get<float>(), s.Ao);
        EXPECT_EQ(doc["weight"].get<float>(), s.Weight);
        EXPECT_EQ(doc["As"].get<float>(), s.Aso);
        EXPECT_EQ(doc["Ix"].get<float>(), s.Io);
        EXPECT_EQ(doc["iy"].get<float>(), s.ib);
        EXPECT_EQ(doc["SectionConstant"].get<float>(), s.SectionConstant);
        EXPECT_EQ(doc["Zx"].get<float>(), s.Zo);
    }
    // Shortest float text: 29.92 and not 29.920000076293945.
    EXPECT_NE(clitest::RunCli({"section", "H-400x200x8x13x13"}).out.find("\"As\": 29.92,"),
              std::string::npos);
}

// Iy, Iw and J of the 2005 lateral-buckling rule, worked by hand (cm):
// H-400x200x8x13x13 with its fillets, Iy as the JIS table prints it (1740);
// BH-600x300x12x25: Iy = (2 * 2.5 * 30^3 + 55 * 1.2^3) / 12, Iw = 2.5 * 30^3 / 12 * 57.5^2 / 2,
// J = (2 * 30 * 2.5^3 + 55 * 1.2^3) / 3.
TEST(SectionCommand, ReportsTheBucklingConstants) {
    auto doc = nlohmann::json::parse(clitest::RunCli({"section", "H-400x200x8x13x13"}).out);
    EXPECT_NEAR(doc["Iy"].get<double>(), 1740, 5);
    EXPECT_NEAR(doc["Iw"].get<double>(), 1.3 * 8000 / 12 * 38.7 * 38.7 / 2, 0.1);
    EXPECT_NEAR(doc["J"].get<double>(), (2 * 20 * 2.197 + 37.4 * 0.512) / 3, 1e-4);
    doc = nlohmann::json::parse(clitest::RunCli({"section", "BH-600x300x12x25x6", "--built-up"}).out);
    EXPECT_NEAR(doc["Iy"].get<double>(), 11257.92, 0.01);
    EXPECT_NEAR(doc["Iw"].get<double>(), 9298828.1, 1.0);
    EXPECT_NEAR(doc["J"].get<double>(), 344.18, 0.01);
}

TEST(SectionCommand, RefusesDesignationsWithoutSizes) {
    for (const char* d : {"H-400x200x8", "H-400x0x8x13x13", "HEAVY", ""})
        EXPECT_EQ(clitest::RunCli({"section", d}).exitCode, 2) << d;
    EXPECT_EQ(clitest::RunCli({"section"}).exitCode, 2);
}

// Sizes that make no H-section are refused with the reason, not reported as
// properties (a negative shear area, or nulls).
TEST(SectionCommand, RefusesSizesThatMakeNoSection) {
    const std::pair<const char*, const char*> cases[] = {
        {"H-100x200x8x60x13", "the two flanges (2 x tf = 120) leave no web in H 100"},
        {"H-100x200x8x50x0", "leave no web"},
        {"H-1e39x200x8x13x13", "a size is too large to compute with"},
        {"H-400x200x200x13x13", "the web (tw 200) is not narrower than the flanges (B 200)"},
        {"H-400x200x250x13x13", "is not narrower"},
        {"H-400x200x8x13x100", "the radius r 100 does not fit between the web and the flanges"},
        {"H-100x100x6x8x43", "the radius r 43 does not fit"},
        {"H-400x200x8x13x13x5", "more than the five sizes H, B, tw, tf, r"},
        {"H-400x200x-8x13x13", "a size below 0 (tw -8)"},
        {"H-400x-200x8x13x13", "a size below 0 (B -200)"},
        {"H-400x200x8x13x-13", "a size below 0 (r -13)"},
        {"H-400x200x8x13", "a rolled section needs its fillet radius r as well"},
    };
    for (const auto& [designation, reason] : cases) {
        SCOPED_TRACE(designation);
        const auto run = clitest::RunCli({"section", designation});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(std::string("zolktav-cli section: '") + designation + "': ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    }
    EXPECT_EQ(clitest::RunCli({"section", "H-100x100x6x8x42"}).exitCode, 0) << "a radius that just fits";
    // Plates welded without fillets need no r.
    EXPECT_EQ(clitest::RunCli({"section", "BH-400x200x8x13", "--built-up"}).exitCode, 0);
}

// Every designation of the shipped tables is a section.
TEST(SectionCommand, EveryTableEntryPassesTheSizeCheck) {
    for (int type = 0; type < 2; ++type)
        for (const auto& series : LoadSectionTables(std::string(ZOLK_SOURCE_DIR) + "/data", type))
            for (const std::string& entry : series) {
                float found[6] = {0, 0, 0, 0, 0, 0};
                const int count = ExtractNumbers(entry, found, 6);
                float sizes[5];
                for (int i = 0; i < 5; ++i) sizes[i] = std::fabs(found[i]);
                EXPECT_EQ(cli::SectionSizesFault(sizes, count), "") << entry;
            }
}

}  // namespace
}  // namespace zolk
