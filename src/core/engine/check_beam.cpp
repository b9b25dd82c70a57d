#include "engine/check_beam.h"

#include <cmath>
#include <optional>

#include "engine/allowable_stresses.h"
#include "engine/beam_analysis.h"
#include "engine/beam_loads.h"
#include "engine/beam_maxima.h"
#include "engine/cantilever.h"
#include "engine/check_strength.h"
#include "engine/result_sums.h"
#include "engine/simple_beam.h"
#include "engine/judge_beam.h"
#include "engine/member_check.h"
#include "engine/stresses.h"
#include "engine/width_thickness.h"

namespace zolk {

CheckOptions OptionsForBeam(const CheckOptions& options, const BeamCheckOptions& stored) {
    if (!options.fromBeam) return options;
    CheckOptions o = CheckOptionsOfStored(stored);
    o.plateStrengths = options.plateStrengths;
    if (options.fbRuleOverride) o.fbRule = *options.fbRuleOverride;
    if (options.thickPlateFOverride) o.thickPlateF = *options.thickPlateFOverride;
    if (options.siCodeFOverride) o.siCodeF = *options.siCodeFOverride;
    return o;
}

BeamCheckOptions StoredCheckOptions(const CheckOptions& options) {
    return {options.fbRule == FbRule::Aij2005, options.thickPlateF, options.siCodeF};
}

CheckOptions CheckOptionsOfStored(const BeamCheckOptions& stored) {
    CheckOptions o;
    o.fbRule = stored.Fb2005 ? FbRule::Aij2005 : FbRule::Classic;
    o.thickPlateF = stored.ThickPlateF;
    o.siCodeF = stored.SICodeF;
    return o;
}

float LargestMomentPos(const BeamRecord& beam, const UnitFactors& factors) {
    return LargestMomentPos(AnalyseBeam(beam, factors), beam.Span);
}

float LargestMomentPos(const BeamAnalysis& an, float span) {
    const float mid = span / 2;
    if (!an.valid) return mid;
    const BeamExtreme largest = LargestMoment(an);
    // Within the rounding of the closed forms mid-span is as large: keep it.
    if (!(std::fabs(largest.value) > std::fabs(an.M(mid)) * (1 + 1e-9) + 1e-12)) return mid;
    return static_cast<float>(largest.x);
}

float JudgedMomentPos(const Project& project, int beamIndex, const UnitFactors& factors) {
    return JudgedMomentPos(project.Beam(beamIndex), project.AuxOf(beamIndex).Extension, factors);
}

float JudgedMomentPos(const BeamRecord& beam, const BeamExtension& extension, const UnitFactors& factors) {
    if (beam.SupportType == CantileverSupport) return 0;
    if (extension.MomentAtMax) return LargestMomentPos(beam, factors);
    return beam.MomentPos;
}

void CheckBeam(Project& project, int beamIndex, const DefaultsRecord& defaults,
               const UnitFactors& factors, CheckResults& results,
               BeamJudgementTable& judgements) {
    CheckBeam(project, beamIndex, defaults, factors, CheckOptions{}, results, judgements);
}

void CheckBeam(Project& project, int beamIndex, const DefaultsRecord& defaults,
               const UnitFactors& factors, const CheckOptions& options, CheckResults& results,
               BeamJudgementTable& judgements) {
    if (beamIndex < 1 || beamIndex > MaxBeams) return;
    CheckBeam(project.Beam(beamIndex), project.AuxOf(beamIndex).Extension, defaults, factors, options, results,
              judgements[beamIndex - 1]);
}

namespace {

// The check's steps up to the effective section: the options of the beam, F and
// the allowables (written into the beam), E and G, the section with its
// width-thickness reduction and the effective ratios.
void CheckSection(BeamRecord& beam, const BeamExtension& extension, const UnitFactors& factors,
                  const CheckOptions& given, CheckResults& results, BeamJudgementRow& row) {
    results = CheckResults{};
    const CheckOptions options = OptionsForBeam(given, extension.CheckOptions);

    const CheckBasis basis = StrengthBasisOf(beam, options, factors);
    // The steps that read F read it from the record: they get a copy that
    // carries the F of the options. Only then, since a copy costs.
    std::optional<BeamRecord> withF;
    if (basis.F != beam.F) {
        withF = beam;
        withF->F = basis.F;
    }
    const BeamRecord& strength = withF ? *withF : beam;

    beam.Allowables = AllowableStresses(strength);
    results.Basis = basis;
    if (basis.Fb2005) {
        const LateralBuckling2005 lb = Fb2005Of(beam, strength.F);
        beam.Allowables.Fb = static_cast<float>(lb.Fb);
        results.Basis.LambdaB = lb.LambdaB;
    }

    results.E = beam.Material.E;
    results.G = beam.Material.G;
    const double k = beam.ShortTerm ? 1.5 : 1.0;
    results.FtCheck = static_cast<float>(beam.Allowables.Ft * k);
    results.FbCheck = static_cast<float>(beam.Allowables.Fb * k);
    results.FsCheck = static_cast<float>(beam.Allowables.Fs * k);

    results.Ix = beam.Ix;
    results.Zx = beam.Zx;
    results.Ao = beam.A;
    results.Asx = beam.Asx;
    results.iy = beam.iy;
    row.FlangeRatioNG = 0;
    row.WebRatioNG = 0;
    if (beam.SectionKind >= KindNarrow && beam.SectionKind <= KindBuiltUp)
        WidthThicknessCheck(strength, results, row);
    results.IxEff = results.Ix * beam.IxPercent / 100;
    results.ZxEff = results.Zx * beam.ZxPercent / 100;
    results.AsxEff = results.Asx * beam.AsxPercent / 100;
}

// Where M is judged (results.MomentPos, MomentAtMax) and the place the load
// effects are summed at: the judged place, or the beam's own where that is the
// same number.
float JudgedPlace(const BeamRecord& beam, const BeamExtension& extension, BeamLoadEffects& loads,
                  CheckResults& results) {
    const bool cantilever = beam.SupportType == CantileverSupport;
    results.MomentPos = cantilever ? 0.0f
                        : extension.MomentAtMax ? LargestMomentPos(loads.Analysis(beam), beam.Span)
                                                : beam.MomentPos;
    results.MomentAtMax = !cantilever && extension.MomentAtMax;
    return !cantilever && results.MomentPos != beam.MomentPos ? results.MomentPos : beam.MomentPos;
}

}  // namespace

void CheckBeam(BeamRecord& beam, const BeamExtension& extension, const DefaultsRecord& defaults,
               const UnitFactors& factors, const CheckOptions& given, CheckResults& results,
               BeamJudgementRow& row, MemberCheck* member) {
    BeamLoadEffects loads(beam, factors);
    CheckBeam(beam, extension, defaults, factors, given, loads, results, row, member);
}

void CheckBeam(BeamRecord& beam, const BeamExtension& extension, const DefaultsRecord& defaults,
               const UnitFactors& factors, const CheckOptions& given, BeamLoadEffects& loads,
               CheckResults& results, BeamJudgementRow& row, MemberCheck* member) {
    if (member) *member = MemberCheck{};
    if (!loads.Fits(beam, factors)) loads = BeamLoadEffects(beam, factors);
    CheckSection(beam, extension, factors, given, results, row);

    ResultSums sums;
    const float xM = JudgedPlace(beam, extension, loads, results);
    loads.AddTo(beam, xM, results, sums);
    const BeamAnalysis& analysis = loads.Analysis(beam);
    results.Largest = LargestValuesAlong(analysis, results);
    StressesAndRatios(beam, sums, results);
    JudgeBeam(beam, defaults, results, row);

    // A simple beam with member conditions is judged by them; a cantilever
    // keeps its own check.
    const std::optional<MemberConditions>& conditions = extension.Member;
    if (conditions && beam.SupportType == SimpleSupport) {
        MemberCheck check = CheckMember(beam, *conditions, defaults, factors, results, row, analysis);
        ApplyMemberVerdict(check, results, row);
        if (member) *member = std::move(check);
    }
}

bool SurelyNG(BeamRecord& beam, const BeamExtension& extension, const DefaultsRecord& defaults,
              const UnitFactors& factors, const CheckOptions& given, BeamLoadEffects& loads) {
    // Member conditions judge the beam by every case and position instead.
    if (extension.Member && beam.SupportType == SimpleSupport) return false;
    if (!loads.Fits(beam, factors)) loads = BeamLoadEffects(beam, factors);
    CheckResults results;
    BeamJudgementRow row;
    CheckSection(beam, extension, factors, given, results, row);
    // Bending, then deflection and L/δ: the flags the check sets from these
    // figures alone, each of which makes the beam NG.
    ResultSums sums;
    const float xM = JudgedPlace(beam, extension, loads, results);
    loads.AddMomentTo(beam, xM, sums);
    BendingStress(beam, sums, results);
    if (BendingNGOf(results)) return true;
    loads.AddDeflectionTo(beam, results, sums);
    DeflectionAndRatio(beam, sums, results);
    const DeflectionLimits limits = DeflectionLimitsOf(beam, defaults);
    return DeflectionNGOf(results, limits) || SpanRatioNGOf(results, limits);
}

}  // namespace zolk
