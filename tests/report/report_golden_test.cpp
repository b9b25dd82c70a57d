// The report's display list of fixed projects against the one kept in
// tests/report/golden/: what makes the report faster must not change a single
// primitive. After a deliberate change of the report's content, write the
// files again with
//   ZOLK_UPDATE_GOLDEN=1 build/tests/test_report --gtest_filter='ReportGolden*'
// and look at the diff before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../bench/bench_projects.h"
#include "display_list_text.h"
#include "report_fixtures.h"
#include "storage/project_file.h"

namespace zolk::report {
namespace {

const std::string GoldenDir = ZOLK_SOURCE_DIR "/tests/report/golden/";

std::string ReportText(Project project) {
    testing::EnsureApp();
    ProjectReport built;
    BuildProjectReport(project, BuiltInDefaults(), built);
    std::string text = testing::DisplayListText(built.context.canvas.document);
    for (std::size_t n = 0; n < built.beamPages.size(); ++n)
        text += "beam " + std::to_string(n + 1) + " page " + std::to_string(built.beamPages[n]) + "\n";
    return text;
}

// The first beams of the benchmarks' project: every beam of both examples
// with 20 loads, and the member names of every length it has.
Project TwentyLoadProject() {
    Project p = bench::FiftyBeamProject(ZOLK_SOURCE_DIR);
    p.Settings.BeamCount = 14;
    return p;
}

// Long texts with and without spaces in every box the user fills, so that
// wrapping and setting smaller are both reached.
Project LongTextProject() {
    Project p = bench::FiftyBeamProject(ZOLK_SOURCE_DIR);
    p.Settings.BeamCount = 5;
    p.Settings.ReportHeading = "梁断面算定結果 " + std::string(40, 'W') + " 鉄骨造事務所ビル新築工事 構造計算書";
    const char* names[] = {"大梁 通り芯Ａ～Ｂ間 二階床 柱際 ﾊﾝﾁ付き", "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
                           "G 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20", "ｽﾊﾟﾝ中央 小梁 (ﾃﾞｯｷ受け)", ""};
    for (int n = 1; n <= 5; ++n) {
        BeamRecord& b = p.Beam(n);
        b.MemberName = names[n - 1];
        b.GradeName = n % 2 ? "SN490B 特記仕様書による" : "SS400";
        b.SizeText = b.SizeText + " (" + std::string(static_cast<std::size_t>(n * 9), 'x') + ")";
    }
    return p;
}

void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::string path = GoldenDir + name + ".txt";
    if (std::getenv("ZOLK_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << path << " (ZOLK_UPDATE_GOLDEN=1 writes it)";
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == actual) return;
    // The first line that differs says what changed; the whole text goes
    // beside the test program for a diff.
    std::istringstream a(actual), e(expected.str());
    std::string la, le;
    int line = 0;
    while (true) {
        ++line;
        const bool moreA = static_cast<bool>(std::getline(a, la)), moreE = static_cast<bool>(std::getline(e, le));
        if (!moreA && !moreE) break;
        if (la != le || moreA != moreE) break;
    }
    const std::string written = name + ".actual.txt";
    std::ofstream(written, std::ios::binary) << actual;
    ADD_FAILURE() << name << ": the display list differs from " << path << " first at line " << line
                  << "\n  expected: " << le << "\n  actual:   " << la << "\n(whole text in " << written << ")";
}

TEST(ReportGolden, ExamplesFiftyBeamsAndLongTextsGiveTheKeptDisplayList) {
    struct Case {
        const char* name;
        Project project;
    };
    Project office, workshop;
    ASSERT_TRUE(ReadProjectFile(ZOLK_SOURCE_DIR "/examples/office-floor.Tav", office).ok);
    ASSERT_TRUE(ReadProjectFile(ZOLK_SOURCE_DIR "/examples/workshop-conventional.Tav", workshop).ok);
    const Case cases[] = {
        {"office-floor", office},
        {"workshop-conventional", workshop},
        {"twenty-loads", TwentyLoadProject()},
        {"long-texts", LongTextProject()},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.project.Settings.BeamCount > 0, true) << c.name;
        ExpectGolden(c.name, ReportText(c.project));
    }
}

}  // namespace
}  // namespace zolk::report
