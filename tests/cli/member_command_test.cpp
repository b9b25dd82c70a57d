// check, cmq and suggest on a girder with member conditions: the figures of
// the command line against statics worked here, and the worked example of the
// README against the command's own table.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "engine/beam_section.h"
#include "model/units.h"
#include "storage/project_file.h"

namespace zolk {
namespace {

using nlohmann::json;

// The README's girder: H-400x200x8x13x13, SS400, span 7.2 m, 3 t/m, both ends
// fixed, seismic end moments -10 / +10 t·m, braces at 2.4 and 4.8 m.
Project Girder() {
    Project p;
    p.Settings.BeamCount = 2;
    p.Settings.UnitMode = 0;
    BeamRecord b;
    b.MemberName = "G1";
    b.SectionName = "H-400x200x8x13x13";
    // As the section block stores it: the entry of the G3192-2000 narrow
    // table, so the window shows the size in its list.
    b.SizeText = " H-400x200x8x13x13";
    b.SizeIndex = 13;
    b.SectionKind = KindNarrow;
    b.H = 400;
    b.B = 200;
    b.tw = 8;
    b.tf = 13;
    b.r = 13;
    ApplySectionProperties(b);
    b.F = 2.4f;
    b.GradeName = "SS400";
    SetMaterialConstants(b.Material, 0);
    b.Span = b.BucklingLength = 7.2f;
    b.MomentPos = 3.6f;
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    b.IgnoreSelfWeight = 1;
    b.LoadCount = 1;
    b.LoadType[0] = UniformLoad;
    b.LoadValue[0] = 3;
    b.LoadLengths[0] = {0, 7.2f, 0, 0};
    b.LoadHeight[0] = 1;
    p.Beam(1) = b;
    MemberConditions m;
    m.Ends = MemberEnds::FixedFixed;
    m.SeismicEndMoments = std::array<double, 2>{-10, 10};
    m.Braces = {2.4, 4.8};
    p.AuxOf(1).Extension.Member = m;
    p.AuxOf(1).TableType = p.AuxOf(2).TableType = 1;
    // The same beam without member conditions, as a simple beam.
    p.Beam(2) = b;
    p.Beam(2).MemberName = "G1-plain";
    return p;
}

class MemberCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("zolk-member-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        project_ = Girder();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string Write() {
        const std::string path = (dir_ / "girder.Tav").string();
        EXPECT_TRUE(WriteProjectFile(path, project_).ok);
        return path;
    }
    std::filesystem::path dir_;
    Project project_;
};

TEST_F(MemberCommand, CheckJsonHasEveryCaseAgainstStatics) {
    const clitest::Run run = clitest::RunCli({"check", Write(), "--json"});
    ASSERT_EQ(run.exitCode, 1) << run.err;  // the plain beam 2 is NG
    const json j = json::parse(run.out);
    const json& b = j["beams"][0];
    ASSERT_TRUE(b.contains("MemberChecks"));
    EXPECT_EQ(b["Member"]["Ends"], "fixed-fixed");
    EXPECT_FALSE(j["beams"][1].contains("MemberChecks"));
    const json& mc = b["MemberChecks"];
    // The span as the file holds it (a float): the closed forms agree to its rounding.
    const double L = 7.2, w = 3, Mf = -w * L * L / 12;  // -12.96 t·m
    const double Zx = project_.Beam(1).Zx, As = project_.Beam(1).Asx, Ix = project_.Beam(1).Ix;
    EXPECT_NEAR(mc["EndMoments"]["Long"][0].get<double>(), Mf, 1e-5);
    ASSERT_EQ(mc["Cases"].size(), 3u);
    const double ft = 2.4 / 1.5, fs = 2.4 / (1.5 * std::sqrt(3.0));
    struct Expect {
        const char* name;
        double ML, MR, k;
    };
    const Expect expect[] = {{"long", Mf, Mf, 1}, {"seismic+", Mf - 10, Mf + 10, 1.5}, {"seismic-", Mf + 10, Mf - 10, 1.5}};
    for (int i = 0; i < 3; ++i) {
        const json& c = mc["Cases"][i];
        const Expect& e = expect[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(c["Case"], e.name);
        auto M = [&](double x) { return w * x * (L - x) / 2 + e.ML * (1 - x / L) + e.MR * x / L; };
        const double xs = L / 2 + (e.MR - e.ML) / (w * L);
        for (const json& p : c["Positions"]) {
            const double x = p["x"].get<double>();
            EXPECT_NEAR(p["M"].get<double>(), M(x), 1e-5) << p["Where"];
            EXPECT_NEAR(p["Sigma"].get<double>(), 100 * M(x) / Zx, 1e-5);
            // lb 2.4 m: 900 Af/(lb h) = 2.44 t/cm2 is above ft, so fb = ft.
            EXPECT_NEAR(p["Fb"].get<double>(), ft * e.k, 1e-6);
            EXPECT_NEAR(p["Lb"].get<double>(), 2.4, 1e-6);
            if (p["Where"] == "span") EXPECT_NEAR(x, xs, 1e-5);
        }
        // C of the end segment from its end moments.
        const json& left = c["Positions"][0];
        EXPECT_EQ(left["Where"], "left");
        const double Ma = M(0), Mb = M(2.4);
        const double big = std::fabs(Ma) >= std::fabs(Mb) ? Ma : Mb, small = std::fabs(Ma) >= std::fabs(Mb) ? Mb : Ma;
        const double r = -small / big;
        EXPECT_NEAR(left["C"].get<double>(), std::min(2.3, 1.75 + 1.05 * r + 0.3 * r * r), 1e-6);
        const double Q = std::max(std::fabs(w * L / 2 + (e.MR - e.ML) / L), std::fabs(w * L / 2 - (e.MR - e.ML) / L));
        EXPECT_NEAR(std::fabs(c["Qmax"].get<double>()), Q, 1e-5);
        EXPECT_NEAR(c["Tau"].get<double>(), Q / As, 1e-5);
        EXPECT_NEAR(c["Fs"].get<double>(), fs * e.k, 1e-6);
        EXPECT_TRUE(c["OK"].get<bool>());
    }
    // wL⁴/384EI at mid-span, cm.
    EXPECT_NEAR(mc["Delta"]["Value"].get<double>(), w * std::pow(L, 4) / 384 * 1e6 / (2100.0 * Ix), 1e-6);
    EXPECT_NEAR(mc["Delta"]["x"].get<double>(), 3.6, 1e-6);
    EXPECT_TRUE(mc["Bracing"]["Applies"].get<bool>());
    EXPECT_EQ(mc["Bracing"]["EvenRequired"], 0);
    EXPECT_TRUE(mc["OK"].get<bool>());
    EXPECT_EQ(b["BeamJudgement"]["DesignNG"], 0);
    // The same beam as a simple beam: wL²/8 = 19.44 t·m is too much for it.
    EXPECT_EQ(j["beams"][1]["BeamJudgement"]["DesignNG"], 1);
}

TEST_F(MemberCommand, AMemberFailingASeismicCaseIsNg) {
    project_.AuxOf(1).Extension.Member->SeismicEndMoments = std::array<double, 2>{-40, 40};
    project_.Settings.BeamCount = 1;
    const std::string path = Write();
    const clitest::Run run = clitest::RunCli({"check", path, "--json"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const json mc = json::parse(run.out)["beams"][0]["MemberChecks"];
    EXPECT_TRUE(mc["Cases"][0]["OK"].get<bool>());
    EXPECT_FALSE(mc["Cases"][1]["OK"].get<bool>());
    EXPECT_FALSE(mc["OK"].get<bool>());
    const clitest::Run table = clitest::RunCli({"check", path});
    EXPECT_EQ(table.exitCode, 1);
    EXPECT_NE(table.out.find("seismic+  left"), std::string::npos) << table.out;
}

// The README's worked example is the command's own table, line for line.
TEST_F(MemberCommand, ReadmeWorkedExampleIsWhatCheckPrints) {
    // The example file is the girder above.
    const std::string example = std::string(ZOLK_SOURCE_DIR) + "/examples/girder-seismic.Tav";
    Project shipped;
    ASSERT_TRUE(ReadProjectFile(example, shipped).ok);
    EXPECT_EQ(shipped.Settings.BeamCount, 1);
    EXPECT_EQ(shipped.Beam(1), project_.Beam(1));
    EXPECT_EQ(shipped.AuxOf(1).Extension.Member, project_.AuxOf(1).Extension.Member);
    const clitest::Run run = clitest::RunCli({"check", example});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(std::string(ZOLK_SOURCE_DIR) + "/README.md");
    std::stringstream readme;
    readme << in.rdbuf();
    const std::string text = readme.str();
    const std::string begin = "<!-- member example -->\n```\n";
    const std::size_t at = text.find(begin);
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = text.find("```", at + begin.size());
    std::stringstream lines(text.substr(at + begin.size(), end - at - begin.size()));
    int count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.rfind("$ ", 0) == 0) continue;
        EXPECT_NE(run.out.find(line + "\n"), std::string::npos) << line << "\n---\n" << run.out;
        ++count;
    }
    EXPECT_GT(count, 10);

    // The help's account of the same example quotes the same figures.
    std::ifstream helpFile(std::string(ZOLK_SOURCE_DIR) + "/data/ZOLKTav.html");
    std::stringstream help;
    help << helpFile.rdbuf();
    for (const char* figure : {"22.960", "1.958", "0.816", "4.526", "7.766", "13.578", "0.426", "1689"}) {
        EXPECT_NE(run.out.find(figure), std::string::npos) << figure;
        EXPECT_NE(help.str().find(figure), std::string::npos) << figure;
    }
}

// The section search checks members with their conditions.
TEST_F(MemberCommand, SuggestChecksTheMember) {
    const std::string path = Write();
    const clitest::Run member = clitest::RunCli({"suggest", path, "--beam", "1", "--json", "--series", "narrow"});
    const clitest::Run plain = clitest::RunCli({"suggest", path, "--beam", "2", "--json", "--series", "narrow"});
    ASSERT_EQ(member.exitCode, 0) << member.err;
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const json m = json::parse(member.out)["beams"][0]["candidates"];
    const json s = json::parse(plain.out)["beams"][0]["candidates"];
    ASSERT_FALSE(m.empty());
    ASSERT_FALSE(s.empty());
    // Fixed ends carry wL²/12 at most, not wL²/8: a lighter size passes.
    EXPECT_LT(m[0]["weight"].get<double>(), s[0]["weight"].get<double>());
    EXPECT_TRUE(json::parse(member.out)["beams"][0]["current"]["ok"].get<bool>());
}

// diagram --case draws one case of a member: M by statics at every point.
TEST_F(MemberCommand, DiagramDrawsEachCase) {
    const std::string path = Write();
    const double L = 7.2, w = 3, Mf = -w * L * L / 12;
    struct Case {
        const char* name;
        double ML, MR;
    };
    for (const Case& c : {Case{"long", Mf, Mf}, Case{"seismic+", Mf - 10, Mf + 10}, Case{"seismic-", Mf + 10, Mf - 10}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"diagram", path, "--beam", "1", "--json"};
        if (std::string(c.name) != "long") args.insert(args.end(), {"--case", c.name});
        const clitest::Run run = clitest::RunCli(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json d = json::parse(run.out);
        auto M = [&](double x) { return w * x * (L - x) / 2 + c.ML * (1 - x / L) + c.MR * x / L; };
        auto Q = [&](double x) { return w * (L / 2 - x) + (c.MR - c.ML) / L; };
        ASSERT_GT(d["points"].size(), 100u);
        for (const json& p : d["points"]) {
            const double x = p["x"].get<double>();
            EXPECT_NEAR(p["M"].get<double>(), M(x), 1e-5) << x;
            EXPECT_NEAR(p["Q"].get<double>(), Q(x), 1e-5) << x;
        }
        EXPECT_NEAR(std::fabs(d["maxima"]["M"]["value"].get<double>()), std::fabs(std::min(c.ML, c.MR)), 1e-5);
        EXPECT_EQ(d["points"].front()["delta"].get<double>(), 0.0);
        EXPECT_EQ(d["points"].back()["delta"].get<double>(), 0.0);
    }
    const clitest::Run plain = clitest::RunCli({"diagram", path, "--beam", "2", "--case", "seismic+", "--json"});
    EXPECT_EQ(plain.exitCode, 2);
    EXPECT_NE(plain.err.find("no seismic end moments"), std::string::npos) << plain.err;
    EXPECT_EQ(clitest::RunCli({"diagram", path, "--beam", "1", "--case", "wind", "--json"}).exitCode, 2);
}

// check --csv: the beams' rows, then every case and position of the members.
TEST_F(MemberCommand, CsvListsEveryCaseAndPosition) {
    const clitest::Run run = clitest::RunCli({"check", Write(), "--csv"});
    ASSERT_EQ(run.exitCode, 1) << run.err;
    const std::string& csv = run.out;
    const std::size_t table = csv.find("\r\n\r\nNo,部材名,ケース,位置,x (m),M (t･m)");
    ASSERT_NE(table, std::string::npos) << csv;
    // -12.96 - 10 at the left end, 2296 / Zx against 1.5 ft.
    const double sigma = 100 * (-12.96 - 10) / project_.Beam(1).Zx;
    char row[160];
    std::snprintf(row, sizeof row, "\r\n1,G1,長期＋地震(正),左端,0.000,-22.960,%.3f,2.400,2.400,", sigma);
    EXPECT_NE(csv.find(row, table), std::string::npos) << row << "\n" << csv;
    int rows = 0;
    for (std::size_t at = csv.find("\r\n1,G1,", table); at != std::string::npos; at = csv.find("\r\n1,G1,", at + 1)) ++rows;
    EXPECT_EQ(rows, 11);  // 3 + 4 + 4 positions
    EXPECT_EQ(csv.find("G1-plain,長期"), std::string::npos);
}

}  // namespace
}  // namespace zolk
