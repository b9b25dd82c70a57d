// The check of a simple beam with member conditions: end moments (computed
// for fixed ends or typed), the long-term and seismic cases, the checked
// positions with the allowable of their unbraced segment, shear, the
// long-term deflection and the bracing rule.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/bracing_rule.h"
#include "engine/check_options.h"
#include "engine/member_analysis.h"
#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/member_conditions.h"
#include "model/records.h"

namespace zolk {

// A message about the member conditions, for the windows (Japanese) and the
// command line (English). `field` names the field of the conditions.
struct MemberNote {
    std::string field;
    std::string japanese;
    std::string english;
};

// What in the conditions the check cannot use with this beam: fixity outside
// 0..1, moments not finite, braces not strictly inside the span or not in
// ascending order, conditions on a cantilever, seismic moments on a beam whose
// loads are short-term already. `load` refuses them; the check judges NG.
std::vector<MemberNote> MemberConditionFaults(const BeamRecord& beam, const MemberConditions& member);

// The long-term end moments (t·m, sagging positive) the member uses: the typed
// ones, or those of its fixed ends under its loads by rotation compatibility
// (both ends fixed: the fixed-end moments; one end fixed, the other free to
// turn), times the fixity. Pin-pin ends give none.
std::array<double, 2> LongEndMomentsOf(const BeamAnalysis& simple, const MemberConditions& member,
                                       const UnitFactors& factors);

// The fixed-end moments CL, CR of a line with both ends held against turning.
std::array<double, 2> FixedEndMoments(const BeamAnalysis& simple);

enum class MemberCase { Long, SeismicPlus, SeismicMinus };
const char* MemberCaseName(MemberCase c);  // "long", "seismic+", "seismic-"

struct MemberPosition {
    std::string Where;  // "left", "span", "right", "segment"
    double x = 0;       // m
    double M = 0;       // t·m, sagging positive
    double Sigma = 0;   // t/cm2
    double Fb = 0;      // t/cm2, of the case (x1.5 short-term)
    double Lb = 0;      // m, the unbraced length that gives Fb
    double C = 1;
    double SigmaRatio = 0;  // |σ| / fb
    bool OK = false;
};

struct MemberCaseCheck {
    MemberCase Case = MemberCase::Long;
    std::vector<MemberPosition> Positions;  // by x
    double Qmax = 0, xQ = 0;  // t, m; signed
    double QL = 0, QR = 0;    // t, the support forces, upward positive
    double Tau = 0, Fs = 0, TauRatio = 0;
    bool OK = false;
};

struct MemberDeflection {
    double x = 0;
    double Value = 0;      // cm, downward positive
    double SpanRatio = 0;  // L / δ, signed; 1e7 for no deflection
    bool DeltaOK = false, RatioOK = false;  // against the beam's limits
    bool OK = false;
};

struct MemberCheck {
    bool Applied = false;  // the beam is a simple beam with conditions
    std::array<double, 2> LongEndMoments{};             // as used, t·m
    std::optional<std::array<double, 2>> SeismicEndMoments;  // t·m
    std::vector<MemberCaseCheck> Cases;
    MemberEnds Ends = MemberEnds::PinPin;  // as given
    std::vector<double> Braces;  // m from the left end, as given
    MemberDeflection Delta;
    BracingCheck Bracing;
    std::vector<MemberNote> Notes;   // information: conditions ignored, say
    std::vector<MemberNote> Faults;  // MemberConditionFaults: the beam is NG
    bool OK = false;
};

// Checks the beam under its conditions. `beam` carries the allowables of its
// check and `results` that check (E, the effective I, Z and As, the basis),
// `row` its width-thickness flags. Nothing is written back; see ApplyMemberVerdict.
MemberCheck CheckMember(const BeamRecord& beam, const MemberConditions& member, const DefaultsRecord& defaults,
                        const UnitFactors& factors, const CheckResults& results, const BeamJudgementRow& row);
// The same with the beam's analysis (AnalyseBeam) at hand.
MemberCheck CheckMember(const BeamRecord& beam, const MemberConditions& member, const DefaultsRecord& defaults,
                        const UnitFactors& factors, const CheckResults& results, const BeamJudgementRow& row,
                        const BeamAnalysis& simple);

// Puts the member's verdict into the beam's results and flags, so that
// every list and summary of the plain check shows it: M, σ and fb of the
// governing position, τ, fs and the reactions of the governing case, the
// long-term deflection (MemberJudged set, no largest value beyond them),
// and NG flags over every case (DesignNG also for the bracing rule where it
// is part of the verdict, and for faults of the conditions).
void ApplyMemberVerdict(const MemberCheck& check, CheckResults& results, BeamJudgementRow& row);

// Gives beam `beamIndex` the member conditions and checks it (CheckBeam).
MemberCheck CheckBeamWithMember(Project& project, int beamIndex, const DefaultsRecord& defaults,
                                const UnitFactors& factors, const CheckOptions& options,
                                const MemberConditions& member, CheckResults& results,
                                BeamJudgementTable& judgements);

// The line of one case: the simple beam with the long-term end moments, plus or
// minus the seismic ones.
BeamAnalysis CaseAnalysis(const BeamAnalysis& simple, const MemberCheck& check, MemberCase c);

}  // namespace zolk
