#include "engine/judge_beam.h"

#include <cmath>

#include "engine/beam_data_faults.h"

namespace zolk {

DeflectionLimits DeflectionLimitsOf(const BeamRecord& beam, const DefaultsRecord& d) {
    const bool shortTerm = beam.ShortTerm != 0;
    DeflectionLimits l;
    if (beam.OwnDeflLimits) {
        l.Delta = shortTerm ? beam.DeflLimitShort : beam.DeflLimitLong;
        l.SpanRatio = shortTerm ? beam.SpanRatioShort : beam.SpanRatioLong;
    } else if (beam.SupportType == CantileverSupport) {
        l.Delta = shortTerm ? d.CantDeflShort : d.CantDeflLong;
        l.SpanRatio = shortTerm ? d.CantRatioShort : d.CantRatioLong;
    } else {
        l.Delta = shortTerm ? d.SimpleDeflShort : d.SimpleDeflLong;
        l.SpanRatio = shortTerm ? d.SimpleRatioShort : d.SimpleRatioLong;
    }
    return l;
}

void JudgeBeam(const BeamRecord& beam, const DefaultsRecord& defaults,
               const CheckResults& results, BeamJudgementRow& row) {
    const DeflectionLimits limits = DeflectionLimitsOf(beam, defaults);
    // "Not within" rather than "beyond", so NaN fails every test.
    row.BendingNG = !(std::fabs(results.Sigma) <= results.FbCheck);
    row.ShearNG = !(std::fabs(results.Tau) <= results.FsCheck);
    row.DeflectionNG = !(std::fabs(results.Delta) <= limits.Delta);
    row.SpanRatioNG = !(std::fabs(results.SpanRatio) >= static_cast<float>(limits.SpanRatio));
    row.DesignNG = row.BendingNG || row.ShearNG || row.DeflectionNG || row.SpanRatioNG ||
                   !CheckResultsFinite(results) || HasBeamDataFaults(beam) ||
                   results.Basis.NoCodeF || results.Basis.ThickBuiltUpWithoutF;
}

}  // namespace zolk
