// What the report prints of a beam with member conditions, besides its
// calculation table and drawing: the conditions, every case judged at every
// checked position, the shear of each case, the long-term deflection, the
// bracing rule and the verdict over all cases. It goes into the right half of
// the beam's block under the load table when it fits there; otherwise the
// beam takes a whole page and this goes across the lower half (and on to
// further pages when even that cannot hold it).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/judge_beam.h"
#include "engine/member_check.h"
#include "model/member_conditions.h"
#include "model/records.h"
#include "report/report_frame.h"
#include "report/table_writer.h"

namespace zolk::report {

constexpr int MemberConditionsTag = 11;
constexpr int MemberCaseTableTag = 12;
constexpr int MemberShearTableTag = 13;
constexpr int MemberSummaryTag = 14;
constexpr int MemberLegendTag = 15;

constexpr int MemberCaseColumns = 10;
constexpr int MemberShearColumns = 9;

// Column widths for the right half of a block (twips); a whole-width layout
// stretches them.
inline constexpr const char* MemberConditionsFormat = "+<1280|+<3100;";
inline constexpr const char* MemberCaseTableFormat = "+^540|+^560|+^400|+^520|+^480|+^480|+^380|+^300|+^400|+^320;";
inline constexpr const char* MemberShearTableFormat = "+^540|+^520|+^520|+^520|+^400|+^480|+^480|+^400|+^320;";
inline constexpr const char* MemberSummaryFormat = "+<1280|+<3100;";

// Font sizes: in the right half as the load table; across a whole page larger.
constexpr double MemberHalfPoints = 7;
constexpr double MemberFullPoints = 9;

struct MemberBlockTexts {
    std::vector<std::array<std::string, 2>> conditions;  // label, value
    std::array<std::string, MemberCaseColumns> caseHeader;
    std::vector<std::array<std::string, MemberCaseColumns>> caseRows;  // by case, then x
    std::string caseLegend;                                           // empty without seismic cases
    std::array<std::string, MemberShearColumns> shearHeader;
    std::vector<std::array<std::string, MemberShearColumns>> shearRows;  // one a case
    std::vector<std::array<std::string, 2>> summary;  // deflection, bracing, verdict, notes
};

// The short name of a case on the page: "長期", "地震(正)", "地震(負)".
std::string MemberCaseShortName(MemberCase c);

// The case that decides the verdict: the first that fails (by the largest
// ratio among the failing), else the one with the largest ratio. Empty when
// the member has no cases.
std::string GoverningMemberCase(const MemberCheck& check);

// The texts of the member part of a block, in the output unit.
MemberBlockTexts MemberBlockRows(const MemberCheck& check, const MemberConditions& member, const BeamRecord& beam,
                                 const DeflectionLimits& limits, const ReportUnits& units);

// Lays the member part out at (x, y) twips on the sheet, `width` wide, in
// `points`; a page break is made before a row that would pass `bottom` (and
// the table's header repeated on the new page), unless `bottom` is 0.
// Returns the height it took on its last page. With `measureOnly` nothing is
// added and no page made: the height it would take on one page.
// `smallest`, when given, gets the smallest size a cell's text was set in to fit.
Twips LayMemberBlock(ReportContext& report, const MemberBlockTexts& texts, Twips x, Twips y, Twips width,
                     double points, Twips bottom, bool measureOnly, double* smallest = nullptr);

// The smallest size a text of the member part may be set in to fit its cell
// and still read well; below it the part goes across a whole page.
constexpr double MemberLegiblePoints = 5.5;

}  // namespace zolk::report
