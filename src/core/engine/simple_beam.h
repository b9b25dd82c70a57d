// Analysis of a simple beam: each load and the self weight through the
// load-effect routine, superposed.
#pragma once

#include <array>
#include <cstdint>

#include "engine/result_sums.h"
#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

// Adds the moment at the beam's MomentPos, both reactions and the mid-span
// deflection of every load and then of the self weight (unless ignored) to `sums`.
// `results` supplies E and IxEff for the deflection.
void AnalyzeSimpleBeam(const BeamRecord& beam, const UnitFactors& factors,
                       const CheckResults& results, ResultSums& sums);

// The rising part X1 and flat part X2 the load-effect routine of a simple beam
// cuts load type `type` into, from its lengths; false for a type that is no load.
bool SimpleBeamLoadShape(int16_t type, const std::array<float, 4>& len, float& x1, float& x2);

// Number of loads of a beam that can be read: LoadCount limited to 0..20.
int UsableLoadCount(const BeamRecord& beam);

}  // namespace zolk
