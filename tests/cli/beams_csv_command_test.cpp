// export-beams and import-beams as a user runs them: the examples come back
// with the same dump and check, refused rows are named on stderr with nothing
// written, and --append-to adds after a project's beams.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "cli/cli_runner.h"
#include "storage/test_files.h"

namespace zolk::cli {
namespace {

using clitest::RunCli;
using zolk::testing::ReadBytes;
using zolk::testing::TempFolder;
using zolk::testing::WriteBytes;

std::string Example(const std::string& name) { return std::string(ZOLK_SOURCE_DIR) + "/examples/" + name + ".Tav"; }

nlohmann::json Json(const clitest::Run& run) {
    EXPECT_EQ(run.exitCode < 2, true) << run.err;
    return nlohmann::json::parse(run.out);
}

// The beams of a dump with what the table does not hold taken out: the
// allowables of the last check and the list position of the section.
nlohmann::json HeldBeams(const nlohmann::json& dump) {
    nlohmann::json beams = nlohmann::json::array();
    const int count = dump["settings"]["BeamCount"];
    for (int i = 0; i < count; ++i) {
        nlohmann::json b = dump["beams"][i];
        b.erase("Allowables");
        b.erase("SizeIndex");
        beams.push_back(b);
        // The aux slot's table type and its extension fields (absent when not set).
        for (const char* key : {"TableType", "MomentAtMax", "LbGiven", "CheckOptions", "Member"}) {
            if (dump["aux"][i].contains(key)) beams.back()[key] = dump["aux"][i][key];
        }
    }
    return beams;
}

TEST(BeamsCsvCommand, ExamplesComeBackWithTheSameDumpAndCheck) {
    TempFolder dir;
    for (const char* name : {"office-floor", "workshop-conventional"}) {
        const std::string csv = dir.File(std::string(name) + ".csv"), tav = dir.File(std::string(name) + ".Tav");
        ASSERT_EQ(RunCli({"export-beams", Example(name), "-o", csv}).exitCode, 0) << name;
        ASSERT_EQ(ReadBytes(csv).substr(0, 3), "\xEF\xBB\xBF");
        const clitest::Run imported = RunCli({"import-beams", csv, "-o", tav});
        ASSERT_EQ(imported.exitCode, 0) << imported.err;
        EXPECT_EQ(HeldBeams(Json(RunCli({"dump", tav}))), HeldBeams(Json(RunCli({"dump", Example(name)})))) << name;

        nlohmann::json before = Json(RunCli({"check", Example(name), "--json"}));
        nlohmann::json after = Json(RunCli({"check", tav, "--json"}));
        EXPECT_EQ(after["beams"], before["beams"]) << name;
        // A conventional table makes a conventional-input project.
        EXPECT_EQ(after["UnitMode"].get<int>() / 2, before["UnitMode"].get<int>() / 2);
    }
}

TEST(BeamsCsvCommand, Cp932OutputReadsBackToo) {
    TempFolder dir;
    ASSERT_EQ(RunCli({"export-beams", Example("office-floor"), "-o", dir.File("b.csv"), "--encoding", "cp932"}).exitCode, 0);
    const std::string bytes = ReadBytes(dir.File("b.csv"));
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(bytes.find("\x95\x94\x8D\xDE\x96\xBC"), std::string::npos);  // 部材名 in CP932
    ASSERT_EQ(RunCli({"import-beams", dir.File("b.csv"), "-o", dir.File("b.Tav")}).exitCode, 0);
    EXPECT_EQ(HeldBeams(Json(RunCli({"dump", dir.File("b.Tav")}))), HeldBeams(Json(RunCli({"dump", Example("office-floor")}))));
}

TEST(BeamsCsvCommand, RefusedRowsAreNamedAndNothingIsWritten) {
    TempFolder dir;
    const std::string csv = dir.File("b.csv");
    ASSERT_EQ(RunCli({"export-beams", Example("office-floor"), "-o", csv}).exitCode, 0);
    std::string text = ReadBytes(csv);
    // Beam 2's span "9" as "9,5" in a quoted cell, and beam 3's section not in the tables.
    const std::size_t g2 = text.find("SS400,9,3,");
    ASSERT_NE(g2, std::string::npos);
    text.replace(g2, 10, "SS400,\"9,5\",3,");
    const std::size_t g3 = text.find("H-450x200x9x14x13");
    text.replace(g3, 17, "H-450x200x9x14x99");
    WriteBytes(csv, text);

    const clitest::Run r = RunCli({"import-beams", csv, "-o", dir.File("out.Tav")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(csv + ": line 3, column 11 (ｽﾊﾟﾝ長(m)): not a plain number"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(csv + ": line 6, column 5 (断面): the section is not in the table"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("out.Tav")));
}

TEST(BeamsCsvCommand, AppendToAddsAfterTheProjectsBeams) {
    TempFolder dir;
    const std::string csv = dir.File("b.csv");
    ASSERT_EQ(RunCli({"export-beams", Example("office-floor"), "-o", csv}).exitCode, 0);
    const clitest::Run r = RunCli({"import-beams", csv, "--append-to", Example("office-floor"), "-o", dir.File("16.Tav")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json both = Json(RunCli({"dump", dir.File("16.Tav")}));
    ASSERT_EQ(both["settings"]["BeamCount"], 16);
    const nlohmann::json held = HeldBeams(both);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(held[i + 8], held[i]) << i;

    // Seven times eight beams would be more than a project holds.
    std::string previous = dir.File("16.Tav");
    for (int k = 3; k <= 6; ++k) {
        const std::string next = dir.File(std::to_string(8 * k) + ".Tav");
        ASSERT_EQ(RunCli({"import-beams", csv, "--append-to", previous, "-o", next}).exitCode, 0);
        previous = next;
    }
    const clitest::Run full = RunCli({"import-beams", csv, "--append-to", previous, "-o", dir.File("56.Tav")});
    EXPECT_EQ(full.exitCode, 2);
    EXPECT_NE(full.err.find("8 beams do not fit after the 48"), std::string::npos) << full.err;
    EXPECT_FALSE(std::filesystem::exists(dir.File("56.Tav")));
}

TEST(BeamsCsvCommand, AppendingRefusesATableOfTheOtherUnitAndTheInputAsOutput) {
    TempFolder dir;
    const std::string csv = dir.File("si.csv"), copy = dir.File("copy.Tav");
    ASSERT_EQ(RunCli({"export-beams", Example("office-floor"), "-o", csv}).exitCode, 0);
    const clitest::Run units = RunCli({"import-beams", csv, "--append-to", Example("workshop-conventional"), "-o", dir.File("x.Tav")});
    EXPECT_EQ(units.exitCode, 2);
    EXPECT_NE(units.err.find("loads in N, but"), std::string::npos) << units.err;
    EXPECT_NE(units.err.find("takes them in kg"), std::string::npos) << units.err;

    WriteBytes(copy, ReadBytes(Example("office-floor")));
    const clitest::Run same = RunCli({"import-beams", csv, "--append-to", copy, "-o", copy});
    EXPECT_EQ(same.exitCode, 2);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(Example("office-floor")));
}

}  // namespace
}  // namespace zolk::cli
