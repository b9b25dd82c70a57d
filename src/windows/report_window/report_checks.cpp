/*
 * Scans the calculated beams of a project for two data problems and returns their 1-based numbers
 * in ascending order. A beam cannot be in both lists, since UsableSpan sends it either to the span
 * list or on to the load check.
 */
#include "report_window/report_checks.h"

#include <algorithm>
#include <cmath>

#include "engine/beam_data_faults.h"

namespace zolk::ui {
namespace {

// isfinite also rejects infinity, which the comparison with 0 would let through.
bool UsableSpan(float span) { return std::isfinite(span) && span > 0; }

}  // namespace

std::vector<int> BeamsWithUnusableSpan(const Project& project) {
    std::vector<int> out;
    const int count = std::clamp<int>(project.Settings.BeamCount, 0, MaxBeams);
    for (int a = 1; a <= count; ++a)
        if (project.Beam(a).NoCalc == 0 && !UsableSpan(project.Beam(a).Span)) out.push_back(a);
    return out;
}

std::vector<int> BeamsWithLoadsBeyondSpan(const Project& project) {
    std::vector<int> out;
    const int count = std::clamp<int>(project.Settings.BeamCount, 0, MaxBeams);
    for (int a = 1; a <= count; ++a) {
        const BeamRecord& beam = project.Beam(a);
        if (beam.NoCalc != 0 || !UsableSpan(beam.Span)) continue;
        // The check's own rule: past either end by more than 1e-5 of the span.
        for (const BeamDataFault& fault : BeamDataFaults(beam)) {
            if (fault.code == BeamFaultCode::LoadOutsideSpan) {
                out.push_back(a);
                // One fault is enough; going on would list a beam with two such loads twice.
                break;
            }
        }
    }
    return out;
}

}  // namespace zolk::ui
