// The judgement of one checked beam into NG flags.
#pragma once

#include <cmath>

#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

// The deflection limit (cm) and span/deflection limit that apply to the beam:
// its support's default for its load duration, or its own limits.
struct DeflectionLimits {
    float Delta = 0;
    int32_t SpanRatio = 0;
};
DeflectionLimits DeflectionLimitsOf(const BeamRecord& beam, const DefaultsRecord& defaults);

// Sets BendingNG, ShearNG, DeflectionNG, SpanRatioNG and DesignNG of `row`; the
// width-thickness flags are left as they are. NG only when strictly beyond the
// limit, and for any value that is not a number. DesignNG also when a result is
// not finite or the beam's data has a fault (BeamDataFaults), whatever the flags.
void JudgeBeam(const BeamRecord& beam, const DefaultsRecord& defaults,
               const CheckResults& results, BeamJudgementRow& row);

// Its tests of one figure each, "not within" rather than "beyond", so NaN fails every one.
inline bool BendingNGOf(const CheckResults& r) { return !(std::fabs(r.Sigma) <= r.FbCheck); }
inline bool ShearNGOf(const CheckResults& r) { return !(std::fabs(r.Tau) <= r.FsCheck); }
inline bool DeflectionNGOf(const CheckResults& r, const DeflectionLimits& l) { return !(std::fabs(r.Delta) <= l.Delta); }
inline bool SpanRatioNGOf(const CheckResults& r, const DeflectionLimits& l) {
    return !(std::fabs(r.SpanRatio) >= static_cast<float>(l.SpanRatio));
}

}  // namespace zolk
