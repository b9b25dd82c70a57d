#include "engine/member_line.h"

#include <algorithm>
#include <cmath>

#include "engine/simple_beam.h"

namespace zolk {
namespace {

// A straight piece of line load (t/m): wa at x = a to wb at x = b.
struct LoadPiece {
    double a, b, wa, wb;
};

struct PointForce {
    double x, P;
};

// The root of f on [lo, hi], where f changes sign, to the last bit.
template <typename F>
double Bisect(const F& f, double lo, double hi) {
    double flo = f(lo);
    for (int i = 0; i < 200; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        const double fm = f(mid);
        if (fm == 0) return mid;
        if ((fm < 0) == (flo < 0)) {
            lo = mid;
            flo = fm;
        } else {
            hi = mid;
        }
    }
    return lo + (hi - lo) / 2;
}

// Roots in (0, h) of a t^2 + b t + c, ascending.
void QuadraticRoots(double a, double b, double c, double h, std::vector<double>& out) {
    auto keep = [&](double t) {
        if (t > 0 && t < h && std::isfinite(t)) out.push_back(t);
    };
    const double scale = std::fabs(b) * h + std::fabs(c);
    if (std::fabs(a) * h * h <= 1e-14 * scale) {
        if (b != 0) keep(-c / b);
    } else {
        const double disc = b * b - 4 * a * c;
        if (disc >= 0) {
            const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
            if (q != 0) keep(c / q);
            keep(q / a);
        }
    }
    std::sort(out.begin(), out.end());
}

// Places in (0, h) where Q = 0: the candidates of a largest M.
std::vector<double> ShearRoots(const LinePiece& p) {
    std::vector<double> t;
    QuadraticRoots(-p.w1 / 2, -p.w0, p.Q0, p.h, t);
    return t;
}

// Roots of a function that is monotone between consecutive knots.
template <typename F>
std::vector<double> RootsBetween(const F& f, const std::vector<double>& knots) {
    std::vector<double> roots;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const double a = f(knots[i]), b = f(knots[i + 1]);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) roots.push_back(Bisect(f, knots[i], knots[i + 1]));
        else if (i > 0 && a == 0) roots.push_back(knots[i]);
    }
    return roots;
}

}  // namespace

const LinePiece& MemberLine::PieceAt(double x) const {
    auto it = std::upper_bound(pieces.begin(), pieces.end(), x,
                               [](double v, const LinePiece& p) { return v < p.x0; });
    if (it != pieces.begin()) --it;
    return *it;
}

double MemberLine::M(double x) const {
    if (x >= L) return pieces.back().M(pieces.back().h);
    const LinePiece& p = PieceAt(x);
    return p.M(x - p.x0);
}

double MemberLine::Phi(double x) const {
    if (x >= L) return pieces.back().Phi(pieces.back().h);
    const LinePiece& p = PieceAt(x);
    return p.Phi(x - p.x0);
}

Extreme MemberLine::MaxAbsMoment(double a, double b) const {
    Extreme best{a, M(a)};
    auto consider = [&](double x, double m) {
        if (std::fabs(m) > std::fabs(best.value)) best = {x, m};
    };
    for (const LinePiece& p : pieces) {
        const double end = p.x0 + p.h;
        if (end <= a || p.x0 >= b) continue;
        if (p.x0 > a) consider(p.x0, p.M0);
        for (double t : ShearRoots(p)) {
            const double x = p.x0 + t;
            if (x > a && x < b) consider(x, p.M(t));
        }
    }
    consider(b, M(b));
    return best;
}

Extreme MemberLine::MaxMoment() const {
    Extreme best{0, M(0)};
    auto consider = [&](double x, double m) {
        if (m > best.value) best = {x, m};
    };
    for (const LinePiece& p : pieces) {
        consider(p.x0, p.M0);
        for (double t : ShearRoots(p)) consider(p.x0 + t, p.M(t));
    }
    consider(L, M(L));
    return best;
}

Extreme MemberLine::MaxAbsShear() const {
    Extreme best{0, Qleft};
    auto consider = [&](double x, double q) {
        if (std::fabs(q) > std::fabs(best.value)) best = {x, q};
    };
    for (const LinePiece& p : pieces) {
        consider(p.x0, p.Q0);
        if (p.w1 != 0) {
            const double t = -p.w0 / p.w1;
            if (t > 0 && t < p.h) consider(p.x0 + t, p.Q(t));
        }
        consider(p.x0 + p.h, p.Q(p.h));
    }
    consider(L, Qright);
    return best;
}

Extreme MemberLine::MaxAbsPhi() const {
    Extreme best{0, 0};
    auto consider = [&](double x, double v) {
        if (std::fabs(v) > std::fabs(best.value)) best = {x, v};
    };
    for (const LinePiece& p : pieces) {
        // The slope is monotone between the roots of M, and M between the roots of Q.
        std::vector<double> knots{0.0};
        for (double t : ShearRoots(p)) knots.push_back(t);
        knots.push_back(p.h);
        std::vector<double> slopeKnots{0.0};
        for (double t : RootsBetween([&](double t) { return p.M(t); }, knots)) slopeKnots.push_back(t);
        slopeKnots.push_back(p.h);
        std::sort(slopeKnots.begin(), slopeKnots.end());
        for (double t : RootsBetween([&](double t) { return p.Slope(t); }, slopeKnots))
            consider(p.x0 + t, p.Phi(t));
        consider(p.x0, p.phi0);
    }
    consider(L, Phi(L));
    return best;
}

MemberLine SimpleBeamLine(const BeamRecord& beam, const UnitFactors& factors) {
    MemberLine line;
    const double L = beam.Span;
    line.L = L;
    if (!(L > 0) || !std::isfinite(L)) return line;

    std::vector<LoadPiece> loads;
    std::vector<PointForce> forces;
    auto piece = [&](double a, double b, double wa, double wb) {
        if (b > a) loads.push_back({a, b, wa, wb});
    };
    const int count = UsableLoadCount(beam);
    for (int i = 0; i < count; ++i) {
        const int16_t type = beam.LoadType[i];
        const auto& len = beam.LoadLengths[i];
        float x1 = 0, x2 = 0;
        if (!SimpleBeamLoadShape(type, len, x1, x2)) continue;  // not a load
        const float value = beam.LoadValue[i] / factors.LoadUnitFactor;
        const double s = len[0];
        if (type == PointLoad) {
            forces.push_back({s, value});
            continue;
        }
        const float loaded = len[1] + len[2] + len[3];
        const double w = static_cast<double>(value) * beam.LoadHeight[i];
        const double c = loaded, r = x1, f = x2;
        if (r > 0) piece(s, s + r, 0.0, w);
        if (f > 0) piece(s + r, s + r + f, w, w);
        if (c - r - f > 0) piece(s + r + f, s + c, w, 0.0);
    }
    if (!beam.IgnoreSelfWeight) {
        const double w = static_cast<float>(beam.SelfWeight);
        piece(0.0, L, w, w);
    }

    std::vector<double> xs{0.0, L};
    auto inside = [&](double x) { return x > 0 && x < L; };
    for (const LoadPiece& p : loads) {
        if (inside(p.a)) xs.push_back(p.a);
        if (inside(p.b)) xs.push_back(p.b);
    }
    for (const PointForce& f : forces)
        if (inside(f.x)) xs.push_back(f.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<double> jump(xs.size(), 0.0);
    for (const PointForce& f : forces) {
        const auto it = std::lower_bound(xs.begin(), xs.end(), f.x);
        if (it != xs.end() && *it == f.x) jump[static_cast<std::size_t>(it - xs.begin())] += f.P;
    }

    double total = 0, firstMoment = 0;
    for (const LoadPiece& p : loads) {
        const double c = p.b - p.a;
        const double mu0 = (p.wa + p.wb) * c / 2;
        total += mu0;
        firstMoment += p.a * mu0 + c * c * (p.wa + 2 * p.wb) / 6;
    }
    for (const PointForce& f : forces) {
        total += f.P;
        firstMoment += f.P * f.x;
    }
    line.Qleft = total - firstMoment / L;
    line.Qright = -(firstMoment / L);

    double Q = line.Qleft - jump[0], M = 0, phi = 0, slope = 0;
    line.pieces.reserve(xs.size() - 1);
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        LinePiece s;
        s.x0 = xs[k];
        s.h = xs[k + 1] - xs[k];
        const double mid = s.x0 + s.h / 2;
        for (const LoadPiece& p : loads) {
            if (!(p.a < mid && mid < p.b)) continue;
            const double rate = (p.wb - p.wa) / (p.b - p.a);
            s.w0 += p.wa + rate * (s.x0 - p.a);
            s.w1 += rate;
        }
        s.Q0 = Q;
        s.M0 = M;
        s.phi0 = phi;
        s.slope0 = slope;
        Q = s.Q(s.h) - jump[k + 1];
        M = s.M(s.h);
        phi = s.Phi(s.h);
        slope = s.Slope(s.h);
        line.pieces.push_back(s);
    }
    // Pinned at both ends: the slope at the left end that makes phi(L) = 0.
    const double c = -phi / L;
    for (LinePiece& s : line.pieces) {
        s.phi0 += c * s.x0;
        s.slope0 += c;
    }
    return line;
}

MemberLine WithEndMoments(const MemberLine& line, double ML, double MR) {
    MemberLine out = line;
    if (!out.Valid() || (ML == 0 && MR == 0)) return out;
    const double L = line.L;
    const double q = (MR - ML) / L;
    // E·I·δ of the end moments alone on the simple beam: δ'' = -M, δ(0) = δ(L) = 0.
    const double theta0 = ML * L / 3 + MR * L / 6;
    for (LinePiece& p : out.pieces) {
        const double x = p.x0;
        p.M0 += ML * (1 - x / L) + MR * x / L;
        p.Q0 += q;
        p.phi0 += theta0 * x - ML * x * x / 2 + (ML - MR) * x * x * x / (6 * L);
        p.slope0 += theta0 - ML * x + (ML - MR) * x * x / (2 * L);
    }
    out.Qleft += q;
    out.Qright += q;
    return out;
}

}  // namespace zolk
