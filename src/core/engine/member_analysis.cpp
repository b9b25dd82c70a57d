/*
 * Superposes end moments on a simple beam's piecewise closed forms and searches the result for
 * extremes. The moment searches work on a sorted list of candidate places, which must come from
 * the same analysis they are given. Shear needs no such list, because it is examined stretch by
 * stretch on both sides of a jump.
 */
#include "engine/member_analysis.h"

#include <algorithm>
#include <cmath>

namespace zolk {

BeamAnalysis WithEndMoments(const BeamAnalysis& simple, double ML, double MR) {
    BeamAnalysis out = simple;
    if (!out.valid || out.cantilever || (ML == 0 && MR == 0)) return out;
    const double L = out.span;
    // The constant shear of the end moments: ML = -6, MR = -3 on 6 m gives 0.5, added to the left
    // reaction and taken from the right, so their sum still balances the loads.
    const double q = (MR - ML) / L;
    // E·I·δ of the end moments alone: δ'' = −M, δ(0) = δ(L) = 0.
    const double theta0 = ML * L / 3 + MR * L / 6;
    // End moments bring no distributed load, so w0 and w1 stay and only the values at the
    // stretch's start x0 change.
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
    places.reserve(an.breaks.size() + an.stretches.size() + 2);
    places = an.breaks;
    for (const BeamStretch& s : an.stretches) {
        // Roots in (0, h) of Q(t) = Q0 - w0 t - w1 t^2 / 2.
        const double a = -s.w1 / 2, b = -s.w0, c = s.Q0, h = s.h;
        auto keep = [&](double t) {
            if (t > 0 && t < h && std::isfinite(t)) places.push_back(s.x0 + t);
        };
        // With a negligible square term the root is taken from the linear part, since dividing by
        // a tiny `a` would blow up. If `b` is zero as well, Q has no crossing to add.
        if (std::fabs(a) * h * h <= 1e-14 * (std::fabs(b) * h + std::fabs(c))) {
            if (b != 0) keep(-c / b);
            continue;
        }
        const double disc = b * b - 4 * a * c;
        if (disc < 0) continue;
        // Adding with the sign of b avoids cancellation. Q0 = 3, w0 = 2, w1 = 2 gives a = -1, b =
        // -2, disc = 16, q = 3 and roots 1 and -3; 1 is kept if the stretch is longer.
        const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
        if (q != 0) keep(c / q);
        keep(q / a);
    }
    // LargestMomentBetween finds its start by binary search, so the order matters; duplicates are
    // harmless to it.
    std::sort(places.begin(), places.end());
    return places;
}

BeamExtreme LargestShearAlong(const BeamAnalysis& an) {
    BeamExtreme best{0, an.reactionLeft};
    if (!an.valid) return best;
    auto consider = [&](double x, double q) {
        if (std::fabs(q) > std::fabs(best.value)) best = {x, q};
    };
    for (const BeamStretch& s : an.stretches) {
        consider(s.x0, s.Q0);
        // Shear turns where the varying load passes zero: w0 = 2, w1 = -1 gives t = 2.
        if (s.w1 != 0) {
            const double t = -s.w0 / s.w1;
            if (t > 0 && t < s.h) consider(s.x0 + t, s.Q(t));
        }
        consider(s.x0 + s.h, s.Q(s.h));
    }
    consider(an.span, -an.reactionRight);
    return best;
}

BeamExtreme LargestMomentBetween(const BeamAnalysis& an, const std::vector<double>& places, double a, double b) {
    BeamExtreme best{a, an.M(a)};
    auto consider = [&](double x) {
        const double m = an.M(x);
        if (std::fabs(m) > std::fabs(best.value)) best = {x, m};
    };
    // Starts past `a`, which is already the first best, and stops before `b`, which is considered
    // last; an equal value further right does not replace the first.
    for (auto it = std::upper_bound(places.begin(), places.end(), a); it != places.end() && *it < b; ++it)
        consider(*it);
    consider(b);
    return best;
}

// Compares signed values, so on a line that hogs throughout the result is the least negative
// moment; a caller that wants sagging must test the sign.
BeamExtreme LargestSagging(const BeamAnalysis& an, const std::vector<double>& places) {
    BeamExtreme best{0, an.M(0)};
    for (double x : places) {
        const double m = an.M(x);
        if (m > best.value) best = {x, m};
    }
    return best;
}

}  // namespace zolk
