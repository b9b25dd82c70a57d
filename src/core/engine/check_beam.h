// The allowable-stress check of one beam.
#pragma once

#include "engine/check_options.h"
#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

struct MemberCheck;
struct BeamAnalysis;
class BeamLoadEffects;

// Checks beam `beamIndex` (1..50) of the project: fills `results`, the beam's row
// of `judgements` and the beam's stored allowable stresses (nothing else changes).
void CheckBeam(Project& project, int beamIndex, const DefaultsRecord& defaults,
               const UnitFactors& factors, CheckResults& results,
               BeamJudgementTable& judgements);

// The same under the check options: the F they give enters the allowable
// stresses and the width-thickness limits, the 2005 rule (when asked for and
// the section has plate sizes) gives fb, and results.Basis says what was used.
// With every option off the results are those of the check above, to the bit.
void CheckBeam(Project& project, int beamIndex, const DefaultsRecord& defaults,
               const UnitFactors& factors, const CheckOptions& options, CheckResults& results,
               BeamJudgementTable& judgements);

// The same on one beam record, its extension and its judgement row, which the
// two above run on slot `beamIndex`. Callers outside the engine go through the
// check service (engine/check_service.h), which checks a copy. A simple beam
// with member conditions (the extension's Member) is judged by them: every
// case and position, the verdict in `results` and `row` (ApplyMemberVerdict),
// and the whole member check in `member` when given (Applied false for a beam
// without conditions).
void CheckBeam(BeamRecord& beam, const BeamExtension& extension, const DefaultsRecord& defaults,
               const UnitFactors& factors, const CheckOptions& options, CheckResults& results,
               BeamJudgementRow& row, MemberCheck* member = nullptr);

// The same with the effects of the beam's loads kept from an earlier check of
// the same loads (made anew when the beam's loads are not theirs): the figures
// are those of the check above, to the bit.
void CheckBeam(BeamRecord& beam, const BeamExtension& extension, const DefaultsRecord& defaults,
               const UnitFactors& factors, const CheckOptions& options, BeamLoadEffects& loads,
               CheckResults& results, BeamJudgementRow& row, MemberCheck* member = nullptr);

// True when the check above surely judges the beam NG (DesignNG): from the
// figures that cost least, bending at the judged place, δ and L/δ, each NG on
// its own. False says nothing; always false for a beam with member
// conditions. Like the check, it writes the allowables into the beam.
bool SurelyNG(BeamRecord& beam, const BeamExtension& extension, const DefaultsRecord& defaults,
              const UnitFactors& factors, const CheckOptions& options, BeamLoadEffects& loads);

// Where |M| of a simple beam is largest, as its MomentPos: exactly mid-span
// (Span / 2) when |M| there is as large, so a symmetric beam keeps its place;
// of several equal places the one nearest mid-span. A span the analysis
// cannot take gives Span / 2.
float LargestMomentPos(const BeamRecord& beam, const UnitFactors& factors);
// The same from the beam's analysis (AnalyseBeam) and its span.
float LargestMomentPos(const BeamAnalysis& analysis, float span);

// The place the check takes M at, for beam `beamIndex`: a simple beam judged
// at its largest moment (the beam extension's MomentAtMax) there, otherwise
// its MomentPos; 0 for a cantilever.
float JudgedMomentPos(const Project& project, int beamIndex, const UnitFactors& factors);
float JudgedMomentPos(const BeamRecord& beam, const BeamExtension& extension, const UnitFactors& factors);

}  // namespace zolk
