#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "engine/beam_section.h"
#include "engine/check_beam.h"
#include "model/units.h"
#include "storage/defaults_file.h"
#include "storage/project_file.h"

namespace zolk {
namespace {

using nlohmann::json;

BeamRecord Rolled(const char* name, float span, float load) {
    BeamRecord b;
    b.MemberName = name;
    b.SectionName = "H-400x200x8x13x13";
    b.SectionKind = KindNarrow;
    b.H = 400;
    b.B = 200;
    b.tw = 8;
    b.tf = 13;
    b.r = 13;
    ApplySectionProperties(b);
    b.F = 2.4f;
    b.GradeName = "SS400";
    SetMaterialConstants(b.Material, 1);
    b.Span = b.BucklingLength = span;
    b.MomentPos = span / 2;
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    b.LoadCount = 1;
    b.LoadType[0] = UniformLoad;
    b.LoadValue[0] = load;  // kN/m2 over a width of 2 m
    b.LoadLengths[0] = {0, span, 0, 0};
    b.LoadHeight[0] = 2;
    return b;
}

class CheckCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zolk-check-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        defaults_ = File("defaults.Def");
        ASSERT_TRUE(WriteDefaultsFile(defaults_, BuiltInDefaults()).ok);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string File(const std::string& name) const { return (dir_ / name).string(); }

    std::string Write(std::vector<BeamRecord> beams, int16_t unitMode = 3) {
        project_ = Project{};
        project_.Settings.UnitMode = unitMode;
        project_.Settings.BeamCount = static_cast<int16_t>(beams.size());
        for (std::size_t i = 0; i < beams.size(); ++i) project_.Beams[i] = beams[i];
        const std::string path = File("p.Tav");
        EXPECT_TRUE(WriteProjectFile(path, project_).ok);
        return path;
    }

    std::filesystem::path dir_;
    std::string defaults_;
    Project project_;
};

TEST_F(CheckCommand, JsonCarriesTheEngineResultsExactly) {
    BeamRecord typed = Rolled("B4", 5, 3);
    typed.SectionKind = KindDirect;
    typed.SectionName.clear();
    typed.H = typed.B = typed.tw = typed.tf = typed.r = 0;
    typed.Zx = 0;  // cannot give a bending stress
    BeamRecord skipped = Rolled("B3", 6, 500);
    skipped.NoCalc = 1;
    const std::string path =
        Write({Rolled("G1", 6, 10), Rolled("G2", 6, 200), skipped, typed});
    const auto run = clitest::RunCli({"check", path, "--json", "--defaults", defaults_});
    ASSERT_EQ(run.exitCode, 1);
    const json doc = json::parse(run.out);
    EXPECT_EQ(doc["file"], path);
    EXPECT_EQ(doc["UnitMode"], 3);
    ASSERT_EQ(doc["beams"].size(), 4u);

    // The same check in process, with the project's unit factors.
    const DefaultsRecord defaults = BuiltInDefaults();
    const UnitFactors factors = SetUnitFactors(1, 1);
    BeamJudgementTable table{};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        CheckResults r;
        CheckBeam(project_, n, defaults, factors, r, table);
        const json& b = doc["beams"][n - 1];
        EXPECT_EQ(b["number"], n);
        EXPECT_EQ(b["MemberName"], project_.Beam(n).MemberName);
        EXPECT_EQ(b["NoCalc"], project_.Beam(n).NoCalc);
        EXPECT_EQ(b["SectionName"], project_.Beam(n).SectionName);
        EXPECT_EQ(b["Allowables"]["Fb"].get<float>(), project_.Beam(n).Allowables.Fb);
        const json& c = b["CheckResults"];
        const std::pair<const char*, double> doubles[] = {
            {"E", r.E}, {"G", r.G}, {"Ix", r.Ix}, {"Zx", r.Zx}, {"Ao", r.Ao}, {"Asx", r.Asx},
            {"IxEff", r.IxEff}, {"ZxEff", r.ZxEff}, {"AsxEff", r.AsxEff}, {"iy", r.iy}};
        for (const auto& [name, v] : doubles) EXPECT_EQ(c[name].get<double>(), v) << name;
        const std::pair<const char*, float> floats[] = {
            {"FtCheck", r.FtCheck}, {"FbCheck", r.FbCheck}, {"FsCheck", r.FsCheck}, {"M", r.M},
            {"QL", r.QL}, {"QR", r.QR}, {"Delta", r.Delta}, {"FlangeRatio", r.FlangeRatio},
            {"WebRatio", r.WebRatio}, {"Sigma", r.Sigma}, {"Tau", r.Tau}, {"SpanRatio", r.SpanRatio}};
        for (const auto& [name, v] : floats) {
            if (std::isfinite(v))
                EXPECT_EQ(c[name].get<float>(), v) << name;
            else
                EXPECT_TRUE(c[name].is_null()) << name;
        }
        const json& j = b["BeamJudgement"];
        const BeamJudgementRow& row = table[n - 1];
        EXPECT_EQ(j["BendingNG"], row.BendingNG);
        EXPECT_EQ(j["ShearNG"], row.ShearNG);
        EXPECT_EQ(j["DeflectionNG"], row.DeflectionNG);
        EXPECT_EQ(j["SpanRatioNG"], row.SpanRatioNG);
        EXPECT_EQ(j["FlangeRatioNG"], row.FlangeRatioNG);
        EXPECT_EQ(j["WebRatioNG"], row.WebRatioNG);
        EXPECT_EQ(j["DesignNG"], row.DesignNG);
    }
    EXPECT_EQ(doc["beams"][0]["BeamJudgement"]["DesignNG"], 0);
    EXPECT_EQ(doc["beams"][1]["BeamJudgement"]["DesignNG"], 1);
    EXPECT_TRUE(doc["beams"][3]["CheckResults"]["Sigma"].is_null());
    EXPECT_EQ(doc["beams"][3]["BeamJudgement"]["BendingNG"], 1);
    // Floats in their own shortest form, not in the digits of a widened double.
    EXPECT_NE(run.out.find("\"Ft\": 1.6,"), std::string::npos);
    EXPECT_NE(run.out.find("\"E\": 2090.418212890625,"), std::string::npos);
}

TEST_F(CheckCommand, ExitCodes) {
    BeamRecord skippedNg = Rolled("S", 6, 500);
    skippedNg.NoCalc = 1;
    struct Case {
        const char* what;
        std::vector<BeamRecord> beams;
        int exitCode;
    };
    const Case cases[] = {
        {"all OK", {Rolled("G1", 6, 10), Rolled("G2", 4, 10)}, 0},
        {"one NG", {Rolled("G1", 6, 10), Rolled("G2", 6, 200)}, 1},
        {"NG only where not calculated", {Rolled("G1", 6, 10), skippedNg}, 0},
        {"no beams", {}, 0},
    };
    for (const auto& c : cases) {
        const std::string path = Write(c.beams);
        EXPECT_EQ(clitest::RunCli({"check", path, "--defaults", defaults_}).exitCode, c.exitCode)
            << c.what;
        EXPECT_EQ(clitest::RunCli({"check", path, "--json", "--defaults", defaults_}).exitCode,
                  c.exitCode)
            << c.what;
    }
}

// 147 kN at 2 m of 8 m (Lb 2 m, fb = ft): judged at mid-span M = 147 x 2/8 x 4 = 147 kN*m
// (σ/fb ≈ 0.8), at the load 1.5 times that (≈ 1.2).
TEST_F(CheckCommand, ALargerMomentElsewhereIsWarnedOfOrJudged) {
    BeamRecord b = Rolled("G1", 8, 0);
    b.BucklingLength = 2;
    b.LoadType[0] = PointLoad;
    b.LoadValue[0] = 147;
    b.LoadLengths[0] = {2, 0, 0, 0};
    b.LoadHeight[0] = 0;
    b.OwnDeflLimits = 1;  // δ ≈ 2.3 cm, L/346: bending alone decides here
    b.DeflLimitLong = b.DeflLimitShort = 5;
    b.SpanRatioLong = b.SpanRatioShort = 200;
    const std::string path = Write({b});
    const clitest::Run mid = clitest::RunCli({"check", path, "--defaults", defaults_});
    EXPECT_EQ(mid.exitCode, 0) << mid.out;
    EXPECT_NE(mid.err.find("warning: beam 1 (G1): the largest moment M = "), std::string::npos) << mid.err;
    EXPECT_NE(mid.err.find(" at x = 2.000 m exceeds the one judged at x = 4.000 m"), std::string::npos) << mid.err;

    project_.AuxOf(1).Extension.MomentAtMax = true;
    ASSERT_TRUE(WriteProjectFile(path, project_).ok);
    const clitest::Run atMax = clitest::RunCli({"check", path, "--json", "--defaults", defaults_});
    EXPECT_EQ(atMax.exitCode, 1);
    EXPECT_EQ(atMax.err, "");
    const json beam = json::parse(atMax.out)["beams"][0];
    EXPECT_EQ(beam["BeamJudgement"]["BendingNG"], 1);
    EXPECT_FALSE(beam.contains("MaxMoment"));
}

// The options are the project's, per beam; a flag replaces one for a run and says so.
TEST_F(CheckCommand, EachBeamIsCheckedWithItsOwnOptionsUnlessAFlagReplacesThem) {
    const std::string path = Write({Rolled("G1", 6, 10), Rolled("G2", 6, 10)});
    project_.AuxOf(2).Extension.CheckOptions.Fb2005 = true;
    ASSERT_TRUE(WriteProjectFile(path, project_).ok);
    const clitest::Run own = clitest::RunCli({"check", path, "--json", "--defaults", defaults_});
    ASSERT_LE(own.exitCode, 1) << own.err;
    EXPECT_EQ(own.err, "");
    const json a = json::parse(own.out)["beams"];
    // The same beam twice: only the options tell them apart (Lb 6 m: the rules give other fb).
    EXPECT_NE(a[0]["CheckResults"]["FbCheck"], a[1]["CheckResults"]["FbCheck"]);

    const clitest::Run classic = clitest::RunCli({"check", path, "--json", "--fb-rule", "classic", "--defaults", defaults_});
    EXPECT_NE(classic.err.find("check options of this run from the command line (--fb-rule classic)"),
              std::string::npos)
        << classic.err;
    const json b = json::parse(classic.out)["beams"];
    EXPECT_EQ(b[1]["CheckResults"]["FbCheck"], a[0]["CheckResults"]["FbCheck"]);

    const clitest::Run both = clitest::RunCli({"check", path, "--json", "--fb-rule=2005", "--defaults", defaults_});
    const json c = json::parse(both.out)["beams"];
    EXPECT_EQ(c[0]["CheckResults"]["FbCheck"], a[1]["CheckResults"]["FbCheck"]);
    EXPECT_EQ(clitest::RunCli({"check", path, "--no-thick-plate-f", "--no-si-code-f", "--defaults", defaults_}).exitCode,
              own.exitCode);
}

TEST_F(CheckCommand, UnreadableInputIsAnErrorWithNothingWritten) {
    const std::string good = Write({Rolled("G1", 6, 10)});
    const std::string foreign = File("foreign.Tav");
    std::ofstream(foreign) << "not a project";
    struct Case {
        const char* what;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"missing project", {"check", File("none.Tav"), "--json"}},
        {"foreign file", {"check", foreign, "--json"}},
        {"missing defaults", {"check", good, "--json", "--defaults", File("none.Def")}},
        {"no project given", {"check", "--json"}},
        {"unknown option", {"check", good, "--jsn"}},
    };
    for (const auto& c : cases) {
        const auto run = clitest::RunCli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.what;
        EXPECT_TRUE(run.out.empty()) << c.what;
        EXPECT_FALSE(run.err.empty()) << c.what;
    }
}

TEST_F(CheckCommand, ReadableTable) {
    BeamRecord skipped = Rolled("S1", 6, 10);
    skipped.NoCalc = 1;
    const std::string path = Write({Rolled("G1", 6, 10), Rolled("G2", 6, 200), skipped});
    const auto run = clitest::RunCli({"check", path, "--defaults", defaults_});
    EXPECT_EQ(run.exitCode, 1);
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = run.out.find('\n', start)) != std::string::npos) {
        lines.push_back(run.out.substr(start, end - start));
        start = end + 1;
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[1].find("G1"), std::string::npos);
    EXPECT_NE(lines[1].find("H-400x200x8x13x13"), std::string::npos);
    EXPECT_NE(lines[1].find("OK"), std::string::npos);
    EXPECT_NE(lines[2].find("NG"), std::string::npos);
    EXPECT_NE(lines[3].find("not calculated"), std::string::npos);
}

// An uplift beam: its ratios are magnitudes, rounded up, as the check window
// and the report show them, never negative nor 0.
TEST_F(CheckCommand, TableRatiosAreMagnitudesOfUpliftStresses) {
    const std::string path = Write({Rolled("U1", 6, -200)});
    const auto run = clitest::RunCli({"check", path, "--defaults", defaults_});
    EXPECT_EQ(run.exitCode, 1);
    const std::string row = run.out.substr(run.out.find('\n') + 1);
    std::istringstream fields(row);
    std::string number, member, section, sigmaRatio, tauRatio;
    fields >> number >> member >> section >> sigmaRatio >> tauRatio;
    EXPECT_EQ(member, "U1");
    ASSERT_FALSE(sigmaRatio.empty());
    EXPECT_NE(sigmaRatio[0], '-') << row;
    EXPECT_NE(tauRatio[0], '-') << row;
    EXPECT_GT(std::stod(sigmaRatio), 1.0) << row;
    EXPECT_NE(row.find("NG"), std::string::npos);
}

// Data the check cannot use: the file still reads, the beam is NG with its
// reasons, and slots beyond the counts are not looked at.
TEST_F(CheckCommand, BeamDataFaultsAreListedAndMakeTheBeamNg) {
    BeamRecord typeless = Rolled("G2", 6, 200);  // NG by its load, were it a load
    typeless.LoadType[0] = 7;
    BeamRecord infinite = Rolled("G3", 6, 10);
    infinite.Span = INFINITY;
    std::vector<BeamRecord> beams = {Rolled("G1", 6, 10), typeless, infinite};
    const std::string path = Write(beams);
    Project outside = project_;
    outside.Beam(1).LoadType[5] = 9;  // beyond its LoadCount of 1
    outside.Beam(4).SupportType = 7;  // beyond the BeamCount of 3
    ASSERT_TRUE(WriteProjectFile(path, outside).ok);

    const auto run = clitest::RunCli({"check", path, "--json", "--defaults", defaults_});
    ASSERT_EQ(run.exitCode, 1) << run.err;
    const json doc = json::parse(run.out);
    ASSERT_EQ(doc["beams"].size(), 3u);
    EXPECT_EQ(doc["beams"][0]["faults"], json::array());
    EXPECT_EQ(doc["beams"][0]["BeamJudgement"]["DesignNG"], 0);
    EXPECT_EQ(doc["beams"][1]["faults"], json({"load 1: type 7 is not a load type"}));
    EXPECT_EQ(doc["beams"][1]["BeamJudgement"]["DesignNG"], 1);
    EXPECT_EQ(doc["beams"][2]["faults"], json({"Span is not a finite number (+Inf)"}));
    EXPECT_EQ(doc["beams"][2]["BeamJudgement"]["DesignNG"], 1);

    const auto table = clitest::RunCli({"check", path, "--defaults", defaults_});
    EXPECT_EQ(table.exitCode, 1);
    const std::size_t g2 = table.out.find("  2  G2");
    ASSERT_NE(g2, std::string::npos) << table.out;
    const std::string afterG2 = table.out.substr(table.out.find('\n', g2) + 1);
    EXPECT_EQ(afterG2.substr(0, afterG2.find('\n')), "     fault: load 1: type 7 is not a load type");
    EXPECT_NE(table.out.find("     fault: Span is not a finite number (+Inf)"), std::string::npos);
}

// Loads a file brings beyond the span, before it, and an Lb below 0: each
// beam is NG with its reason, in the table and the JSON.
TEST_F(CheckCommand, LoadsOutsideTheSpanAreFaults) {
    BeamRecord beyond = Rolled("G1", 4, 0);
    beyond.LoadType[0] = PointLoad;
    beyond.LoadValue[0] = 1;
    beyond.LoadLengths[0] = {4.5f, 0, 0, 0};
    beyond.LoadHeight[0] = 0;
    BeamRecord before = beyond;
    before.MemberName = "G2";
    before.LoadLengths[0][0] = -0.5f;
    BeamRecord uniform = Rolled("G3", 4, 3);
    uniform.LoadLengths[0] = {3, 2, 0, 0};
    BeamRecord lb = Rolled("G4", 4, 3);
    lb.BucklingLength = -1;
    const std::string path = Write({beyond, before, uniform, lb});
    const auto table = clitest::RunCli({"check", path, "--defaults", defaults_});
    EXPECT_EQ(table.exitCode, 1);
    for (const char* fault : {"fault: load 1: the point load at 4.5 m is beyond the span of 4 m",
                              "fault: load 1: the point load at -0.5 m is before the left support",
                              "fault: load 1: the load runs from 3 m to 5 m, beyond the span of 4 m",
                              "fault: BucklingLength -1 m is below 0"})
        EXPECT_NE(table.out.find(fault), std::string::npos) << fault << "\n" << table.out;
    const json doc = json::parse(clitest::RunCli({"check", path, "--json", "--defaults", defaults_}).out);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(doc["beams"][n]["BeamJudgement"]["DesignNG"], 1) << n;
}

// A defaults file whose deflection limits are 0 would judge every beam NG: the
// command takes the built-in values for them and says so.
TEST_F(CheckCommand, UnusableDefaultsTakeTheirBuiltInValues) {
    DefaultsRecord broken = BuiltInDefaults();
    broken.SimpleDeflLong = 0;
    broken.SimpleRatioLong = 0;
    ASSERT_TRUE(WriteDefaultsFile(defaults_, broken).ok);
    const std::string path = Write({Rolled("G1", 6, 10)});
    const auto run = clitest::RunCli({"check", path, "--defaults", defaults_});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.err.find("unusable values replaced"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace zolk
