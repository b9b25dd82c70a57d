#include "engine/beam_diagrams.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/beam_analysis.h"
#include "engine/cantilever.h"
#include "engine/result_sums.h"
#include "engine/simple_beam.h"

namespace zolk {
namespace {

struct Candidate {
    double x;
    uint32_t kinds;
    int rank;  // which x wins when two candidates meet: lower first
};

}  // namespace

BeamDiagramData BeamDiagrams(const BeamRecord& beam, const UnitFactors& factors, const CheckResults& results,
                             const DiagramOptions& options) {
    BeamDiagramData d;
    d.supportType = beam.SupportType == CantileverSupport ? CantileverSupport : SimpleSupport;
    const bool cantilever = d.supportType == CantileverSupport;
    const double L = beam.Span;
    d.span = L;
    // Where the check took M (for a beam judged at its largest moment not
    // necessarily the stored MomentPos).
    const float xM = results.MomentAtMax ? results.MomentPos : beam.MomentPos;
    d.xM = cantilever ? 0.0 : static_cast<double>(xM);

    // The check's own sums, for its points.
    ResultSums sums;
    if (cantilever) {
        AnalyzeCantilever(beam, factors, results, sums);
    } else if (xM != beam.MomentPos) {
        BeamRecord judged = beam;
        judged.MomentPos = xM;
        AnalyzeSimpleBeam(judged, factors, results, sums);
    } else {
        AnalyzeSimpleBeam(beam, factors, results, sums);
    }
    d.memberJudged = results.MemberJudged;
    d.checkedM = sums.M;
    d.checkedQL = sums.QL;
    d.checkedQR = sums.QR;
    d.checkedDelta = sums.Delta;

    if (!(L > 0) || !std::isfinite(L)) return d;
    d.valid = true;

    const BeamLoading loading = CheckLoading(beam, factors);
    const BeamAnalysis an = AnalyseBeam(loading, L, cantilever);
    const double stiffness = results.E * results.IxEff;
    const double toCm = stiffness > 0 ? 1.0e6 / stiffness : std::numeric_limits<double>::quiet_NaN();

    // Every place that gets a point, the exact ones first.
    std::vector<Candidate> cand;
    const int intervals = std::clamp(options.intervals, 1, 100000);
    cand.reserve(static_cast<std::size_t>(intervals) + 2 * an.breaks.size() + 16);
    cand.push_back({0.0, PointSupport, 0});
    cand.push_back({L, PointSupport, 0});
    const double xDelta = cantilever ? L : L / 2;
    if (d.xM >= 0 && d.xM <= L) cand.push_back({d.xM, PointCheckMoment, 0});
    cand.push_back({xDelta, PointCheckDelta, 0});
    for (std::size_t k = 1; k + 1 < an.breaks.size(); ++k) cand.push_back({an.breaks[k], PointLoadEdge, 1});
    {
        std::vector<double> mAt, qAt, dAt;
        for (const BeamStretch& s : an.stretches) StretchExtremePlaces(s, mAt, qAt, dAt);
        for (double x : mAt) cand.push_back({x, 0, 2});
        for (double x : qAt) cand.push_back({x, 0, 2});
        for (double x : dAt) cand.push_back({x, 0, 2});
    }
    // Samples on a micrometre grid at single precision, so that they read as the
    // lengths of the file do (1.8, not 1.7999999523).
    for (int i = 0; i <= intervals; ++i) {
        const double x = std::round(L * i / intervals * 1e6) / 1e6;
        cand.push_back({std::min(L, static_cast<double>(static_cast<float>(x))), PointSample, 3});
    }
    std::sort(cand.begin(), cand.end(), [](const Candidate& a, const Candidate& b) {
        return a.x < b.x || (a.x == b.x && a.rank < b.rank);
    });

    // Candidates that meet merge into the one of lowest rank: exact places
    // within a rounding error of each other, a sample close to an exact place.
    std::vector<Candidate> places;
    places.reserve(cand.size());
    const double exactTol = 1e-12 * L, sampleTol = 1e-6 * L;
    for (const Candidate& c : cand) {
        if (!places.empty()) {
            Candidate& last = places.back();
            const double tol = (c.rank == 3 || last.rank == 3) ? sampleTol : exactTol;
            if (c.x - last.x <= tol) {
                if (c.rank < last.rank) last.x = c.x, last.rank = c.rank;
                last.kinds |= c.kinds;
                continue;
            }
        }
        places.push_back(c);
    }

    // Values; at a point load two points, just left and just right of it.
    d.points.reserve(places.size() + 2 * loading.forces.size());
    std::size_t k = 0;
    const std::size_t last = an.stretches.size() - 1;
    for (const Candidate& c : places) {
        const double x = std::clamp(c.x, 0.0, L);
        while (k < last && x >= an.breaks[k + 1]) ++k;
        const BeamStretch& s = an.stretches[k];
        const double t = x - s.x0;
        DiagramPoint p{x, s.M(t), s.Q(t), s.EIDelta(t) * toCm, c.kinds};
        std::size_t breakIndex = an.breaks.size();
        if (x == s.x0) breakIndex = k;
        else if (x == an.breaks[k + 1]) breakIndex = k + 1;
        if (breakIndex == 0) {
            DiagramPoint left = p;
            left.Q = an.reactionLeft;
            d.points.push_back(left);
            if (an.jumps[0] != 0) d.points.push_back(p);
        } else if (breakIndex < an.breaks.size() && an.jumps[breakIndex] != 0) {
            // A break that starts segment k: its left side is the end of k - 1.
            DiagramPoint left = p;
            if (breakIndex == k && k > 0) left.Q = an.stretches[k - 1].Q(an.stretches[k - 1].h);
            else if (breakIndex == k + 1) left.Q = s.Q(s.h);
            DiagramPoint right = left;
            right.Q = left.Q - an.jumps[breakIndex];
            d.points.push_back(left);
            d.points.push_back(right);
        } else {
            if (breakIndex == k + 1) p.Q = s.Q(s.h);
            d.points.push_back(p);
        }
    }

    // The check's points carry the check's own sums; ends that statics fixes at 0 are 0.
    for (DiagramPoint& p : d.points) {
        const bool atStart = p.x == 0, atEnd = p.x == L;
        if (!cantilever) {
            if (atStart || atEnd) p.M = 0, p.delta = 0;
            if (p.x == d.xM && (p.kinds & PointCheckMoment)) p.M = sums.M;
            if (p.x == xDelta && (p.kinds & PointCheckDelta)) p.delta = sums.Delta;
        } else {
            if (atStart) p.M = -static_cast<double>(sums.M), p.delta = 0;
            if (atEnd) p.M = 0;
            if (atEnd && (p.kinds & PointCheckDelta)) p.delta = sums.Delta;
        }
        if (!std::isfinite(toCm)) p.delta = std::numeric_limits<double>::quiet_NaN();
    }
    d.points.front().Q = sums.QL;
    d.points.back().Q = 0.0 - static_cast<double>(sums.QR);

    // What is left of a cancellation (Q at the middle of a symmetric beam) is 0.
    double mMax = 0, qMax = 0, dMax = 0;
    for (const DiagramPoint& p : d.points) {
        mMax = std::max(mMax, std::fabs(p.M));
        qMax = std::max(qMax, std::fabs(p.Q));
        dMax = std::max(dMax, std::fabs(p.delta));
    }
    for (DiagramPoint& p : d.points) {
        if (std::fabs(p.M) < 1e-12 * mMax) p.M = 0;
        if (std::fabs(p.Q) < 1e-12 * qMax) p.Q = 0;
        if (std::fabs(p.delta) < 1e-12 * dMax) p.delta = 0;
    }

    // The maxima are the largest of the points, which hold every place where
    // one can be.
    auto largest = [&](auto value, uint32_t kind, DiagramExtreme& out) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < d.points.size(); ++i)
            if (std::fabs(value(d.points[i])) > std::fabs(value(d.points[best]))) best = i;
        out = {d.points[best].x, value(d.points[best]), {}};
        d.points[best].kinds |= kind;
    };
    largest([](const DiagramPoint& p) { return p.M; }, PointMaxMoment, d.maxM);
    largest([](const DiagramPoint& p) { return p.Q; }, PointMaxShear, d.maxQ);
    largest([](const DiagramPoint& p) { return p.delta; }, PointMaxDelta, d.maxDelta);
    return d;
}

double CheckedMomentInDiagram(const BeamDiagramData& d) {
    return d.supportType == CantileverSupport ? -static_cast<double>(d.checkedM) : d.checkedM;
}

bool MaxMomentExceedsChecked(const BeamDiagramData& d) {
    if (!d.valid || d.memberJudged || !std::isfinite(d.maxM.value)) return false;
    const double largest = std::fabs(d.maxM.value), checked = std::fabs(CheckedMomentInDiagram(d));
    return largest > 1.005 * checked && largest > 1e-9;
}

BeamDiagramData LargestMomentOfDiagrams(const BeamRecord& beam, const UnitFactors& factors,
                                        const CheckResults& results, bool* closedForm,
                                        const BeamAnalysis* analysis) {
    if (closedForm) *closedForm = false;
    const bool cantilever = beam.SupportType == CantileverSupport;
    const double L = beam.Span;
    const float xM = results.MomentAtMax ? results.MomentPos : beam.MomentPos;
    // The check's sums are the results' own only for a beam it judged at xM
    // with a span and a stiffness; a place of 0 may be either zero.
    const bool plain = L > 0 && std::isfinite(L) && !results.MemberJudged && results.E * results.IxEff > 0 &&
                       (cantilever || xM != 0);
    if (!plain) return BeamDiagrams(beam, factors, results, LargestValuesOnly);

    std::optional<BeamAnalysis> own;
    if (!analysis) own = AnalyseBeam(beam, factors);
    const BeamAnalysis& an = analysis ? *analysis : *own;
    // Every place where |M| can be largest, valued as the diagrams value them
    // (the supports that statics fixes at 0 as 0).
    std::vector<double> places = an.breaks, shearAt;
    for (const BeamStretch& s : an.stretches) StretchMomentPlaces(s, places, shearAt);
    places.push_back(L / 2);
    std::size_t top = 0;
    std::vector<double> values(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double x = places[i];
        values[i] = (x == 0 && !cantilever) || x == L ? 0.0 : an.M(x);
        if (!std::isfinite(values[i])) return BeamDiagrams(beam, factors, results, LargestValuesOnly);
        if (std::fabs(values[i]) > std::fabs(values[top])) top = i;
    }
    const double largest = std::fabs(values[top]), checked = std::fabs(static_cast<double>(results.M));

    BeamDiagramData d;
    d.supportType = cantilever ? CantileverSupport : SimpleSupport;
    d.span = L;
    d.xM = cantilever ? 0.0 : static_cast<double>(xM);
    d.checkedM = results.M;
    d.checkedQL = results.QL;
    d.checkedQR = results.QR;
    d.checkedDelta = results.Delta;
    d.valid = true;
    d.maxM = {places[top], values[top], {}};
    // Every point of the diagrams is at most as large as the largest of these
    // (or the check's own M): well within the note's margin, no note.
    if (std::isfinite(checked) && largest <= 1.004 * checked) {
        if (closedForm) *closedForm = true;
        return d;
    }

    // Beyond it the diagrams' largest must be this very place: no other place
    // of theirs near it (where their values could meet it), and every other
    // place clearly smaller. Near = 1e-5 of the span, where |M| differs from
    // the top by far more than its rounding.
    const double xTop = places[top], near = 1e-5 * L;
    auto close = [&](double x) { return std::fabs(x - xTop) <= near; };
    bool sure = !close(0) && !close(L) && !close(d.xM) && !close(cantilever ? L : L / 2);
    for (std::size_t i = 0; sure && i < places.size(); ++i) {
        if (i == top) continue;
        sure = !close(places[i]) && std::fabs(values[i]) < largest * (1 - 1e-9);
    }
    for (double x : shearAt) sure = sure && !close(x);
    // The deflection's extremes, which the diagrams also visit, lie where the
    // slope is 0; |slope'| = |M| <= largest, so a clear slope keeps them away.
    sure = sure && std::fabs(an.EISlope(xTop)) > 2 * near * largest;
    if (!sure) return BeamDiagrams(beam, factors, results, LargestValuesOnly);
    if (closedForm) *closedForm = true;
    return d;
}

bool LargestMomentBeyondJudged(const BeamRecord& beam, const UnitFactors& factors, const CheckResults& results) {
    return MaxMomentExceedsChecked(LargestMomentOfDiagrams(beam, factors, results));
}

}  // namespace zolk
