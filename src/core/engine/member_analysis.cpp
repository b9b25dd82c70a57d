#include "engine/member_analysis.h"

#include <algorithm>
#include <cmath>

namespace zolk {

BeamAnalysis WithEndMoments(const BeamAnalysis& simple, double ML, double MR) {
    BeamAnalysis out = simple;
    if (!out.valid || out.cantilever || (ML == 0 && MR == 0)) return out;
    const double L = out.span;
    const double q = (MR - ML) / L;
    // E·I·δ of the end moments alone: δ'' = −M, δ(0) = δ(L) = 0.
    const double theta0 = ML * L / 3 + MR * L / 6;
    for (BeamStretch& s : out.stretches) {
        const double x = s.x0;
        s.M0 += ML * (1 - x / L) + MR * x / L;
        s.Q0 += q;
        s.EIDelta0 += theta0 * x - ML * x * x / 2 + (ML - MR) * x * x * x / (6 * L);
        s.EISlope0 += theta0 - ML * x + (ML - MR) * x * x / (2 * L);
    }
    out.reactionLeft += q;
    out.reactionRight -= q;
    return out;
}

std::vector<double> MomentPlaces(const BeamAnalysis& an) {
    std::vector<double> places;
    if (!an.valid) return places;
    places = an.breaks;
    std::vector<double> mAt, qAt, dAt;
    for (const BeamStretch& s : an.stretches) {
        // Only the roots of Q: a stretch without a change of sign of Q has none.
        const double q0 = s.Q0, q1 = s.Q(s.h);
        const bool turns = s.w1 != 0 || (q0 < 0) != (q1 < 0) || q0 == 0;
        if (!turns) continue;
        StretchExtremePlaces(s, mAt, qAt, dAt);
        dAt.clear();
        qAt.clear();
    }
    places.insert(places.end(), mAt.begin(), mAt.end());
    std::sort(places.begin(), places.end());
    return places;
}

BeamExtreme LargestMomentBetween(const BeamAnalysis& an, const std::vector<double>& places, double a, double b) {
    BeamExtreme best{a, an.M(a)};
    auto consider = [&](double x) {
        const double m = an.M(x);
        if (std::fabs(m) > std::fabs(best.value)) best = {x, m};
    };
    for (auto it = std::upper_bound(places.begin(), places.end(), a); it != places.end() && *it < b; ++it)
        consider(*it);
    consider(b);
    return best;
}

BeamExtreme LargestSagging(const BeamAnalysis& an, const std::vector<double>& places) {
    BeamExtreme best{0, an.M(0)};
    for (double x : places) {
        const double m = an.M(x);
        if (m > best.value) best = {x, m};
    }
    return best;
}

}  // namespace zolk
