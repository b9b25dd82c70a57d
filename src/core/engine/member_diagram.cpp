#include "engine/member_diagram.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/member_analysis.h"

namespace zolk {

BeamDiagramData MemberCaseDiagrams(const BeamRecord& beam, const UnitFactors& factors, const CheckResults& results,
                                   const MemberCheck& check, MemberCase c, const DiagramOptions& options) {
    BeamDiagramData d;
    d.supportType = SimpleSupport;
    d.span = beam.Span;
    d.xM = results.MomentPos;
    d.memberJudged = true;
    const BeamAnalysis an = CaseAnalysis(AnalyseBeam(beam, factors), check, c);
    if (!an.valid) return d;
    d.valid = true;
    const double L = an.span;
    const double stiffness = results.E * results.IxEff;
    const double toCm = stiffness > 0 ? 1.0e6 / stiffness : std::numeric_limits<double>::quiet_NaN();

    std::vector<std::pair<double, uint32_t>> places;
    const int intervals = std::clamp(options.intervals, 1, 100000);
    for (int i = 0; i <= intervals; ++i) {
        const double x = std::round(L * i / intervals * 1e6) / 1e6;
        places.push_back({std::min(L, static_cast<double>(static_cast<float>(x))), PointSample});
    }
    for (double x : an.breaks) places.push_back({x, x == 0 || x == L ? PointSupport : PointLoadEdge});
    for (double x : MomentPlaces(an)) places.push_back({x, 0});
    for (const MemberCaseCheck& k : check.Cases)
        if (k.Case == c)
            for (const MemberPosition& p : k.Positions) places.push_back({p.x, PointCheckMoment});
    const BeamExtreme m = LargestMomentBetween(an, MomentPlaces(an), 0, L);
    const BeamExtreme q = LargestShearAlong(an);
    const BeamExtreme e = LargestEIDeflection(an);
    places.push_back({e.x, 0});
    std::sort(places.begin(), places.end());
    std::vector<std::pair<double, uint32_t>> merged;
    for (const auto& p : places) {
        if (!merged.empty() && std::fabs(p.first - merged.back().first) <= 1e-9 * L) {
            merged.back().second |= p.second;
            continue;
        }
        merged.push_back(p);
    }
    for (std::size_t i = 0; i < merged.size(); ++i) {
        const double x = std::clamp(merged[i].first, 0.0, L);
        const std::size_t k = an.StretchAt(x);
        const bool jump = x == an.breaks[k] && an.jumps[k] != 0;
        DiagramPoint p{x, an.M(x), an.QLeftOf(x), an.EIDelta(x) * toCm, merged[i].second};
        if (x == 0 || x == L) p.delta = std::isfinite(toCm) ? 0.0 : p.delta;
        d.points.push_back(p);
        if (jump || x == 0 || x == L) {
            const double right = an.QRightOf(x);
            if (right != p.Q) {
                p.Q = right;
                d.points.push_back(p);
            }
        }
    }
    auto mark = [&](double x, uint32_t kind) {
        for (DiagramPoint& p : d.points)
            if (std::fabs(p.x - x) <= 1e-9 * L) p.kinds |= kind;
    };
    d.maxM = {m.x, m.value};
    d.maxQ = {q.x, q.value};
    d.maxDelta = {e.x, e.value * toCm};
    mark(m.x, PointMaxMoment);
    mark(q.x, PointMaxShear);
    mark(e.x, PointMaxDelta);
    return d;
}

}  // namespace zolk
