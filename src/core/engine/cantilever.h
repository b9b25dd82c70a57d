// Analysis of a cantilever fixed at the left end, in closed form per load piece.
#pragma once

#include <cstdint>

#include "engine/result_sums.h"
#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

struct CantileverEffects {
    float M = 0;        // moment at the fixed end, t·m
    float Q = 0;        // shear at the fixed end, t
    float EIDelta = 0;  // E·I·deflection of the free end, t·m3
};

// One load of type 1..6 (other types: nothing). a is its start from the fixed end,
// c0 the loaded length, x2 and x3 the part lengths (see AnalyzeCantilever), value
// already in t or t/m2; the full line load is value * height (a point load is
// value alone).
CantileverEffects CantileverLoadEffects(int16_t type, float L, float a, float c0, float x2,
                                        float x3, float value, float height);

// Adds every load and then the self weight (unless ignored) to `sums`; QR stays 0.
void AnalyzeCantilever(const BeamRecord& beam, const UnitFactors& factors,
                       const CheckResults& results, ResultSums& sums);

}  // namespace zolk
