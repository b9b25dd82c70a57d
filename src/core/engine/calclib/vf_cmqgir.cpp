#include "engine/calclib/vf_cmqgir.h"

#include <algorithm>
#include <array>

namespace zolk::calclib {
namespace {

// A straight piece of line load: intensity wa at x = a rising or falling linearly
// to wb at x = b (a < b).
struct Piece {
    double a, b, wa, wb;
};

double At(const Piece& p, double x) { return p.wa + (p.wb - p.wa) * (x - p.a) / (p.b - p.a); }

// Moments mu[k] = integral of w(x) x^k dx over the piece, k = 0..3, in closed form.
// Worked in the piece's own coordinate t = x - a, so no large powers cancel.
std::array<double, 4> Moments(const Piece& p) {
    const double c = p.b - p.a;
    // tj[j] = integral of w(t) t^j dt over [0, c]
    std::array<double, 4> tj{};
    double cp = c;
    for (int j = 0; j < 4; ++j) {
        tj[j] = p.wa * cp / (j + 1) + (p.wb - p.wa) * cp / (j + 2);
        cp *= c;
    }
    static constexpr int binom[4][4] = {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}};
    std::array<double, 4> mu{};
    for (int k = 0; k < 4; ++k) {
        double ap = 1;  // a^(k - j), built from j = k downwards
        for (int j = k; j >= 0; --j) {
            mu[k] += binom[k][j] * ap * tj[j];
            ap *= p.a;
        }
    }
    return mu;
}

// The part of a piece on [lo, hi], if any.
bool Clip(const Piece& p, double lo, double hi, Piece& out) {
    const double a = std::max(p.a, lo), b = std::min(p.b, hi);
    if (!(b > a)) return false;
    out = {a, b, At(p, a), At(p, b)};
    return true;
}

// Mirror image about mid-span: x -> L - x.
Piece Mirror(const Piece& p, double L) { return {L - p.b, L - p.a, p.wb, p.wa}; }

// Effects of a piece of line load, or of a point load.
struct Effects {
    double RL = 0, RR = 0, M = 0, EId = 0, CL = 0, CR = 0, Mmid = 0;
};

// Deflection at mid-span of a unit load at x <= L/2, times EI: x (3 L^2 - 4 x^2) / 48.
// Integrated against a piece lying in the left half.
double LeftHalfDeflection(const Piece& p, double L) {
    const auto mu = Moments(p);
    return (3.0 * L * L * mu[1] - 4.0 * mu[3]) / 48.0;
}

// Moment at x of the loads left of x, about x: integral of w (x - s) ds.
double MomentOfLeftPart(const Piece& p, double x) {
    Piece left;
    if (!Clip(p, p.a, x, left)) return 0.0;
    const auto mu = Moments(left);
    return x * mu[0] - mu[1];
}

// `All` false leaves out what the check never reads (the fixed-end moments
// and the moment at mid-span); what it computes, it computes in the same steps.
// `MomentOnly` computes M alone, in the same steps.
template <bool All, bool MomentOnly = false>
void AddPiece(const Piece& p, double L, double xM, Effects& e) {
    const auto mu = Moments(p);
    const double RR = mu[1] / L;
    const double RL = mu[0] - RR;
    if constexpr (MomentOnly) {
        e.M += RL * xM - MomentOfLeftPart(p, xM);
        return;
    }
    e.RL += RL;
    e.RR += RR;
    e.M += RL * xM - MomentOfLeftPart(p, xM);
    if constexpr (All) e.Mmid += RL * (L / 2.0) - MomentOfLeftPart(p, L / 2.0);
    Piece part;
    if (Clip(p, p.a, L / 2.0, part)) e.EId += LeftHalfDeflection(part, L);
    if (Clip(p, L / 2.0, p.b, part)) e.EId += LeftHalfDeflection(Mirror(part, L), L);
    if constexpr (All) {
        // Fixed-end moments: integrals of w x (L - x)^2 / L^2 and w x^2 (L - x) / L^2.
        e.CL += (L * L * mu[1] - 2.0 * L * mu[2] + mu[3]) / (L * L);
        e.CR += (L * mu[2] - mu[3]) / (L * L);
    }
}

template <bool All, bool MomentOnly = false>
void AddPoint(double P, double a, double L, double xM, Effects& e) {
    const double b = L - a;
    const double RL = P * b / L, RR = P * a / L;
    if constexpr (MomentOnly) {
        e.M += RL * xM - (a < xM ? P * (xM - a) : 0.0);
        return;
    }
    e.RL += RL;
    e.RR += RR;
    e.M += RL * xM - (a < xM ? P * (xM - a) : 0.0);
    if constexpr (All) e.Mmid += RL * (L / 2.0) - (a < L / 2.0 ? P * (L / 2.0 - a) : 0.0);
    const double u = a <= L / 2.0 ? a : L - a;  // distance from the nearer support
    e.EId += P * u * (3.0 * L * L - 4.0 * u * u) / 48.0;
    if constexpr (All) {
        e.CL += P * a * b * b / (L * L);
        e.CR += P * a * a * b / (L * L);
    }
}

// False when the load has no effect.
template <bool All, bool MomentOnly = false>
bool Accumulate(const CmqgirInput& in, Effects& e) {
    const double L = in.L;
    if (!(L > 0) || in.LoadType < 1 || in.LoadType > 6) return false;
    const double xM = in.MomentPos;
    if (in.LoadType == 1) {
        AddPoint<All, MomentOnly>(in.Value, in.Start, L, xM, e);
    } else {
        const double w = static_cast<double>(in.Value) * in.Width;
        const double s = in.Start, c = in.LoadedLength, x1 = in.X1, x2 = in.X2;
        const double fall = c - x1 - x2;
        if (x1 > 0) AddPiece<All, MomentOnly>({s, s + x1, 0.0, w}, L, xM, e);
        if (x2 > 0) AddPiece<All, MomentOnly>({s + x1, s + x1 + x2, w, w}, L, xM, e);
        if (fall > 0) AddPiece<All, MomentOnly>({s + x1 + x2, s + c, w, 0.0}, L, xM, e);
    }
    return true;
}

}  // namespace

void VF_CMQGIR(const CmqgirInput& in, CmqgirOutput& out) {
    out = {};
    Effects e;
    if (!Accumulate<true>(in, e)) return;
    out.CL = static_cast<float>(e.CL);
    out.CR = static_cast<float>(e.CR);
    out.M = static_cast<float>(e.M);
    out.QL = static_cast<float>(e.RL);
    out.QR = static_cast<float>(e.RR);
    out.EIDelta = static_cast<float>(e.EId);
    out.ShearTerm = static_cast<float>(e.Mmid);
}

float VF_CMQGIR_Moment(const CmqgirInput& in) {
    Effects e;
    if (!Accumulate<false, true>(in, e)) return 0;
    return static_cast<float>(e.M);
}

void VF_CMQGIR_CheckOutputs(const CmqgirInput& in, CmqgirOutput& out) {
    out = {};
    Effects e;
    if (!Accumulate<false>(in, e)) return;
    out.M = static_cast<float>(e.M);
    out.QL = static_cast<float>(e.RL);
    out.QR = static_cast<float>(e.RR);
    out.EIDelta = static_cast<float>(e.EId);
}

}  // namespace zolk::calclib
