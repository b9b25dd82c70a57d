// Small fixtures and independent numerical references for the engine tests.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "model/records.h"
#include "model/units.h"
#include "support/test_defaults.h"

namespace zolk::test {

// A simple beam of span L with an H-400x200x8x13x13-like typed-in section, SS400,
// conventional units, self weight ignored, built-in deflection limits.
inline BeamRecord PlainBeam(float span = 6.0f) {
    BeamRecord b;
    b.MemberName = "G1";
    b.SectionKind = KindDirect;
    b.Ix = 23500;
    b.Zx = 1170;
    b.A = 83.37;
    b.Asx = 29.92;
    b.F = 2.4f;
    SetMaterialConstants(b.Material, 0);
    b.Span = span;
    b.BucklingLength = span;
    b.MomentPos = span / 2;
    b.IxPercent = b.ZxPercent = b.AsxPercent = 100;
    b.IgnoreSelfWeight = 1;
    return b;
}

inline void AddLoad(BeamRecord& b, int16_t type, float value, float l1, float l2 = 0,
                    float l3 = 0, float l4 = 0, float height = 1.0f) {
    const int i = b.LoadCount++;
    b.LoadType[i] = type;
    b.LoadValue[i] = value;
    b.LoadLengths[i] = {l1, l2, l3, l4};
    b.LoadHeight[i] = type == PointLoad ? 0.0f : height;
}

// Line load intensity (t/m) of a stored distributed load at x, by its plain
// meaning: type 2 rises over Ｌ2, 3 falls over Ｌ2, 4 is flat over Ｌ2, 5 rises over
// Ｌ2, is flat over Ｌ3 and falls over Ｌ4, 6 peaks at the middle of Ｌ2.
inline double Intensity(int type, double w, double l1, double l2, double l3, double l4,
                        double x) {
    const double t = x - l1;
    switch (type) {
        case 2: return t >= 0 && t <= l2 ? w * t / l2 : 0;
        case 3: return t >= 0 && t <= l2 ? w * (1 - t / l2) : 0;
        case 4: return t >= 0 && t <= l2 ? w : 0;
        case 5:
            if (t < 0) return 0;
            if (t <= l2) return w * t / l2;
            if (t <= l2 + l3) return w;
            if (t <= l2 + l3 + l4) return w * (1 - (t - l2 - l3) / l4);
            return 0;
        case 6: {
            if (t < 0 || t > l2) return 0;
            const double h = l2 / 2;
            return t <= h ? w * t / h : w * (l2 - t) / h;
        }
    }
    return 0;
}

// Midpoint-rule integral of f over [a, b] in n steps, split at the points in
// `breaks` (where the load jumps or kinks) so every part is smooth.
inline double Integrate(const std::function<double(double)>& f, double a, double b, int n = 20000,
                        const std::vector<double>& breaks = {}) {
    if (!(b > a)) return 0;
    std::vector<double> pts{a};
    for (double x : breaks)
        if (x > a && x < b) pts.push_back(x);
    pts.push_back(b);
    std::sort(pts.begin(), pts.end());
    double s = 0;
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        const double lo = pts[k], hi = pts[k + 1];
        const int steps = std::max(8, int(n * (hi - lo) / (b - a)));
        const double h = (hi - lo) / steps;
        for (int i = 0; i < steps; ++i) s += f(lo + (i + 0.5) * h) * h;
    }
    return s;
}

// Simple beam under a distributed load q: reactions, moment at xM and E·I·deflection
// at mid-span by the Mohr integral of M against the moment of a unit mid-span load.
struct SimpleBeamReference {
    double RL, RR, M, EIDelta;
};
inline SimpleBeamReference SimpleReference(const std::function<double(double)>& q, double L,
                                           double xM, std::vector<double> breaks) {
    SimpleBeamReference r{};
    const double W = Integrate(q, 0, L, 20000, breaks);
    r.RR = Integrate([&](double x) { return q(x) * x; }, 0, L, 20000, breaks) / L;
    r.RL = W - r.RR;
    auto moment = [&](double x) {
        return r.RL * x - Integrate([&](double s) { return q(s) * (x - s); }, 0, x, 400, breaks);
    };
    r.M = r.RL * xM - Integrate([&](double s) { return q(s) * (xM - s); }, 0, xM, 20000, breaks);
    breaks.push_back(L / 2);
    r.EIDelta = Integrate([&](double x) { return moment(x) * (x < L / 2 ? x / 2 : (L - x) / 2); },
                          0, L, 2000, breaks);
    return r;
}

}  // namespace zolk::test
