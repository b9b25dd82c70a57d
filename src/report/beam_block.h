// What the report prints for one beam: the calculation table in the left half
// of its block, the drawing of the beam with its loads and the load table in
// the right half. The block reads the results of the beam's check, which the
// report runs right before composing it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/judge_beam.h"
#include "engine/member_check.h"
#include "model/check_records.h"
#include "model/records.h"
#include "report/report_frame.h"

namespace zolk::report {

constexpr int CalculationTableTag = 1;
constexpr int LoadTableTag = 2;

inline constexpr const char* CalculationTableFormat = "+<2100|+^2800;";
inline constexpr const char* LoadTableFormat = "+^300|+^600|+^650|+^550|+^550|+^550|+^550|+^550;";

constexpr int CalculationTableRowCount = 28;

struct BeamBlockData {
    const BeamRecord& beam;
    const CheckResults& results;
    const BeamJudgementRow& judgement;
    DeflectionLimits limits;  // those the beam was judged against
    ReportUnits units;
    // The member check whose verdict the results carry (a beam with member
    // conditions), for the place of the governing moment; none for a plain beam.
    const MemberCheck* member = nullptr;
};

struct CalculationRow {
    std::string label;
    std::string value;
    bool spacer = false;  // an empty row 1.0 mm high between the groups
};

// The 28 rows of the calculation table; row n is element n - 1.
std::array<CalculationRow, CalculationTableRowCount> CalculationTableRows(const BeamBlockData& data);

// Header cells of the load table for the output unit, then one row per load.
std::array<std::string, 8> LoadTableHeader(int16_t outputUnit);
std::vector<std::array<std::string, 8>> LoadTableRows(const BeamRecord& beam, const ReportUnits& units);

// Factor from the unit the loads were entered in to the output unit.
double LoadDisplayFactor(const ReportUnits& units);

// The calculation table at the left margin, `top` cm below the top margin.
void ComposeCalculationTable(ReportContext& report, const BeamBlockData& data, float top);

// The beam, its supports, its loads and the load table; `left` is the left
// edge of the right half, `top` the top of the block (cm from the margins).
void DrawBeamDiagram(ReportContext& report, const BeamBlockData& data, float left, float top);

// The load shapes above the beam line that starts at (x0, y0), `scale` cm per metre.
void DrawBeamLoads(ReportContext& report, const BeamRecord& beam, float x0, float y0, float scale);

// The load table (only when the beam has loads), centred under the beam drawing.
void ComposeLoadTable(ReportContext& report, const BeamRecord& beam, const ReportUnits& units,
                      float beamLeft, float beamRight, float top);

}  // namespace zolk::report
