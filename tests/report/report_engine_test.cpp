// The report with the real beam check: the blocks print what the check found.
#include <gtest/gtest.h>

#include "common/number_format.h"
#include "engine/check_beam.h"
#include "report_fixtures.h"

namespace zolk::report {
namespace {

using testing::LoadedBeam;
using testing::ProjectOf;

TEST(ReportWithEngine, BlocksShowTheCheckOfTheirBeam) {
    auto g1 = LoadedBeam("G1", 6), g2 = LoadedBeam("G2", 8), g3 = LoadedBeam("G3", 4);
    g2.NoCalc = 1;
    Project project = ProjectOf({g1, g2, g3}, 0);
    DefaultsRecord defaults = BuiltInDefaults();
    CheckResults results;
    BeamJudgementTable judgements{};
    BeamPageTable pages{};
    ReportContext context = testing::SetUpContext();
    const ReportUnits units = ReportUnitsForMode(0);
    ReportSources sources = EngineReportSources(project, defaults, units, results, judgements);
    BuildReport(context, sources, pages);
    ASSERT_EQ(context.totalPages, 1);

    // Each beam checked on its own gives the numbers its block shows.
    Project fresh = ProjectOf({g1, g2, g3}, 0);
    for (auto [beam, block] : {std::pair{1, 0}, std::pair{3, 1}}) {
        CheckResults own;
        BeamJudgementTable ownJudgements{};
        CheckBeam(fresh, beam, defaults, units.factors, own, ownJudgements);
        const ReportPage& page = context.canvas.document.pages[0];
        EXPECT_EQ(testing::CellAt(page, CalculationTableTag, 6, 1, block)->text.text,
                  FormatPattern(own.M, "#0.000") + " (t･m)   ");
        EXPECT_EQ(testing::CellAt(page, CalculationTableTag, 7, 1, block)->text.text,
                  FormatPattern(own.QL, "#0.000") + " (t)     ");
        EXPECT_EQ(testing::CellAt(page, CalculationTableTag, 18, 1, block)->text.text,
                  FormatPattern(own.FbCheck, "#0.000") + " (t/cm2) ");
        EXPECT_EQ(judgements[static_cast<std::size_t>(beam - 1)], ownJudgements[static_cast<std::size_t>(beam - 1)]);
    }
    // Printing reads the project: not even the allowables of its checks go into it.
    EXPECT_EQ(project, ProjectOf({g1, g2, g3}, 0));
}

}  // namespace
}  // namespace zolk::report
