// One sign for people: what the tables, notes, CSV and readouts show of a
// moment is the check's own, positive for downward loads on a simple beam
// (sagging) and on a cantilever (hogging at the root).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/check_display.h"
#include "engine/check_service.h"
#include "engine/result_tables.h"
#include "engine_test_util.h"

namespace zolk {
namespace {

std::vector<std::vector<std::string>> Rows(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(csv.substr(3));  // after the byte-order mark
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream l(line);
        while (std::getline(l, cell, ',')) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

TEST(SignConvention, CantileverMomentReadsAsTheCheckGivesIt) {
    // 1 t at 1.5 m and 2 t at 3 m on a 3 m cantilever: the root moment is
    // 1·1.5 + 2·3 = 7.5 t·m hogging, largest there.
    Project p;
    p.Settings.BeamCount = 1;
    BeamRecord& b = p.Beam(1);
    b = test::PlainBeam(3);
    b.SupportType = CantileverSupport;
    test::AddLoad(b, PointLoad, 1, 1.5f);
    test::AddLoad(b, PointLoad, 2, 3);
    const CheckSetting setting = MakeCheckSetting(test::TestDefaults(), ConventionalUnits, ConventionalUnits);
    const std::vector<CheckedBeam> checked = CheckProjectBeams(p, setting);
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_NEAR(checked[0].results.M, 7.5, 1e-5);

    const auto rows = Rows(CheckResultsCsv(checked, test::TestDefaults(), UnitFactors{}, ConventionalUnits,
                                           CsvEncoding::Utf8WithBom));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][6], "7.500");

    const BeamDiagramData d = BeamDiagrams(checked[0].beam, UnitFactors{}, checked[0].results);
    EXPECT_LT(d.points.front().M, 0);  // the plot: M on the tension side
    const auto points = Rows(DiagramCsv(d, UnitFactors{}, ConventionalUnits, CsvEncoding::Utf8WithBom));
    ASSERT_GT(points.size(), 2u);
    EXPECT_EQ(points[1][0], "0");
    EXPECT_EQ(std::stod(points[1][1]), 7.5);
    EXPECT_EQ(InCheckSign(d, d.maxM.value), 7.5);
}

// An upward deflection: the table's L/ and the CSV's read the same.
TEST(SignConvention, UpwardDeflectionReadsTheSameInTableAndCsv) {
    Project p;
    p.Settings.BeamCount = 1;
    p.Beam(1) = test::PlainBeam(6);
    test::AddLoad(p.Beam(1), UniformLoad, -1.0f, 0, 6, 0, 0, 1.0f);
    const CheckSetting setting = MakeCheckSetting(test::TestDefaults(), ConventionalUnits, ConventionalUnits);
    const std::vector<CheckedBeam> checked = CheckProjectBeams(p, setting);
    const CheckResults& r = checked[0].results;
    ASSERT_LT(r.SpanRatio, 0);
    const auto rows = Rows(CheckResultsCsv(checked, test::TestDefaults(), UnitFactors{}, ConventionalUnits,
                                           CsvEncoding::Utf8WithBom));
    EXPECT_EQ("L/" + rows[1][17], SpanRatioText(r.SpanRatio));
    EXPECT_EQ(rows[1][15], DeflectionText(r.Delta));
    EXPECT_EQ(rows[1][15][0], '-');
}

}  // namespace
}  // namespace zolk
