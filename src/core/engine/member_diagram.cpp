/*
 * Builds moment, shear and deflection curves of a checked simple beam, either for one case or as
 * an upper and a lower envelope over its cases. Both paths rebuild the case lines from the loads
 * and the end moments held in the check, gather the places that deserve a point, merge near
 * duplicates and evaluate the closed forms there. Where shear jumps, two points share one x, the
 * left value first. Extremes are marked at the end, since marking searches the points already
 * made.
 */
#include "engine/member_diagram.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/member_analysis.h"

namespace zolk {
namespace {

using Place = std::pair<double, uint32_t>;

// The uniform sampling on a micrometre grid at single precision (the lengths
// read as the file's do), the ends and the load edges of `an`.
std::vector<Place> SampledPlaces(const BeamAnalysis& an, const DiagramOptions& options) {
    std::vector<Place> places;
    const double L = an.span;
    // At least one interval, so the division below has a divisor and both ends are sampled even
    // for a zero or negative option.
    const int intervals = std::clamp(options.intervals, 1, 100000);
    for (int i = 0; i <= intervals; ++i) {
        // On a 10 m span with 3 intervals the second place is 3.333333.
        const double x = std::round(L * i / intervals * 1e6) / 1e6;
        // Single precision can round the last place up past the span, so it is held at L.
        places.push_back({std::min(L, static_cast<double>(static_cast<float>(x))), PointSample});
    }
    for (double x : an.breaks) places.push_back({x, x == 0 || x == L ? PointSupport : PointLoadEdge});
    return places;
}

// Sorted, those within a billionth of the span as one (their kinds joined).
std::vector<Place> Merged(std::vector<Place> places, double L) {
    // Sorting brings near duplicates together. Comparing with the first place of a group, not the
    // latest, keeps a run of close places from drifting; on a 10 m span the limit is 1e-8 m.
    std::sort(places.begin(), places.end());
    std::vector<Place> merged;
    for (const Place& p : places) {
        if (!merged.empty() && std::fabs(p.first - merged.back().first) <= 1e-9 * L) {
            merged.back().second |= p.second;
            continue;
        }
        merged.push_back(p);
    }
    return merged;
}

// The factor from E·I·deflection to cm. Without a positive stiffness it is NaN and carries through
// to the plotted deflections.
double ToCm(const CheckResults& results) {
    const double stiffness = results.E * results.IxEff;
    return stiffness > 0 ? 1.0e6 / stiffness : std::numeric_limits<double>::quiet_NaN();
}

// Tags both points of a shear jump, as they share the same x. A place with no point near it is
// left unmarked.
void Mark(BeamDiagramData& d, double x, uint32_t kind) {
    for (DiagramPoint& p : d.points)
        if (std::fabs(p.x - x) <= 1e-9 * d.span) p.kinds |= kind;
}

// The checked places of the given cases, ascending, each once.
std::vector<double> CheckedPlaces(const MemberCheck& check, const std::vector<MemberCase>& cases, double L) {
    // Several cases check the same supports, so the list is sorted first and neighbours within the
    // tolerance are then dropped.
    std::vector<double> xs;
    for (const MemberCaseCheck& k : check.Cases)
        if (std::find(cases.begin(), cases.end(), k.Case) != cases.end())
            for (const MemberPosition& p : k.Positions) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [&](double a, double b) { return std::fabs(a - b) <= 1e-9 * L; }),
             xs.end());
    return xs;
}

// Filled in before the analysis is tested, so a diagram that turns out not valid still carries its
// span, braces and captions.
void StartMemberData(BeamDiagramData& d, const BeamRecord& beam, const CheckResults& results,
                     const MemberCheck& check) {
    d.supportType = SimpleSupport;
    d.span = beam.Span;
    d.xM = results.MomentPos;
    d.memberJudged = true;
    d.braces = check.Braces;
    d.endsCaption = MemberEndsCaption(check.Ends);
    d.ends = check.Ends;
}

}  // namespace

std::string MemberCaseCaption(MemberCase c) {
    switch (c) {
        case MemberCase::SeismicPlus: return "長期＋地震(正)";
        case MemberCase::SeismicMinus: return "長期＋地震(負)";
        default: return "長期";
    }
}

std::string MemberEndsCaption(MemberEnds ends) {
    switch (ends) {
        case MemberEnds::FixedFixed: return "固定－固定";
        case MemberEnds::FixedPin: return "固定－ピン";
        case MemberEnds::PinFixed: return "ピン－固定";
        default: return "ピン－ピン";
    }
}

// The long-term case must stay first: the envelope takes its first line as the long-term one and
// matches captions to lines by index.
std::vector<MemberCase> MemberCasesOf(const MemberCheck& check) {
    std::vector<MemberCase> cases{MemberCase::Long};
    if (check.SeismicEndMoments) {
        cases.push_back(MemberCase::SeismicPlus);
        cases.push_back(MemberCase::SeismicMinus);
    }
    return cases;
}

BeamDiagramData MemberCaseDiagrams(const BeamRecord& beam, const UnitFactors& factors, const CheckResults& results,
                                   const MemberCheck& check, MemberCase c, const DiagramOptions& options) {
    BeamDiagramData d;
    StartMemberData(d, beam, results, check);
    d.caseCaption = MemberCaseCaption(c);
    d.checkedPlaces = CheckedPlaces(check, {c}, beam.Span);
    const BeamAnalysis an = CaseAnalysis(AnalyseBeam(beam, factors), check, c);
    if (!an.valid) return d;
    d.valid = true;
    const double L = an.span;
    const double toCm = ToCm(results);

    std::vector<Place> places = SampledPlaces(an, options);
    // Kind 0 adds a point to the curve without labelling it; merging with a labelled place keeps
    // that label.
    for (double x : MomentPlaces(an)) places.push_back({x, 0});
    for (double x : d.checkedPlaces) places.push_back({x, PointCheckMoment});
    for (double x : d.braces) places.push_back({x, 0});
    const BeamExtreme m = LargestMomentBetween(an, MomentPlaces(an), 0, L);
    const BeamExtreme q = LargestShearAlong(an);
    const BeamExtreme e = LargestEIDeflection(an);
    // The place of largest deflection need not be a sample or a break, so it gets its own point
    // for Mark to find.
    places.push_back({e.x, 0});
    for (const Place& merged : Merged(std::move(places), L)) {
        const double x = std::clamp(merged.first, 0.0, L);
        const std::size_t k = an.StretchAt(x);
        // StretchAt gives the stretch that holds x; shear jumps only if x is exactly that
        // stretch's break and a jump is recorded there.
        const bool jump = x == an.breaks[k] && an.jumps[k] != 0;
        DiagramPoint p{x, an.M(x), an.QLeftOf(x), an.EIDelta(x) * toCm, merged.second};
        // The supports do not move, so rounding residue is replaced by zero; with no stiffness the
        // NaN stays visible.
        if (x == 0 || x == L) p.delta = std::isfinite(toCm) ? 0.0 : p.delta;
        d.points.push_back(p);
        // A shear of 3 left and 1 right of a load gives two points at x, drawn as a vertical step.
        // The ends are included for the step of the support force.
        if (jump || x == 0 || x == L) {
            const double right = an.QRightOf(x);
            if (right != p.Q) {
                p.Q = right;
                d.points.push_back(p);
            }
        }
    }
    d.maxM = {m.x, m.value, {}};
    d.maxQ = {q.x, q.value, {}};
    d.maxDelta = {e.x, e.value * toCm, {}};
    Mark(d, m.x, PointMaxMoment);
    Mark(d, q.x, PointMaxShear);
    Mark(d, e.x, PointMaxDelta);
    return d;
}

// The upper curve takes the largest and the lower the smallest moment and shear of the cases at
// each place; both carry the long-term deflection.
MemberEnvelope MemberCaseEnvelope(const BeamRecord& beam, const UnitFactors& factors, const CheckResults& results,
                                  const MemberCheck& check, const DiagramOptions& options) {
    MemberEnvelope env;
    BeamDiagramData& up = env.upper;
    BeamDiagramData& lo = env.lower;
    const std::vector<MemberCase> cases = MemberCasesOf(check);
    for (BeamDiagramData* d : {&up, &lo}) {
        StartMemberData(*d, beam, results, check);
        d->caseCaption = "包絡線";
        d->checkedPlaces = CheckedPlaces(check, cases, beam.Span);
    }
    const BeamAnalysis simple = AnalyseBeam(beam, factors);
    // Leaves before `valid` is set, with the captions and checked places already filled in.
    if (!simple.valid || simple.cantilever) return env;
    std::vector<BeamAnalysis> lines;
    for (MemberCase c : cases) lines.push_back(CaseAnalysis(simple, check, c));
    up.valid = lo.valid = true;
    // A reference into `lines`, so nothing may be added to that vector from here on.
    const BeamAnalysis& longTerm = lines.front();
    const double L = longTerm.span;
    const double toCm = ToCm(results);

    // Every place where some case has its largest M or Q, so that the
    // envelope's own largest and smallest values are exact.
    std::vector<Place> places = SampledPlaces(longTerm, options);
    for (const BeamAnalysis& an : lines) {
        for (double x : MomentPlaces(an)) places.push_back({x, 0});
        places.push_back({LargestShearAlong(an).x, 0});
    }
    for (double x : up.checkedPlaces) places.push_back({x, PointCheckMoment});
    for (double x : up.braces) places.push_back({x, 0});
    const BeamExtreme e = LargestEIDeflection(longTerm);
    places.push_back({e.x, 0});
    const std::vector<Place> merged = Merged(std::move(places), L);

    // Values equal but for the rounding of the closed forms (a symmetric beam's
    // two seismic cases) keep the first found: further left, then the earlier case.
    auto take = [&](DiagramExtreme& best, double x, double v, std::size_t i, bool larger) {
        const double tol = 1e-9 * std::max(1.0, std::fabs(best.value));
        if (larger ? v > best.value + tol : v < best.value - tol) best = {x, v, MemberCaseCaption(cases[i])};
    };
    // Seeded with real values of the long-term line. An infinite start would make the margin
    // infinite as well, and no later value would be taken.
    up.maxM = lo.maxM = {0, longTerm.M(0), MemberCaseCaption(cases[0])};
    up.maxQ = lo.maxQ = {0, longTerm.QLeftOf(0), MemberCaseCaption(cases[0])};
    for (const Place& place : merged) {
        const double x = std::clamp(place.first, 0.0, L);
        const std::size_t k = longTerm.StretchAt(x);
        // The same loads in every case: Q jumps where the long-term line jumps, and at the ends.
        const bool jump = (x == longTerm.breaks[k] && longTerm.jumps[k] != 0) || x == 0 || x == L;
        double delta = longTerm.EIDelta(x) * toCm;
        if (x == 0 || x == L) delta = std::isfinite(toCm) ? 0.0 : delta;
        // The infinite starts give way to the first case's values, since the loop below takes the
        // maximum for `a` and the minimum for `b`.
        DiagramPoint a{x, -HUGE_VAL, -HUGE_VAL, delta, place.second}, b{x, HUGE_VAL, HUGE_VAL, delta, place.second};
        DiagramPoint ar = a, br = b;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const BeamAnalysis& an = lines[i];
            const double m = an.M(x), ql = an.QLeftOf(x), qr = an.QRightOf(x);
            // Moments of -6, -2 and -10 in the three cases leave -2 on the upper curve and -10 on
            // the lower.
            a.M = std::max(a.M, m), b.M = std::min(b.M, m);
            a.Q = std::max(a.Q, ql), b.Q = std::min(b.Q, ql);
            ar.Q = std::max(ar.Q, qr), br.Q = std::min(br.Q, qr);
            take(up.maxM, x, m, i, true);
            take(lo.maxM, x, m, i, false);
            // Both sides of every point, the support forces among them, as the check takes Qmax.
            for (double q : {ql, qr}) take(up.maxQ, x, q, i, true), take(lo.maxQ, x, q, i, false);
        }
        // Moment is continuous across a shear jump, so the right-hand points reuse the M found for
        // the left.
        ar.M = a.M, br.M = b.M;
        up.points.push_back(a);
        lo.points.push_back(b);
        // Both curves get the second point even if just one of them steps, which keeps their point
        // lists matched index by index.
        if (jump && (ar.Q != a.Q || br.Q != b.Q)) {
            up.points.push_back(ar);
            lo.points.push_back(br);
        }
    }
    up.maxDelta = lo.maxDelta = {e.x, e.value * toCm, MemberCaseCaption(MemberCase::Long)};
    // Moment and shear extremes differ between the curves and are marked on their own; the
    // deflection is shared and marked on both.
    Mark(up, up.maxM.x, PointMaxMoment);
    Mark(lo, lo.maxM.x, PointMaxMoment);
    Mark(up, up.maxQ.x, PointMaxShear);
    Mark(lo, lo.maxQ.x, PointMaxShear);
    Mark(up, e.x, PointMaxDelta);
    Mark(lo, e.x, PointMaxDelta);
    return env;
}

}  // namespace zolk
