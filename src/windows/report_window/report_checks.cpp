#include "report_window/report_checks.h"

#include <algorithm>
#include <cmath>

namespace zolk::ui {
namespace {

// Lengths are typed with three decimals: a load ending a little past the span
// through rounding is not a fault.
constexpr float Tolerance = 0.0005f;

float LoadEnd(const BeamRecord& beam, std::size_t i) {
    const auto& L = beam.LoadLengths[i];
    switch (beam.LoadType[i]) {
        case PointLoad: return L[0];
        case TriangleRisingRight:
        case TriangleRisingLeft:
        case UniformLoad: return L[0] + L[1];
        case SymmetricTriangle: return L[0] + L[1] + L[2];
        case TrapezoidLoad: return L[0] + L[1] + L[2] + L[3];
        default: return 0;
    }
}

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
        const int loads = std::clamp<int>(beam.LoadCount, 0, MaxLoads);
        for (int i = 0; i < loads; ++i) {
            const float end = LoadEnd(beam, static_cast<std::size_t>(i));
            if (!std::isfinite(end) || end > beam.Span + Tolerance) {
                out.push_back(a);
                break;
            }
        }
    }
    return out;
}

}  // namespace zolk::ui
