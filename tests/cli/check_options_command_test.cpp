// The check options on the command line: check and report take them, say what
// was used when one is on, and say nothing new when all are off.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "engine/beam_section.h"
#include "model/units.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"

namespace zolk {
namespace {

using nlohmann::json;

BeamRecord Beam(const char* name, float H, float B, float tw, float tf, float r, float F, const char* grade) {
    BeamRecord b;
    b.MemberName = name;
    b.SectionName = "H-" + std::to_string(int(H)) + "x" + std::to_string(int(B));
    b.SectionKind = KindWide;
    b.H = H;
    b.B = B;
    b.tw = tw;
    b.tf = tf;
    b.r = r;
    ApplySectionProperties(b);
    b.F = F;
    b.GradeName = grade;
    SetMaterialConstants(b.Material, 1);
    b.Span = b.BucklingLength = 8;
    b.MomentPos = 4;
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    b.LoadCount = 1;
    b.LoadType[0] = UniformLoad;
    b.LoadValue[0] = 10;
    b.LoadLengths[0] = {0, 8, 0, 0};
    b.LoadHeight[0] = 3;
    return b;
}

class CheckOptionsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zolk-options-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        defaults_ = (dir_ / "d.Def").string();
        ASSERT_TRUE(WriteDefaultsFile(defaults_, BuiltInDefaults()).ok);
        Project p;
        p.Settings.UnitMode = 3;  // SI in and out
        p.Settings.BeamCount = 3;
        p.Beams[0] = Beam("G1", 400, 400, 13, 21, 22, 3.3f, "SN490B");
        p.Beams[1] = Beam("G2", 458, 417, 30, 50, 22, 3.3f, "SN490B");
        p.Beams[2] = Beam("B1", 0, 0, 0, 0, 0, 2.4f, "SS400");
        p.Beams[2].SectionKind = KindDirect;
        p.Beams[2].SectionName.clear();
        p.Beams[2].Ix = 23500, p.Beams[2].Zx = 1170, p.Beams[2].A = 83.4, p.Beams[2].Asx = 29.9;
        project_ = (dir_ / "p.Tav").string();
        ASSERT_TRUE(WriteProjectFile(project_, p).ok);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    clitest::Run Check(std::vector<std::string> extra) {
        std::vector<std::string> args = {"check", project_, "--defaults", defaults_};
        args.insert(args.end(), extra.begin(), extra.end());
        return clitest::RunCli(args);
    }

    std::filesystem::path dir_;
    std::string defaults_, project_;
};

TEST_F(CheckOptionsCommand, AllOffSaysNothingNew) {
    const auto plain = Check({"--json"});
    EXPECT_EQ(plain.out.find("Basis"), std::string::npos);
    EXPECT_EQ(plain.out.find("Options"), std::string::npos);
    EXPECT_EQ(Check({"--json", "--fb-rule", "classic"}).out, plain.out);
    EXPECT_EQ(Check({"--fb-rule", "classic"}).out, Check({}).out);
}

TEST_F(CheckOptionsCommand, JsonSaysWhichRuleAndF) {
    const auto run = Check({"--json", "--fb-rule", "2005", "--thick-plate-f", "--si-code-f"});
    ASSERT_NE(run.exitCode, 2) << run.err;
    const json doc = json::parse(run.out);
    EXPECT_EQ(doc["Options"], json::parse(R"({"FbRule": "2005", "ThickPlateF": true, "SICodeF": true})"));
    const json& beams = doc["beams"];
    ASSERT_EQ(beams.size(), 3u);
    // 21 mm plates: the code's 325 N/mm2 of SI units; 50 mm: the step to 295.
    EXPECT_EQ(beams[0]["Basis"]["FbRule"], "2005");
    EXPECT_EQ(beams[0]["Basis"]["FOrigin"], "code-si");
    EXPECT_EQ(beams[0]["Basis"]["CodeF"].get<float>(), 325.0f);
    EXPECT_EQ(beams[0]["Basis"]["F"].get<float>(), static_cast<float>(325 / 98.0665));
    EXPECT_GT(beams[0]["Basis"]["LambdaB"].get<double>(), 0.3);
    EXPECT_EQ(beams[1]["Basis"]["FOrigin"], "plate-thickness");
    EXPECT_EQ(beams[1]["Basis"]["CodeF"].get<float>(), 295.0f);
    EXPECT_EQ(beams[1]["Basis"]["PlateThickness"].get<float>(), 50.0f);
    EXPECT_FLOAT_EQ(beams[1]["Allowables"]["Ft"].get<float>(), static_cast<float>(295 / 98.0665 / 1.5));
    // Properties typed in: the classic rule, said so.
    EXPECT_EQ(beams[2]["Basis"]["FbRule"], "classic");
    EXPECT_EQ(beams[2]["Basis"]["FbRuleNote"], "section properties typed in");
    EXPECT_EQ(beams[2]["Allowables"]["Fb"], beams[2]["Allowables"]["Ft"]);
}

TEST_F(CheckOptionsCommand, TableSaysWhichRuleAndF) {
    const auto spaced = Check({"--thick-plate-f", "--fb-rule", "2005"});
    EXPECT_NE(spaced.out.find("Check options: --fb-rule 2005 --thick-plate-f\n"), std::string::npos) << spaced.out;
    EXPECT_NE(spaced.out.find("fb 2005 rule, lambda_b "), std::string::npos);
    EXPECT_NE(spaced.out.find("F 3.008 t/cm2 (plate thickness, 50 mm: 295 N/mm2)"), std::string::npos) << spaced.out;
    // A typed-in section has no plate thickness to take F from: said, with the F kept.
    EXPECT_NE(spaced.out.find("fb classic (section properties typed in); F 2.400 t/cm2 (grade table, plate "
                              "thickness unknown: section properties typed in)"),
              std::string::npos)
        << spaced.out;
    // The CSV states the basis per beam, the options' rule and F with it.
    const auto csv = Check({"--thick-plate-f", "--fb-rule", "2005", "--csv"});
    EXPECT_NE(csv.out.find("F=23.5(kN/cm2) 鋼種表の値(板厚不明:断面性能直接入力)"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("横座屈:2005年版規準式 λb="), std::string::npos);
    EXPECT_NE(csv.out.find("F=29.5(kN/cm2) 板厚50mm:295N/mm2"), std::string::npos);
}

TEST_F(CheckOptionsCommand, ReportTakesTheOptions) {
    const std::string pdf = (dir_ / "r.pdf").string();
    const auto run = clitest::RunCli({"report", project_, "-o", pdf, "--defaults", defaults_, "--fb-rule", "2005",
                                      "--thick-plate-f", "--si-code-f"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
}

TEST_F(CheckOptionsCommand, RefusesAnUnknownRule) {
    for (std::vector<std::string> bad : {std::vector<std::string>{"--fb-rule", "1995"}, {"--fb-rule"}}) {
        const auto run = Check(bad);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("--fb-rule"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    const std::string pdf = (dir_ / "r.pdf").string();
    EXPECT_EQ(clitest::RunCli({"report", project_, "-o", pdf, "--fb-rule", "new"}).exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace zolk
