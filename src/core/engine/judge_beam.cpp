/*
 * Chooses the deflection limits that apply to a beam, compares the check's figures with them and
 * with the allowables, and joins the outcome with data faults into one design flag.
 */
#include "engine/judge_beam.h"

#include <cmath>

#include "engine/beam_data_faults.h"

namespace zolk {

DeflectionLimits DeflectionLimitsOf(const BeamRecord& beam, const DefaultsRecord& d) {
    const bool shortTerm = beam.ShortTerm != 0;
    DeflectionLimits l;
    // Tested before the support type, so a cantilever with its own limits does not read the
    // cantilever defaults.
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
    row.BendingNG = BendingNGOf(results);
    row.ShearNG = ShearNGOf(results);
    row.DeflectionNG = DeflectionNGOf(results, limits);
    row.SpanRatioNG = SpanRatioNGOf(results, limits);
    // Must follow the four flags it joins. The two basis flags alone make the design NG, even with
    // each figure within its limit.
    row.DesignNG = row.BendingNG || row.ShearNG || row.DeflectionNG || row.SpanRatioNG ||
                   !CheckResultsFinite(results) || HasBeamDataFaults(beam) ||
                   results.Basis.NoCodeF || results.Basis.ThickBuiltUpWithoutF;
}

}  // namespace zolk
