// Stresses and the span/deflection ratio of a beam from the sums of its analysis.
#pragma once

#include "engine/result_sums.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

// Sets M, QL, QR, Delta, Sigma, QTau, Tau and SpanRatio of `results`; τ reads
// results.Largest (the shear along the member), which the caller fills first.
// A result that the beam's numbers cannot give is NaN, and NaN is judged NG:
// no positive span (all of them), no positive ZxEff (Sigma), AsxEff (Tau) or
// E·IxEff (Delta and SpanRatio).
void StressesAndRatios(const BeamRecord& beam, const ResultSums& sums, CheckResults& results);

// Two of its parts on their own, for a look at one figure before the rest (the
// section search): M and Sigma; Delta and SpanRatio. The same values as above.
void BendingStress(const BeamRecord& beam, const ResultSums& sums, CheckResults& results);
void DeflectionAndRatio(const BeamRecord& beam, const ResultSums& sums, CheckResults& results);

}  // namespace zolk
