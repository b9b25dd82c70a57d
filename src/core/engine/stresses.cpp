#include "engine/stresses.h"

#include <cmath>
#include <limits>

#include "engine/beam_maxima.h"

namespace zolk {

void StressesAndRatios(const BeamRecord& beam, const ResultSums& sums, CheckResults& results) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    const bool hasSpan = beam.Span > 0;
    results.M = hasSpan ? sums.M : NaN;
    results.QL = hasSpan ? sums.QL : NaN;
    results.QR = hasSpan ? sums.QR : NaN;
    results.Delta = hasSpan && results.E * results.IxEff > 0 ? sums.Delta : NaN;

    const float Q = ShearForTau(results);
    results.QTau = Q;
    results.Sigma = results.ZxEff > 0 ? static_cast<float>(100.0 * results.M / results.ZxEff) : NaN;
    results.Tau = results.AsxEff > 0 ? static_cast<float>(Q / results.AsxEff) : NaN;

    if (std::isnan(results.Delta))
        results.SpanRatio = NaN;
    else if (std::fabs(results.Delta) > 0)
        results.SpanRatio = beam.Span * 100 / results.Delta;
    else
        results.SpanRatio = 1.0e7f;
}

}  // namespace zolk
