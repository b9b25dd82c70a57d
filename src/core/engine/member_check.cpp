/*
 * Checks a simple beam under its member conditions and carries the verdict back into the plain
 * results. The load analysis yields the long-term end moments, CaseAnalysis lays them and the
 * signed seismic moments over the simple line, and each case line is then cut into unbraced
 * segments and judged for bending and shear. CaseAnalysis reads the end moments from the
 * MemberCheck, so they must be stored there first. CheckMember only returns its findings;
 * ApplyMemberVerdict is the separate step that overwrites results and flags.
 */
#include "engine/member_check.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "engine/allowable_stresses.h"
#include "engine/beam_data_faults.h"
#include "engine/check_beam.h"
#include "engine/check_strength.h"
#include "engine/judge_beam.h"
#include "engine/moment_gradient.h"

namespace zolk {
namespace {

// Stands for a figure that cannot be formed. A `<=` or `>=` test against it is false, so the OK
// flags built on it come out false.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A pair that was not given passes, because leaving out an optional input is no fault.
bool Finite2(const std::optional<std::array<double, 2>>& m) {
    return !m || (std::isfinite((*m)[0]) && std::isfinite((*m)[1]));
}

// One unbraced length [a, b] of a case and its allowable (long-term, t/cm2).
struct Segment {
    double a = 0, b = 0;
    // Between braces this is b - a; without braces it is the beam's own buckling length, which may
    // differ from the span.
    double lb = 0;
    // Keeps its default values when there are no braces, and its C is then reported with the
    // position.
    MomentGradient gradient;
    double fb = 0;
    // Its place is kept as well, to tell later whether a position already covers it.
    BeamExtreme largest;
};

}  // namespace

const char* MemberCaseName(MemberCase c) {
    switch (c) {
        case MemberCase::SeismicPlus: return "seismic+";
        case MemberCase::SeismicMinus: return "seismic-";
        default: return "long";
    }
}

// Independent conditions are tested one after another, so several faults can be reported at once;
// for the braces, the first bad one ends the list.
std::vector<MemberNote> MemberConditionFaults(const BeamRecord& beam, const MemberConditions& m) {
    std::vector<MemberNote> out;
    if (beam.SupportType != SimpleSupport)
        out.push_back({"Member", "片持梁には部材条件を設定できません",
                       "member conditions apply to simple beams only (SupportType 0)"});
    // Written as a negated range so that NaN is a fault too.
    if (!(m.Fixity >= 0 && m.Fixity <= 1))
        out.push_back({"Fixity", "固定度は0～100%で入力してください", "Fixity must be between 0 and 1"});
    if (!Finite2(m.LongEndMoments))
        out.push_back({"LongEndMoments", "長期端部Mが数値ではありません", "LongEndMoments must be finite numbers"});
    if (!Finite2(m.SeismicEndMoments))
        out.push_back({"SeismicEndMoments", "地震時端部Mが数値ではありません",
                       "SeismicEndMoments must be finite numbers"});
    // The seismic cases apply the short-term factor to long-term allowables, which presumes loads
    // that are long-term themselves.
    if (m.SeismicEndMoments && beam.ShortTerm)
        out.push_back({"SeismicEndMoments", "短期荷重として計算する梁には地震時端部Mを設定できません",
                       "SeismicEndMoments cannot be combined with ShortTerm loads"});
    double prev = 0;
    for (std::size_t i = 0; i < m.Braces.size(); ++i) {
        const double x = m.Braces[i];
        // A brace on a support is refused as well: at 0 or at the full span it would cut off a
        // segment of no length.
        if (!(x > 0 && x < beam.Span)) {
            out.push_back({"Braces", "横補剛位置はスパンの内側に入力してください",
                           "Braces: " + FormatGeneral(x) + " m is not inside the span"});
            break;
        }
        // Equal positions fail too, since two braces at one place would leave a segment of length
        // 0 between them.
        if (i > 0 && !(x > prev)) {
            out.push_back({"Braces", "横補剛位置は昇順に入力してください", "Braces must be in ascending order"});
            break;
        }
        prev = x;
    }
    return out;
}

// Solves the two rotation equations below for ML and MR. End slopes of 18 and -18 on a 6 m span,
// as from 2 t/m, give (-72 + 36) / 6 = -6 at the left and (-72 + 36) / 6 = -6 at the right.
std::array<double, 2> FixedEndMoments(const BeamAnalysis& simple) {
    if (!simple.valid || simple.cantilever) return {0, 0};
    const double L = simple.span, tA = simple.EISlopeAtStart(), tB = simple.EISlopeAtEnd();
    // End rotations of the simple beam and of the end moments cancel at both ends:
    //   tA + ML L/3 + MR L/6 = 0,  tB - ML L/6 - MR L/3 = 0.
    return {(-4 * tA - 2 * tB) / L, (4 * tB + 2 * tA) / L};
}

std::array<double, 2> LongEndMomentsOf(const BeamAnalysis& simple, const MemberConditions& m,
                                       const UnitFactors& factors) {
    // Typed moments win over the end type and are not scaled by the fixity; they are only brought
    // from the input unit to t·m.
    if (m.LongEndMoments)
        return {(*m.LongEndMoments)[0] / factors.LoadUnitFactor, (*m.LongEndMoments)[1] / factors.LoadUnitFactor};
    if (!simple.valid || simple.cantilever) return {0, 0};
    const double L = simple.span;
    std::array<double, 2> e{0, 0};
    switch (m.Ends) {
        case MemberEnds::FixedFixed: e = FixedEndMoments(simple); break;
        // With the far end free to turn only tA + ML L/3 = 0 remains, hence the factor 3: a slope
        // of 18 on 6 m gives -9, against -6 with both ends fixed.
        case MemberEnds::FixedPin: e = {-3 * simple.EISlopeAtStart() / L, 0}; break;
        case MemberEnds::PinFixed: e = {0, 3 * simple.EISlopeAtEnd() / L}; break;
        default: return e;
    }
    // Partial fixity scales the fully fixed moments: 0.5 turns -6 into -3. At 0 the beam is back
    // to simple supports.
    return {e[0] * m.Fixity, e[1] * m.Fixity};
}

// The sign turns both seismic moments together. Long-term -6, -6 with seismic 4, -4 gives -2, -10
// for the plus case and -10, -2 for the minus case. Without seismic moments a seismic case equals
// the long-term line.
BeamAnalysis CaseAnalysis(const BeamAnalysis& simple, const MemberCheck& check, MemberCase c) {
    double ML = check.LongEndMoments[0], MR = check.LongEndMoments[1];
    if (c != MemberCase::Long && check.SeismicEndMoments) {
        const double s = c == MemberCase::SeismicPlus ? 1.0 : -1.0;
        ML += s * (*check.SeismicEndMoments)[0];
        MR += s * (*check.SeismicEndMoments)[1];
    }
    return WithEndMoments(simple, ML, MR);
}

// Runs the load analysis and passes it on; a caller that already holds one can use the other
// overload and save that work.
MemberCheck CheckMember(const BeamRecord& beam, const MemberConditions& m, const DefaultsRecord& defaults,
                        const UnitFactors& factors, const CheckResults& results, const BeamJudgementRow& row) {
    return CheckMember(beam, m, defaults, factors, results, row, AnalyseBeam(beam, factors));
}

// Faults in the conditions do not end the check: the figures are still worked out for display,
// while the verdict starts as NG.
MemberCheck CheckMember(const BeamRecord& beam, const MemberConditions& m, const DefaultsRecord& defaults,
                        const UnitFactors& factors, const CheckResults& results, const BeamJudgementRow& row,
                        const BeamAnalysis& simple) {
    MemberCheck out;
    out.Applied = true;
    out.Faults = MemberConditionFaults(beam, m);
    // Given only when there are no faults. Pin-pin ends yield zero moments, so a fixity other than
    // 1 would change nothing.
    if (m.Ends == MemberEnds::PinPin && m.Fixity != 1 && !m.LongEndMoments && out.Faults.empty())
        out.Notes.push_back({"Fixity", "ピン－ピンの梁では固定度は使いません",
                             "Fixity is ignored with pin-pin ends"});

    // Stored before the case loop, because CaseAnalysis takes the end moments from `out`.
    out.LongEndMoments = LongEndMomentsOf(simple, m, factors);
    if (m.SeismicEndMoments)
        out.SeismicEndMoments = std::array<double, 2>{(*m.SeismicEndMoments)[0] / factors.LoadUnitFactor,
                                                      (*m.SeismicEndMoments)[1] / factors.LoadUnitFactor};
    out.Bracing = BracingRule(beam, m.Braces);
    out.Braces = m.Braces;
    out.Ends = m.Ends;

    // The F of the check's options enters the allowables of every segment;
    // only then a copy, since a copy costs.
    std::optional<BeamRecord> withF;
    if (results.Basis.F != beam.F) {
        withF = beam;
        withF->F = results.Basis.F;
    }
    const BeamRecord& strength = withF ? *withF : beam;
    const bool rule2005 = results.Basis.Fb2005;
    const double L = beam.Span;
    // A billionth of the span, but at least 1e-9 m, decides when two places count as the same.
    const double tol = 1e-9 * std::max(1.0, std::fabs(L));

    std::vector<MemberCase> cases{MemberCase::Long};
    if (out.SeismicEndMoments) {
        cases.push_back(MemberCase::SeismicPlus);
        cases.push_back(MemberCase::SeismicMinus);
    }

    // Starts from the conditions that no case can repair; the cases and the later tests can only
    // turn it false.
    bool allOK = out.Faults.empty() && simple.valid && !simple.cantilever;
    for (MemberCase c : cases) {
        MemberCaseCheck cc;
        cc.Case = c;
        // A beam with short-term loads gets the factor 1.5 in its long case as well.
        const bool shortTerm = c != MemberCase::Long || beam.ShortTerm;
        const double k = shortTerm ? 1.5 : 1.0;
        cc.Fs = beam.Allowables.Fs * k;
        // The case is still listed, with its OK left false, so that the caller sees NaN figures
        // rather than an empty list.
        if (!simple.valid || simple.cantilever) {
            cc.Qmax = cc.Tau = cc.TauRatio = NaN;
            out.Cases.push_back(cc);
            continue;
        }
        const BeamAnalysis line = CaseAnalysis(simple, out, c);
        // Computed once per case line and shared by the segment searches and the sagging search.
        const std::vector<double> places = MomentPlaces(line);

        // Unbraced segments; without braces the beam's Lb, C = 1, as the plain check.
        std::vector<Segment> segments;
        if (m.Braces.empty()) {
            Segment s;
            s.a = 0;
            s.b = L;
            s.lb = beam.BucklingLength;
            s.fb = beam.Allowables.Fb;
            s.largest = LargestMomentBetween(line, places, 0, L);
            segments.push_back(s);
        } else {
            // Supports act as the outer edges: braces at 2 and 4 on a 6 m span give the segments 0
            // to 2, 2 to 4 and 4 to 6.
            std::vector<double> edges{0.0};
            edges.insert(edges.end(), m.Braces.begin(), m.Braces.end());
            edges.push_back(L);
            for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
                Segment s;
                s.a = edges[i];
                s.b = edges[i + 1];
                s.lb = s.b - s.a;
                s.largest = LargestMomentBetween(line, places, s.a, s.b);
                const double Ma = line.M(s.a), Mb = line.M(s.b);
                // True when the moment peaks between the edges. The largest value may be an edge
                // value itself, so the margin keeps rounding from passing for a peak.
                const bool inside = std::fabs(s.largest.value) > std::max(std::fabs(Ma), std::fabs(Mb)) * (1 + 1e-9);
                s.gradient = MomentGradientOf(Ma, Mb, inside);
                // The formula follows the basis recorded in the results, so member and plain check
                // rest on the same rule.
                s.fb = rule2005 ? Fb2005Of(strength, strength.F, s.lb, s.gradient.C, s.gradient.PLambda).Fb
                                : ClassicFbOf(strength, s.lb, s.gradient.C);
                segments.push_back(s);
            }
        }

        // Needs the finished segment list. With ascending braces inside the span the segments join
        // from 0 to L, so some segment holds x.
        auto add = [&](const char* where, double x, double M) {
            MemberPosition p;
            p.Where = where;
            p.x = x;
            p.M = M;
            // The smaller allowable where the place is shared by two segments.
            const Segment* governing = nullptr;
            for (const Segment& s : segments)
                if (x >= s.a - tol && x <= s.b + tol && (!governing || s.fb < governing->fb)) governing = &s;
            // Segments are compared on long-term values and the case factor comes afterwards: 1.5
            // and 1.2 meeting at a brace give 1.2, and 1.8 in a short-term case.
            p.Fb = governing->fb * k;
            p.Lb = governing->lb;
            p.C = governing->gradient.C;
            // The 100 turns t·m into t·cm: 12 t·m on a modulus of 1000 cm3 gives 1.2 t/cm2.
            p.Sigma = results.ZxEff > 0 ? 100.0 * M / results.ZxEff : NaN;
            p.SigmaRatio = std::fabs(p.Sigma) / p.Fb;
            p.OK = std::fabs(p.Sigma) <= p.Fb;
            cc.Positions.push_back(p);
        };
        add("left", 0.0, line.M(0));
        const BeamExtreme sag = LargestSagging(line, places);
        // Skipped when the peak sits on a support, where the left or right position already covers
        // it, or when the line does not sag.
        if (sag.value > 0 && sag.x > tol && sag.x < L - tol) add("span", sag.x, sag.value);
        add("right", L, line.M(L));
        // Every segment is judged at its own largest |M|.
        for (const Segment& s : segments) {
            // Tested against positions added by earlier segments too, so a peak on a shared brace
            // is listed once.
            const bool covered = std::any_of(cc.Positions.begin(), cc.Positions.end(), [&](const MemberPosition& p) {
                return std::fabs(p.x - s.largest.x) <= tol;
            });
            if (!covered) add("segment", s.largest.x, s.largest.value);
        }
        // Positions were added by kind, not by place. The stable sort leaves those at the same x
        // in the order they were added.
        std::stable_sort(cc.Positions.begin(), cc.Positions.end(),
                         [](const MemberPosition& a, const MemberPosition& b) { return a.x < b.x; });

        const BeamExtreme q = LargestShearAlong(line);
        cc.QL = line.reactionLeft;
        cc.QR = line.reactionRight;
        cc.Qmax = q.value;
        cc.xQ = q.x;
        cc.Tau = results.AsxEff > 0 ? std::fabs(q.value) / results.AsxEff : NaN;
        cc.TauRatio = cc.Tau / cc.Fs;
        cc.OK = std::fabs(cc.Tau) <= cc.Fs &&
                std::all_of(cc.Positions.begin(), cc.Positions.end(), [](const MemberPosition& p) { return p.OK; });
        allOK = allOK && cc.OK;

        // Deflection is judged under long-term loads alone, so the seismic cases leave Delta
        // untouched.
        if (c == MemberCase::Long) {
            const BeamExtreme d = LargestEIDeflection(line);
            const double stiffness = results.E * results.IxEff;
            out.Delta.x = d.x;
            // An E·I·deflection of 21 t·m3 with E = 2100 and I = 10000 gives 21e6 / 2.1e7 = 1 cm;
            // on a 6 m span the ratio is then 600.
            out.Delta.Value = stiffness > 0 ? d.value * 1.0e6 / stiffness : NaN;
            if (std::isnan(out.Delta.Value)) out.Delta.SpanRatio = NaN;
            else if (std::fabs(out.Delta.Value) > 0) out.Delta.SpanRatio = L * 100 / out.Delta.Value;
            else out.Delta.SpanRatio = 1.0e7;
            const DeflectionLimits limits = DeflectionLimitsOf(beam, defaults);
            out.Delta.DeltaOK = std::fabs(out.Delta.Value) <= limits.Delta;
            // A larger ratio means a stiffer beam, so this test runs the other way from the one on
            // Delta.
            out.Delta.RatioOK = std::fabs(out.Delta.SpanRatio) >= static_cast<float>(limits.SpanRatio);
            out.Delta.OK = out.Delta.DeltaOK && out.Delta.RatioOK;
        }
        out.Cases.push_back(cc);
    }
    // Delta.OK is still false if the long case was left early, which keeps such a beam NG.
    allOK = allOK && out.Delta.OK && !row.FlangeRatioNG && !row.WebRatioNG && !HasBeamDataFaults(beam);
    if (m.BracingInVerdict) allOK = allOK && out.Bracing.OK;
    out.OK = allOK;
    return out;
}

// Beams count from 1 but the judgement table from 0. An index out of range returns a check with
// Applied false and changes nothing.
MemberCheck CheckBeamWithMember(Project& project, int beamIndex, const DefaultsRecord& defaults,
                                const UnitFactors& factors, const CheckOptions& options,
                                const MemberConditions& member, CheckResults& results,
                                BeamJudgementTable& judgements) {
    MemberCheck check;
    if (beamIndex < 1 || beamIndex > MaxBeams) return check;
    // Must come before CheckBeam, which is handed this extension; the conditions stay in the
    // project afterwards.
    project.AuxOf(beamIndex).Extension.Member = member;
    CheckBeam(project.Beam(beamIndex), project.AuxOf(beamIndex).Extension, defaults, factors, options, results,
              judgements[beamIndex - 1], &check);
    return check;
}

// A check that was not applied leaves results and flags as the plain check set them.
void ApplyMemberVerdict(const MemberCheck& check, CheckResults& results, BeamJudgementRow& row) {
    if (!check.Applied) return;
    const MemberPosition* worst = nullptr;
    const MemberCaseCheck* worstShear = nullptr;
    bool bendingNG = false, shearNG = false;
    for (const MemberCaseCheck& c : check.Cases) {
        for (const MemberPosition& p : c.Positions) {
            bendingNG = bendingNG || !p.OK;
            // The ratio decides, not the stress: 1.4 against 1.6 (0.875) governs over 2.0 against
            // 2.4 (0.833). Of equal ratios the first is kept.
            if (!worst || !(p.SigmaRatio <= worst->SigmaRatio)) worst = &p;
        }
        shearNG = shearNG || !(std::fabs(c.Tau) <= c.Fs);
        if (!worstShear || !(c.TauRatio <= worstShear->TauRatio)) worstShear = &c;
    }
    if (worst) {
        results.M = static_cast<float>(worst->M);
        results.Sigma = static_cast<float>(worst->Sigma);
        results.FbCheck = static_cast<float>(worst->Fb);
    }
    if (worstShear) {
        results.Tau = static_cast<float>(worstShear->Tau);
        results.FsCheck = static_cast<float>(worstShear->Fs);
    }
    // The reactions belong to the case that governs shear, which may be another case than the one
    // M and Sigma come from.
    if (worstShear) {
        results.QL = static_cast<float>(worstShear->QL);
        results.QR = static_cast<float>(worstShear->QR);
    }
    results.Delta = static_cast<float>(check.Delta.Value);
    results.MemberJudged = true;
    results.Largest.Known = false;
    results.SpanRatio = static_cast<float>(check.Delta.SpanRatio);
    // With no cases the loops above find nothing wrong, so an empty list is made NG here.
    row.BendingNG = bendingNG || check.Cases.empty();
    row.ShearNG = shearNG || check.Cases.empty();
    row.DeflectionNG = !check.Delta.DeltaOK;
    row.SpanRatioNG = !check.Delta.RatioOK;
    // Taken from the whole verdict, which also covers the width-thickness flags and data faults
    // that the four flags above do not show.
    row.DesignNG = !check.OK;
}

}  // namespace zolk
