#include "engine/beam_diagrams.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/cantilever.h"
#include "engine/result_sums.h"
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

struct Loading {
    std::vector<LoadPiece> pieces;
    std::vector<PointForce> forces;
    void Piece(double a, double b, double wa, double wb) {
        if (b > a) pieces.push_back({a, b, wa, wb});
    }
};

// The pieces the load-effect routine of a simple beam cuts a load into: rising
// over X1, flat over X2, falling over the rest of the loaded length. The
// positions and values are the single-precision ones the check passes it.
Loading SimpleBeamLoading(const BeamRecord& beam, const UnitFactors& factors) {
    Loading out;
    const int count = UsableLoadCount(beam);
    for (int i = 0; i < count; ++i) {
        const int16_t type = beam.LoadType[i];
        const auto& len = beam.LoadLengths[i];
        float x1 = 0, x2 = 0;
        if (!SimpleBeamLoadShape(type, len, x1, x2)) continue;  // not a load
        const float value = beam.LoadValue[i] / factors.LoadUnitFactor;
        const double s = len[0];
        if (type == PointLoad) {
            out.forces.push_back({s, value});
            continue;
        }
        const float loaded = len[1] + len[2] + len[3];
        const double w = static_cast<double>(value) * beam.LoadHeight[i];
        const double c = loaded, r = x1, f = x2;
        if (r > 0) out.Piece(s, s + r, 0.0, w);
        if (f > 0) out.Piece(s + r, s + r + f, w, w);
        if (c - r - f > 0) out.Piece(s + r + f, s + c, w, 0.0);
    }
    if (!beam.IgnoreSelfWeight) {
        const double w = static_cast<float>(beam.SelfWeight);
        out.Piece(0.0, beam.Span, w, w);
    }
    return out;
}

// The pieces of the cantilever's closed forms, with their float arithmetic.
Loading CantileverLoading(const BeamRecord& beam, const UnitFactors& factors) {
    Loading out;
    auto rising = [&](float W, float a, float c) { out.Piece(a, static_cast<double>(a) + c, 0.0, W); };
    auto uniform = [&](float W, float a, float c) { out.Piece(a, static_cast<double>(a) + c, W, W); };
    auto falling = [&](float W, float a, float c) { out.Piece(a, static_cast<double>(a) + c, W, 0.0); };
    const int count = UsableLoadCount(beam);
    for (int i = 0; i < count; ++i) {
        const int16_t type = beam.LoadType[i];
        const auto& len = beam.LoadLengths[i];
        const float c0 = len[1] + len[2] + len[3];
        const float a = len[0];
        const float value = beam.LoadValue[i] / factors.LoadUnitFactor;
        const float W = value * beam.LoadHeight[i];
        switch (type) {
            case PointLoad: out.forces.push_back({a, value}); break;
            case TriangleRisingRight: rising(W, a, c0); break;
            case TriangleRisingLeft: falling(W, a, c0); break;
            case UniformLoad: uniform(W, a, c0); break;
            case TrapezoidLoad: {
                const float x2 = len[1], x3 = len[2];
                rising(W, a, x2);
                uniform(W, a + x2, x3);
                falling(W, a + x2 + x3, c0 - x2 - x3);
                break;
            }
            case SymmetricTriangle: {
                const float x2 = len[1] / 2;
                rising(W, a, x2);
                falling(W, a + x2, c0 - x2);
                break;
            }
            default: break;
        }
    }
    if (!beam.IgnoreSelfWeight) {
        const float W = static_cast<float>(beam.SelfWeight) * 1.0f;
        out.Piece(0.0, beam.Span, W, W);
    }
    return out;
}

// One stretch between two neighbouring breakpoints, in its own coordinate
// t = x - x0: the line load w0 + w1 t and the values at its start. phi is
// E·I·δ (t·m3), with phi'' = -M.
struct Segment {
    double x0 = 0, h = 0;
    double w0 = 0, w1 = 0;
    double Q0 = 0, M0 = 0, phi0 = 0, slope0 = 0;

    double Q(double t) const { return Q0 - t * (w0 + t * w1 / 2); }
    double M(double t) const { return M0 + t * (Q0 - t * (w0 / 2 + t * w1 / 6)); }
    double Slope(double t) const { return slope0 - t * (M0 + t * (Q0 / 2 - t * (w0 / 6 + t * w1 / 24))); }
    double Phi(double t) const {
        return phi0 + t * (slope0 - t * (M0 / 2 + t * (Q0 / 6 - t * (w0 / 24 + t * w1 / 120))));
    }
};

struct Analysis {
    std::vector<Segment> segments;
    std::vector<double> breaks;     // x of every segment end, 0 .. L
    std::vector<double> jumpAt;     // point-load sum at each break (same index)
    double Qstart = 0;              // the support's shear at x = 0
};

Analysis Analyse(const Loading& loading, double L, bool cantilever) {
    Analysis an;
    std::vector<double>& xs = an.breaks;
    xs.reserve(2 * loading.pieces.size() + loading.forces.size() + 2);
    xs.push_back(0.0);
    xs.push_back(L);
    auto inside = [&](double x) { return x > 0 && x < L; };
    for (const LoadPiece& p : loading.pieces) {
        if (inside(p.a)) xs.push_back(p.a);
        if (inside(p.b)) xs.push_back(p.b);
    }
    for (const PointForce& f : loading.forces)
        if (inside(f.x)) xs.push_back(f.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    an.jumpAt.assign(xs.size(), 0.0);
    for (const PointForce& f : loading.forces) {
        const auto it = std::lower_bound(xs.begin(), xs.end(), f.x);
        if (it != xs.end() && *it == f.x) an.jumpAt[static_cast<std::size_t>(it - xs.begin())] += f.P;
    }

    // Support reactions from every load as given, as the check takes them.
    double total = 0, firstMoment = 0;
    for (const LoadPiece& p : loading.pieces) {
        const double c = p.b - p.a;
        const double mu0 = (p.wa + p.wb) * c / 2;
        const double mu1 = p.a * mu0 + c * c * (p.wa + 2 * p.wb) / 6;
        total += mu0;
        firstMoment += mu1;
    }
    for (const PointForce& f : loading.forces) {
        total += f.P;
        firstMoment += f.P * f.x;
    }
    double M = 0;
    if (cantilever) {
        an.Qstart = total;
        M = -firstMoment;
    } else {
        an.Qstart = total - firstMoment / L;
    }

    double Q = an.Qstart - an.jumpAt[0];
    double phi = 0, slope = 0;
    an.segments.reserve(xs.size() - 1);
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        Segment s;
        s.x0 = xs[k];
        s.h = xs[k + 1] - xs[k];
        const double mid = s.x0 + s.h / 2;
        for (const LoadPiece& p : loading.pieces) {
            if (!(p.a < mid && mid < p.b)) continue;
            const double rate = (p.wb - p.wa) / (p.b - p.a);
            s.w0 += p.wa + rate * (s.x0 - p.a);
            s.w1 += rate;
        }
        s.Q0 = Q;
        s.M0 = M;
        s.phi0 = phi;
        s.slope0 = slope;
        Q = s.Q(s.h) - an.jumpAt[k + 1];
        M = s.M(s.h);
        phi = s.Phi(s.h);
        slope = s.Slope(s.h);
        an.segments.push_back(s);
    }
    if (!cantilever) {
        // Pinned at both ends: the slope at the left end makes phi(L) = 0.
        const double c = -phi / L;
        for (Segment& s : an.segments) {
            s.phi0 += c * s.x0;
            s.slope0 += c;
        }
    }
    return an;
}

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

// Roots in (0, h) of a t^2 + b t + c.
void QuadraticRoots(double a, double b, double c, double h, std::vector<double>& out) {
    auto keep = [&](double t) {
        if (t > 0 && t < h && std::isfinite(t)) out.push_back(t);
    };
    const double scale = std::fabs(b) * h + std::fabs(c);
    if (std::fabs(a) * h * h <= 1e-14 * scale) {
        if (b != 0) keep(-c / b);
        return;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return;
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    if (q != 0) keep(c / q);
    keep(q / a);
}

// Places inside a segment where |M|, |Q| or |δ| can be largest.
void SegmentExtremes(const Segment& s, std::vector<double>& mAt, std::vector<double>& qAt,
                     std::vector<double>& dAt) {
    // M: where Q = 0.
    std::vector<double> qRoots;
    QuadraticRoots(-s.w1 / 2, -s.w0, s.Q0, s.h, qRoots);
    std::sort(qRoots.begin(), qRoots.end());
    for (double t : qRoots) mAt.push_back(s.x0 + t);
    // Q: where the line load changes sign.
    if (s.w1 != 0) {
        const double t = -s.w0 / s.w1;
        if (t > 0 && t < s.h) qAt.push_back(s.x0 + t);
    }
    // δ: where the slope is 0. The slope is monotone between the roots of M, and
    // M between the roots of Q, so every root is bracketed.
    std::vector<double> knots{0.0};
    knots.insert(knots.end(), qRoots.begin(), qRoots.end());
    knots.push_back(s.h);
    std::vector<double> slopeKnots{0.0};
    auto m = [&](double t) { return s.M(t); };
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const double a = s.M(knots[i]), b = s.M(knots[i + 1]);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) slopeKnots.push_back(Bisect(m, knots[i], knots[i + 1]));
        if (i > 0 && a == 0) slopeKnots.push_back(knots[i]);
    }
    slopeKnots.push_back(s.h);
    std::sort(slopeKnots.begin(), slopeKnots.end());
    auto slope = [&](double t) { return s.Slope(t); };
    for (std::size_t i = 0; i + 1 < slopeKnots.size(); ++i) {
        const double lo = slopeKnots[i], hi = slopeKnots[i + 1];
        const double a = s.Slope(lo), b = s.Slope(hi);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) dAt.push_back(s.x0 + Bisect(slope, lo, hi));
        else if (i > 0 && a == 0) dAt.push_back(s.x0 + lo);
    }
}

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
    d.xM = cantilever ? 0.0 : static_cast<double>(beam.MomentPos);

    // The check's own sums, for its points.
    ResultSums sums;
    if (cantilever) AnalyzeCantilever(beam, factors, results, sums);
    else AnalyzeSimpleBeam(beam, factors, results, sums);
    d.checkedM = sums.M;
    d.checkedQL = sums.QL;
    d.checkedQR = sums.QR;
    d.checkedDelta = sums.Delta;

    if (!(L > 0) || !std::isfinite(L)) return d;
    d.valid = true;

    const Loading loading = cantilever ? CantileverLoading(beam, factors) : SimpleBeamLoading(beam, factors);
    const Analysis an = Analyse(loading, L, cantilever);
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
        for (const Segment& s : an.segments) SegmentExtremes(s, mAt, qAt, dAt);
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
    const std::size_t last = an.segments.size() - 1;
    for (const Candidate& c : places) {
        const double x = std::clamp(c.x, 0.0, L);
        while (k < last && x >= an.breaks[k + 1]) ++k;
        const Segment& s = an.segments[k];
        const double t = x - s.x0;
        DiagramPoint p{x, s.M(t), s.Q(t), s.Phi(t) * toCm, c.kinds};
        std::size_t breakIndex = an.breaks.size();
        if (x == s.x0) breakIndex = k;
        else if (x == an.breaks[k + 1]) breakIndex = k + 1;
        if (breakIndex == 0) {
            DiagramPoint left = p;
            left.Q = an.Qstart;
            d.points.push_back(left);
            if (an.jumpAt[0] != 0) d.points.push_back(p);
        } else if (breakIndex < an.breaks.size() && an.jumpAt[breakIndex] != 0) {
            // A break that starts segment k: its left side is the end of k - 1.
            DiagramPoint left = p;
            if (breakIndex == k && k > 0) left.Q = an.segments[k - 1].Q(an.segments[k - 1].h);
            else if (breakIndex == k + 1) left.Q = s.Q(s.h);
            DiagramPoint right = left;
            right.Q = left.Q - an.jumpAt[breakIndex];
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
        out = {d.points[best].x, value(d.points[best])};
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
    if (!d.valid || !std::isfinite(d.maxM.value)) return false;
    const double largest = std::fabs(d.maxM.value), checked = std::fabs(CheckedMomentInDiagram(d));
    return largest > 1.005 * checked && largest > 1e-9;
}

}  // namespace zolk
