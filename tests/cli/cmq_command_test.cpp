// zolktav-cli cmq: C, M0, Q0 of every simple beam against the textbook forms.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "model/units.h"
#include "storage/project_file.h"

namespace zolk {
namespace {

using nlohmann::json;

// A directly given section, full percentages and no self-weight leave the applied loads as the one
// source of moment and shear, which is what lets the results be compared with the textbook forms.
// MomentPos goes to mid-span, so a span of 6 gives 3.
BeamRecord Beam(const char* name, float span, int16_t support = SimpleSupport) {
    BeamRecord b;
    b.MemberName = name;
    b.SectionKind = KindDirect;
    b.Ix = 23500;
    b.Zx = 1170;
    b.A = 83.37;
    b.Asx = 29.92;
    b.F = 2.4f;
    b.GradeName = "SS400";
    SetMaterialConstants(b.Material, 0);
    b.Span = b.BucklingLength = span;
    b.MomentPos = span / 2;
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    b.IgnoreSelfWeight = 1;
    b.SupportType = support;
    return b;
}

// Appends at index LoadCount and raises the count, so loads keep the order of the calls; the
// caller must stay below MaxLoads. For a point load l1 is its distance from the left end, and its
// height is stored as 0 whatever was passed.
void Load(BeamRecord& b, int16_t type, float value, float l1, float l2 = 0, float height = 1) {
    const int i = b.LoadCount++;
    b.LoadType[i] = type;
    b.LoadValue[i] = value;
    b.LoadLengths[i] = {l1, l2, 0, 0};
    b.LoadHeight[i] = type == PointLoad ? 0 : height;
}

class CmqCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of one another's folder.
        dir_ = std::filesystem::temp_directory_path() / ("zolk-cmq-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // A uniform load of 2 t/m over 6 m, a point load of 3 t at 2 m of 6 m, a cantilever.
        BeamRecord uniform = Beam("G1", 6);
        // The load per metre is value times height: 4 x 0.5 = 2 t/m.
        Load(uniform, UniformLoad, 4, 0, 6, 0.5f);
        BeamRecord point = Beam("G2", 6);
        Load(point, PointLoad, 3, 2);
        BeamRecord cantilever = Beam("C1", 2, CantileverSupport);
        Load(cantilever, UniformLoad, 1, 0, 2);
        project_.Settings.BeamCount = 3;
        project_.Beams[0] = uniform;
        project_.Beams[1] = point;
        project_.Beams[2] = cantilever;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Stores the same numbers under another unit mode without converting them: the load of 2 is
    // t/m in mode 0 and kN/m in mode 3. A second call overwrites p.Tav. The check is an EXPECT
    // because gtest's ASSERT macros need a function that returns void.
    std::string Write(int16_t unitMode) {
        project_.Settings.UnitMode = unitMode;
        const std::string path = (dir_ / "p.Tav").string();
        EXPECT_TRUE(WriteProjectFile(path, project_).ok);
        return path;
    }

    std::filesystem::path dir_;
    Project project_;
};

TEST_F(CmqCommand, JsonHasTheTextbookValuesAndLeavesCantileversOut) {
    const clitest::Run run = clitest::RunCli({"cmq", Write(0), "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json j = json::parse(run.out);
    EXPECT_EQ(j["format"], 1);
    ASSERT_EQ(j["beams"].size(), 2u);
    const double w = 2, L = 6, P = 3, a = 2, b = 4;
    const json& u = j["beams"][0];
    EXPECT_EQ(u["number"], 1);
    EXPECT_EQ(u["MemberName"], "G1");
    // With w = 2 and L = 6 the end moments are -2 x 36 / 12 = -6, M0 is 2 x 36 / 8 = 9 and the
    // reactions are 6.
    EXPECT_NEAR(u["CL"].get<double>(), -w * L * L / 12, 1e-9);
    EXPECT_NEAR(u["CR"].get<double>(), -w * L * L / 12, 1e-9);
    EXPECT_NEAR(u["M0"].get<double>(), w * L * L / 8, 1e-9);
    EXPECT_NEAR(u["M0max"].get<double>(), w * L * L / 8, 1e-9);
    EXPECT_EQ(u["xM0max"].get<double>(), 3.0);
    EXPECT_NEAR(u["QL"].get<double>(), w * L / 2, 1e-9);
    EXPECT_NEAR(u["QR"].get<double>(), w * L / 2, 1e-9);
    const json& p = j["beams"][1];
    EXPECT_EQ(p["number"], 2);
    // The load stands nearer the left end, so that end takes more: CL = -3 x 2 x 16 / 36 = -2.667
    // against CR = -1.333. A swap of the two ends would show here, while the symmetric beam above
    // cannot show it.
    EXPECT_NEAR(p["CL"].get<double>(), -P * a * b * b / (L * L), 1e-9);
    EXPECT_NEAR(p["CR"].get<double>(), -P * a * a * b / (L * L), 1e-9);
    // M0 is the moment at mid-span, 1 x 3 = 3, and M0max the one under the load, 3 x 2 x 4 / 6 =
    // 4.
    EXPECT_NEAR(p["M0"].get<double>(), P * a / L * (L / 2), 1e-9);  // the right part of the beam
    EXPECT_NEAR(p["M0max"].get<double>(), P * a * b / L, 1e-9);
    EXPECT_EQ(p["xM0max"].get<double>(), 2.0);
    EXPECT_NEAR(p["QL"].get<double>(), P * b / L, 1e-9);
    EXPECT_NEAR(p["QR"].get<double>(), P * a / L, 1e-9);
    EXPECT_EQ(j["units"]["CL"], "t*m");
}

TEST_F(CmqCommand, CsvAndTableInTheOutputUnit) {
    // SI input and output: the loads are kN, and so are the figures.
    const std::string path = Write(3);
    const clitest::Run csv = clitest::RunCli({"cmq", path, "--csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_EQ(csv.out.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(csv.out.find("CL (kN･m)"), std::string::npos);
    // 2 kN/m over 6 m: -6 kN·m at both ends, 9 at mid-span, 6 kN reactions.
    EXPECT_NE(csv.out.find("\r\n1,G1,6,-6.000,-6.000,9.000,9.000,3.000,6.000,6.000\r\n"), std::string::npos) << csv.out;
    const clitest::Run table = clitest::RunCli({"cmq", path});
    ASSERT_EQ(table.exitCode, 0) << table.err;
    EXPECT_NE(table.out.find("CL(kN*m)"), std::string::npos);
    EXPECT_NE(table.out.find("-6.000"), std::string::npos);
    EXPECT_EQ(table.out.find("C1"), std::string::npos);
}

TEST_F(CmqCommand, OneBeamAndRefusals) {
    const std::string path = Write(0);
    const clitest::Run one = clitest::RunCli({"cmq", path, "--beam", "2", "--json"});
    ASSERT_EQ(one.exitCode, 0) << one.err;
    EXPECT_EQ(json::parse(one.out)["beams"].size(), 1u);
    // A cantilever is left out silently from the whole list, but asking for it by number is an
    // error that gives the reason.
    const clitest::Run cantilever = clitest::RunCli({"cmq", path, "--beam", "3"});
    EXPECT_EQ(cantilever.exitCode, 2);
    EXPECT_NE(cantilever.err.find("cantilever"), std::string::npos);
    // BeamCount is 3, so 4 is the first number past the end.
    EXPECT_EQ(clitest::RunCli({"cmq", path, "--beam", "4"}).exitCode, 2);
    EXPECT_EQ(clitest::RunCli({"cmq", (dir_ / "missing.Tav").string()}).exitCode, 2);
    EXPECT_EQ(clitest::RunCli({"cmq", path, "--csv", "--json"}).exitCode, 2);
}

}  // namespace
}  // namespace zolk
