/*
 * Turns the load analysis of simple beams into rows for frame analysis; the project pass asks for
 * one row per beam and keeps those that could be formed.
 */
#include "engine/cmq.h"

#include <algorithm>
#include <cmath>

#include "engine/beam_analysis.h"
#include "engine/member_check.h"

namespace zolk {

bool CmqOf(const BeamRecord& beam, const UnitFactors& factors, CmqRow& out) {
    if (beam.SupportType != SimpleSupport) return false;
    const BeamAnalysis an = AnalyseBeam(beam, factors);
    if (!an.valid) return false;
    // Reached after both refusals, so a false return leaves `out` as the caller passed it.
    out.MemberName = beam.MemberName;
    out.Span = beam.Span;
    const auto c = FixedEndMoments(an);
    out.CL = c[0];
    out.CR = c[1];
    out.M0 = an.M(an.span / 2);
    const BeamExtreme m = LargestMoment(an);
    out.M0max = m.value;
    out.xM0max = m.x;
    out.QL = an.reactionLeft;
    out.QR = an.reactionRight;
    return true;
}

std::vector<CmqRow> ProjectCmq(const Project& project, const UnitFactors& factors, int only) {
    std::vector<CmqRow> rows;
    // A stored count below 0 or above MaxBeams is cut to the range the 1-based loop can index.
    const int count = std::clamp<int>(project.Settings.BeamCount, 0, MaxBeams);
    for (int n = 1; n <= count; ++n) {
        if (only && n != only) continue;
        CmqRow row;
        row.number = n;
        if (CmqOf(project.Beam(n), factors, row)) rows.push_back(row);
    }
    return rows;
}

}  // namespace zolk
