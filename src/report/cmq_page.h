// The CMQ list at the end of the report: every simple beam's fixed-end
// moments CL, CR, its simple-beam moment M0 and its reactions QL, QR, in the
// output unit, numbered as the beam list, for the frame analysis. It is the
// list of the CMQ一覧 window and of `zolktav-cli cmq`, laid out as a table
// over as many pages as it needs, each with the title and the header row.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/cmq.h"
#include "report/report_frame.h"

namespace zolk::report {

constexpr int CmqTableTag = 3;

// No, member name, span, CL, CR, M0, QL, QR: 9350 twips, the printable width.
inline constexpr const char* CmqTableFormat = "+^500|+<2400|+^1100|+^1070|+^1070|+^1070|+^1070|+^1070;";

inline constexpr const char* CmqPageTitle = "●ＣＭＱ一覧";
inline constexpr const char* CmqPageNote = "片持梁は含みません。C は下端引張を正とします。";

// Heights of the header row and of a beam's row.
constexpr Twips CmqHeaderRowHeight = 620;
constexpr Twips CmqRowHeight = 360;

using CmqCells = std::array<std::string, 8>;

// The header cells in the output unit, and one row of cells a beam.
CmqCells CmqTableHeader(int16_t outputUnit);
CmqCells CmqTableRow(const CmqRow& row, const UnitFactors& factors);

// How many beams' rows one page holds below the title and the header.
int CmqRowsPerPage(const ReportContext& report);

// The list on the current page and as many more as it needs (the caller
// starts the first one). Nothing for an empty list.
void ComposeCmqPages(ReportContext& report, const std::vector<CmqRow>& rows, const ReportUnits& units);

}  // namespace zolk::report
