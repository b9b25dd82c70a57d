// zolktav-cli report: the calculation report as PDF, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/beam_section.h"
#include "model/member_conditions.h"
#include "model/units.h"
#include "storage/project_file.h"
#include "cli/cli_runner.h"

namespace zolk {
namespace {

namespace fs = std::filesystem;

using clitest::Quoted;

clitest::Run RunReportCli(std::vector<std::string> args, const std::string& envPrefix = "") {
    args.insert(args.begin(), "report");
    return clitest::RunCli(args, envPrefix);
}

std::string PdfText(const fs::path& pdf) {
    std::string out;
    const std::string cmd = "pdftotext -enc UTF-8 " + Quoted(pdf.string()) + " - 2>/dev/null";
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    return out;
}

bool HavePdfToText() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

BeamRecord Beam(const std::string& name, float span) {
    BeamRecord b;
    b.MemberName = name;
    b.SectionKind = KindWide;
    b.H = 400, b.B = 200, b.tw = 8, b.tf = 13, b.r = 13;
    b.SectionName = "H-400x200x8x13x13";
    b.Span = b.BucklingLength = span;
    b.MomentPos = span / 2;
    b.F = 2.4f;
    b.GradeName = "SS400";
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    SetMaterialConstants(b.Material, 1);
    ApplySectionProperties(b);
    b.LoadCount = 1;
    b.LoadType[0] = UniformLoad;
    b.LoadValue[0] = 4.9f;  // kN/m2
    b.LoadLengths[0] = {0, span, 0, 0};
    b.LoadHeight[0] = 3;
    return b;
}

class ReportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("zolk_report_cli_" + std::to_string(getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path WriteProject(const std::vector<BeamRecord>& beams, const std::string& name = "p.Tav",
                          bool cmqPage = false) {
        Project p;
        p.Settings.PrintCmqPage = cmqPage;
        p.Settings.BeamCount = static_cast<int16_t>(beams.size());
        p.Settings.UnitMode = 3;
        p.Settings.ReportHeading = "梁断面算定結果";
        p.Settings.PageNumbering = 2;
        p.Settings.FirstPageNumber = 3;
        for (std::size_t i = 0; i < beams.size(); ++i) p.Beams[i] = beams[i];
        const fs::path path = dir / name;
        EXPECT_TRUE(WriteProjectFile(path.string(), p).ok);
        return path;
    }

    fs::path dir;
};

TEST_F(ReportCommand, WritesThePdfOfEveryComputedBeam) {
    auto skipped = Beam("SKIP2", 5);
    skipped.NoCalc = 1;
    const fs::path project = WriteProject({Beam("G1", 6), skipped, Beam("G3", 7), Beam("G4", 4)});
    const fs::path pdf = dir / "report.pdf";
    clitest::Run o = RunReportCli({project.string(), "-o", pdf.string()});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(clitest::ReadWhole(pdf).rfind("%PDF-", 0), 0u);
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = PdfText(pdf);
    for (const char* expected : {"梁断面算定結果", "G1", "G3", "G4", "- 3 -", "- 4 -", "(kN/cm2)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("SKIP2"), std::string::npos);
    EXPECT_EQ(text.find("- 5 -"), std::string::npos);  // two pages only
}

// A girder with member conditions takes a page of its own between two plain
// beams: the pages and their numbers follow (3, 4, 5), and the page shows its
// cases and verdict, as the report window does.
TEST_F(ReportCommand, AMemberTakesAPageOfItsOwnAndThePagesFollow) {
    Project p;
    p.Settings.BeamCount = 3;
    p.Settings.UnitMode = 3;
    p.Settings.PageNumbering = 2;
    p.Settings.FirstPageNumber = 3;
    p.Beams[0] = Beam("G1", 6);
    p.Beams[1] = Beam("GM2", 6);
    p.Beams[2] = Beam("G3", 6);
    MemberConditions m;
    m.Ends = MemberEnds::FixedFixed;
    m.SeismicEndMoments = std::array<double, 2>{-300.0, 300.0};  // kN·m, as the loads are typed
    m.Braces = {1, 2, 3, 4, 5};
    p.AuxOf(2).Extension.Member = m;
    const fs::path project = dir / "member.Tav";
    ASSERT_TRUE(WriteProjectFile(project.string(), p).ok);
    const fs::path pdf = dir / "member.pdf";
    clitest::Run o = RunReportCli({project.string(), "-o", pdf.string()});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = PdfText(pdf);
    for (const char* expected : {"- 3 -", "- 4 -", "- 5 -", "GM2", "端部条件 固定－固定", "地震(正)", "地震(負)",
                                 "支配ケース"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("- 6 -"), std::string::npos);  // three pages
    // Page 4 holds the girder alone: G3 comes after its page break.
    const std::size_t member = text.find("GM2"), third = text.find("G3");
    ASSERT_NE(third, std::string::npos);
    EXPECT_LT(member, third);
    EXPECT_LT(text.find("- 4 -"), third);
}

// The project's "CMQ一覧を印刷する" adds the list after the beams, as the
// report window shows it: C = -wL²/12, M0 = wL²/8, Q = wL/2 of
// w = 4.9 kN/m2 x 3 m = 14.7 kN/m over 6 m; the cantilever left out.
TEST_F(ReportCommand, FollowsTheProjectsCmqListSwitch) {
    auto weightless = Beam("G1", 6);
    weightless.IgnoreSelfWeight = 1;
    auto cantilever = Beam("CANT2", 3);
    cantilever.SupportType = CantileverSupport;
    const fs::path project = WriteProject({weightless, cantilever}, "p.Tav", true);
    const fs::path pdf = dir / "cmq.pdf";
    clitest::Run o = RunReportCli({project.string(), "-o", pdf.string()});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = PdfText(pdf);
    // Page numbers start at 3: the beams on page 3, the list on page 4.
    for (const char* expected : {"ＣＭＱ一覧", "- 3 -", "- 4 -", "-44.100", "66.150", "44.100", "M0"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    EXPECT_EQ(text.find("- 5 -"), std::string::npos);
    const std::size_t list = text.find("ＣＭＱ一覧");
    EXPECT_EQ(text.find("CANT2", list), std::string::npos);
}

// With SOURCE_DATE_EPOCH the report is a reproducible file: its creation date
// is that time (1700000000 s is 2023-11-14 22:13:20 UTC) and two runs, whenever
// made, give the same bytes.
TEST_F(ReportCommand, SourceDateEpochMakesTheReportReproducible) {
    const fs::path project = WriteProject({Beam("G1", 6), Beam("G2", 7)});
    std::string first;
    for (const char* name : {"one.pdf", "two.pdf"}) {
        const fs::path pdf = dir / name;
        clitest::Run o = RunReportCli({project.string(), "-o", pdf.string()}, "env SOURCE_DATE_EPOCH=1700000000");
        ASSERT_EQ(o.exitCode, 0) << o.err;
        const std::string bytes = clitest::ReadWhole(pdf);
        EXPECT_NE(bytes.find("/CreationDate (D:20231114221320Z)"), std::string::npos);
        if (first.empty()) first = bytes;
        else EXPECT_TRUE(bytes == first) << "the two runs differ";
    }
    // Another time gives another date, the rest of the file the same.
    const fs::path later = dir / "later.pdf";
    ASSERT_EQ(RunReportCli({project.string(), "-o", later.string()}, "env SOURCE_DATE_EPOCH=0").exitCode, 0);
    const std::string bytes = clitest::ReadWhole(later);
    EXPECT_NE(bytes.find("/CreationDate (D:19700101000000Z)"), std::string::npos);
    EXPECT_EQ(bytes.size(), first.size());
}

TEST_F(ReportCommand, RunsWithoutADisplay) {
    const fs::path project = WriteProject({Beam("G1", 6)});
    const fs::path pdf = dir / "headless.pdf";
    clitest::Run o = RunReportCli({project.string(), "-o", pdf.string()}, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM");
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(clitest::ReadWhole(pdf).rfind("%PDF-", 0), 0u);
}

TEST_F(ReportCommand, ProjectWithEveryBeamSkippedGivesAOneSheetPdf) {
    auto b = Beam("G1", 6);
    b.NoCalc = 1;
    const fs::path project = WriteProject({b});
    const fs::path pdf = dir / "empty.pdf";
    clitest::Run o = RunReportCli({project.string(), "-o", pdf.string()});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_EQ(clitest::ReadWhole(pdf).rfind("%PDF-", 0), 0u);
    if (!HavePdfToText()) GTEST_SKIP() << "pdftotext is not installed";
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("梁断面算定結果"), std::string::npos);
    EXPECT_EQ(text.find("部 材 名"), std::string::npos);
}

TEST_F(ReportCommand, RefusesWhatItCannotReadAndWritesNothing) {
    const fs::path good = WriteProject({Beam("G1", 6)});
    const fs::path damaged = dir / "damaged.Tav";
    {
        std::string bytes = clitest::ReadWhole(good);
        std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    }
    const fs::path foreign = dir / "foreign.Tav";
    std::ofstream(foreign) << "not a project at all";
    const fs::path missingDefaults = dir / "nothing.Def";

    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* mentioned;  // in the message
    } cases[] = {
        {"damaged", {damaged.string(), "-o", (dir / "out.pdf").string()}, "damaged.Tav"},
        {"foreign", {foreign.string(), "-o", (dir / "out.pdf").string()}, "foreign.Tav"},
        {"missing", {(dir / "none.Tav").string(), "-o", (dir / "out.pdf").string()}, "none.Tav"},
        {"defaults", {good.string(), "-o", (dir / "out.pdf").string(), "--defaults", missingDefaults.string()},
         "nothing.Def"},
        {"no -o", {good.string()}, "-o"},
    };
    for (const Case& c : cases) {
        clitest::Run o = RunReportCli(c.args);
        EXPECT_EQ(o.exitCode, 2) << c.what;
        EXPECT_NE(o.err.find(c.mentioned), std::string::npos) << c.what << ": " << o.err;
        EXPECT_FALSE(fs::exists(dir / "out.pdf")) << c.what;
    }
}

TEST_F(ReportCommand, ADamagedProjectLeavesAnEarlierPdfAlone) {
    const fs::path damaged = dir / "damaged.Tav";
    std::ofstream(damaged) << "ZOLK";
    const fs::path pdf = dir / "keep.pdf";
    std::ofstream(pdf) << "earlier report";
    EXPECT_EQ(RunReportCli({damaged.string(), "-o", pdf.string()}).exitCode, 2);
    EXPECT_EQ(clitest::ReadWhole(pdf), "earlier report");
}

// A file-size limit stands in for a full disk: the writes fail part-way.
TEST_F(ReportCommand, AFullDiskIsAnErrorAndLeavesAnEarlierPdfAlone) {
    const fs::path project = WriteProject({Beam("G1", 6), Beam("G2", 7), Beam("G3", 8)});
    const fs::path pdf = dir / "keep.pdf";
    std::ofstream(pdf) << "earlier report";
    clitest::Run o = RunReportCli({project.string(), "-o", pdf.string()}, "trap '' XFSZ; ulimit -f 16;");
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("keep.pdf: cannot save"), std::string::npos) << o.err;
    EXPECT_EQ(clitest::ReadWhole(pdf), "earlier report");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2) << "no temporary file is left";
}

TEST_F(ReportCommand, UnwritableOutputIsAnError) {
    const fs::path project = WriteProject({Beam("G1", 6)});
    const fs::path pdf = dir / "no" / "such" / "folder" / "r.pdf";
    clitest::Run o = RunReportCli({project.string(), "-o", pdf.string()});
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("r.pdf"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(pdf));
}

// With no Japanese font to be found the report would print boxes: the command
// says so, exits 2 and writes nothing.
TEST_F(ReportCommand, NoJapaneseFontIsAnError) {
    const fs::path project = WriteProject({Beam("G1", 6)});
    const fs::path fonts = dir / "fonts";
    fs::create_directories(fonts);
    const fs::path conf = dir / "fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>"
                        << fonts.string() << "</dir><cachedir>" << (dir / "cache").string()
                        << "</cachedir></fontconfig>\n";
    const fs::path pdf = dir / "boxes.pdf";
    clitest::Run o = RunReportCli({project.string(), "-o", pdf.string()},
                                  "env FONTCONFIG_FILE=" + clitest::Quoted(conf.string()));
    EXPECT_EQ(o.exitCode, 2);
    EXPECT_NE(o.err.find("fonts-ipafont-mincho"), std::string::npos) << o.err;
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
}  // namespace zolk
