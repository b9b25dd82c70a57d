/*
 * Derives stresses and the deflection ratio from the finished sums, passing NaN on wherever a
 * divisor or the span is not positive.
 */
#include "engine/stresses.h"

#include <cmath>
#include <limits>

#include "engine/beam_maxima.h"

namespace zolk {

namespace {
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
}  // namespace

void BendingStress(const BeamRecord& beam, const ResultSums& sums, CheckResults& results) {
    results.M = beam.Span > 0 ? sums.M : NaN;
    // The 100 turns t·m into t·cm: M = 5 with ZxEff = 500 gives 1.0. A NaN M carries through to
    // Sigma.
    results.Sigma = results.ZxEff > 0 ? static_cast<float>(100.0 * results.M / results.ZxEff) : NaN;
}

// Span is in metres and Delta in centimetres: 6 m over 1.5 cm gives 400. Zero deflection gets
// 1.0e7 in place of a division by zero.
void DeflectionAndRatio(const BeamRecord& beam, const ResultSums& sums, CheckResults& results) {
    results.Delta = beam.Span > 0 && results.E * results.IxEff > 0 ? sums.Delta : NaN;
    if (std::isnan(results.Delta))
        results.SpanRatio = NaN;
    else if (std::fabs(results.Delta) > 0)
        results.SpanRatio = beam.Span * 100 / results.Delta;
    else
        results.SpanRatio = 1.0e7f;
}

void StressesAndRatios(const BeamRecord& beam, const ResultSums& sums, CheckResults& results) {
    const bool hasSpan = beam.Span > 0;
    results.QL = hasSpan ? sums.QL : NaN;
    results.QR = hasSpan ? sums.QR : NaN;
    BendingStress(beam, sums, results);
    DeflectionAndRatio(beam, sums, results);

    const float Q = ShearForTau(results);
    results.QTau = Q;
    results.Tau = results.AsxEff > 0 ? static_cast<float>(Q / results.AsxEff) : NaN;
}

}  // namespace zolk
