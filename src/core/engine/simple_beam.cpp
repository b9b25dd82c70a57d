/*
 * Prepares simple-beam loads and passes the analysis to BeamLoadEffects, which adds to the
 * caller's sums.
 */
#include "engine/simple_beam.h"

#include <algorithm>

#include "engine/beam_loads.h"

namespace zolk {

int UsableLoadCount(const BeamRecord& beam) {
    return std::clamp<int>(beam.LoadCount, 0, MaxLoads);
}

// Both lengths are zeroed first, so they are defined even when the result is false. A symmetric
// triangle with len[1] = 4 gives x1 = 2, x2 = 0.
bool SimpleBeamLoadShape(int16_t type, const std::array<float, 4>& len, float& x1, float& x2) {
    x1 = 0;
    x2 = 0;
    switch (type) {
        case PointLoad: return true;
        case TriangleRisingRight: x1 = len[1]; return true;
        case TriangleRisingLeft: return true;
        case UniformLoad: x2 = len[1]; return true;
        case TrapezoidLoad: x1 = len[1]; x2 = len[2]; return true;
        case SymmetricTriangle: x1 = len[1] / 2; return true;
        default: return false;
    }
}

void AnalyzeSimpleBeam(const BeamRecord& beam, const UnitFactors& factors,
                       const CheckResults& results, ResultSums& sums) {
    BeamLoadEffects(beam, factors, false).AddTo(beam, beam.MomentPos, results, sums);
}

}  // namespace zolk
