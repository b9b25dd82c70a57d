#include "engine/beam_analysis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/simple_beam.h"

namespace zolk {
namespace {

// The pieces the load-effect routine of a simple beam cuts a load into: rising
// over X1, flat over X2, falling over the rest of the loaded length (the self
// weight apart).
BeamLoading SimpleBeamLoading(const BeamRecord& beam, const UnitFactors& factors) {
    BeamLoading out;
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
        if (r > 0) out.AddPiece(s, s + r, 0.0, w);
        if (f > 0) out.AddPiece(s + r, s + r + f, w, w);
        if (c - r - f > 0) out.AddPiece(s + r + f, s + c, w, 0.0);
    }
    return out;
}

// The pieces of the cantilever's closed forms, with their float arithmetic.
BeamLoading CantileverLoading(const BeamRecord& beam, const UnitFactors& factors) {
    BeamLoading out;
    auto rising = [&](float W, float a, float c) { out.AddPiece(a, static_cast<double>(a) + c, 0.0, W); };
    auto uniform = [&](float W, float a, float c) { out.AddPiece(a, static_cast<double>(a) + c, W, W); };
    auto falling = [&](float W, float a, float c) { out.AddPiece(a, static_cast<double>(a) + c, W, 0.0); };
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
    return out;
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

// A list of at most N places on the stack: the places inside one stretch,
// which a search over every stretch of every beam would otherwise allocate.
template <std::size_t N>
class Places {
public:
    void push_back(double x) {
        if (size_ < N) values_[size_++] = x;
    }
    double* begin() { return values_.data(); }
    double* end() { return values_.data() + size_; }
    const double* begin() const { return values_.data(); }
    const double* end() const { return values_.data() + size_; }
    std::size_t size() const { return size_; }
    double operator[](std::size_t i) const { return values_[i]; }

private:
    std::array<double, N> values_{};
    std::size_t size_ = 0;
};

// Roots in (0, h) of a t^2 + b t + c: two at most.
void QuadraticRoots(double a, double b, double c, double h, Places<2>& out) {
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

struct Sample {
    double x, value;
};

// The largest |value| of the samples; near-ties go to the place nearest mid-span,
// then to the left one.
BeamExtreme Pick(const std::vector<Sample>& samples, double span) {
    BeamExtreme best;
    if (samples.empty()) return best;
    double top = 0;
    for (const Sample& s : samples) top = std::max(top, std::fabs(s.value));
    const double floor = top * (1 - 1e-9);
    const double mid = span / 2;
    bool found = false;
    for (const Sample& s : samples) {
        if (std::fabs(s.value) < floor) continue;
        const double d = std::fabs(s.x - mid), bestD = std::fabs(best.x - mid);
        if (!found || d < bestD || (d == bestD && s.x < best.x)) {
            best = {s.x, s.value};
            found = true;
        }
    }
    return best;
}

}  // namespace

void BeamLoading::AddPiece(double a, double b, double wa, double wb) {
    if (b > a) pieces.push_back({a, b, wa, wb});
}

BeamLoading LoadsLoading(const BeamRecord& beam, const UnitFactors& factors) {
    return beam.SupportType == CantileverSupport ? CantileverLoading(beam, factors)
                                                 : SimpleBeamLoading(beam, factors);
}

std::optional<LineLoadPiece> SelfWeightPiece(const BeamRecord& beam) {
    if (beam.IgnoreSelfWeight) return std::nullopt;
    // The self weight is in t/m already, a float as the check passes it on.
    const double w = static_cast<float>(beam.SelfWeight);
    const double a = 0.0, b = beam.Span;
    if (!(b > a)) return std::nullopt;
    return LineLoadPiece{a, b, w, w};
}

BeamLoading CheckLoading(const BeamRecord& beam, const UnitFactors& factors) {
    BeamLoading out = LoadsLoading(beam, factors);
    if (const std::optional<LineLoadPiece> selfWeight = SelfWeightPiece(beam)) out.pieces.push_back(*selfWeight);
    return out;
}

AnalysisBase::AnalysisBase(const BeamLoading& loading, double L, bool cantilever)
    : pieces_(loading.pieces), forces_(loading.forces) {
    BeamAnalysis& an = base_;
    an.cantilever = cantilever;
    an.span = L;
    if (!(L > 0) || !std::isfinite(L)) return;
    an.valid = true;

    std::vector<double>& xs = an.breaks;
    xs.reserve(2 * loading.pieces.size() + loading.forces.size() + 2);
    xs.push_back(0.0);
    xs.push_back(L);
    auto inside = [&](double x) { return x > 0 && x < L; };
    for (const LineLoadPiece& p : loading.pieces) {
        if (inside(p.a)) xs.push_back(p.a);
        if (inside(p.b)) xs.push_back(p.b);
    }
    for (const PointForce& f : loading.forces)
        if (inside(f.x)) xs.push_back(f.x);
    std::sort(xs.begin(), xs.end());
    // Edges closer than EdgeTolerance of the span are one place: the same edge
    // given once as a stored length and once as a sum of them. The place kept
    // is an end of the span, else a length as the file holds it (a float), else
    // the first.
    const double tol = EdgeTolerance * L;
    auto isFloat = [](double x) { return static_cast<double>(static_cast<float>(x)) == x; };
    auto rank = [&](double x) { return x == 0 || x == L ? 0 : isFloat(x) ? 1 : 2; };
    {
        std::vector<double> merged;
        double clusterStart = 0;
        for (double x : xs) {
            if (!merged.empty() && x - clusterStart <= tol) {
                if (rank(x) < rank(merged.back())) merged.back() = x;
                continue;
            }
            merged.push_back(x);
            clusterStart = x;
        }
        xs = std::move(merged);
    }

    an.jumps.assign(xs.size(), 0.0);
    for (const PointForce& f : loading.forces) {
        // The break of the force's place, within the tolerance.
        const auto it = std::lower_bound(xs.begin(), xs.end(), f.x - tol);
        if (it != xs.end() && std::fabs(*it - f.x) <= tol) an.jumps[static_cast<std::size_t>(it - xs.begin())] += f.P;
    }

    // Support forces from every load as given, as the check takes them: the
    // pieces here, the forces after the last piece (Complete).
    for (const LineLoadPiece& p : loading.pieces) {
        const double c = p.b - p.a;
        const double mu0 = (p.wa + p.wb) * c / 2;
        const double mu1 = p.a * mu0 + c * c * (p.wa + 2 * p.wb) / 6;
        total_ += mu0;
        firstMoment_ += mu1;
    }

    an.stretches.reserve(xs.size() - 1);
    std::vector<double> mids;
    mids.reserve(xs.size() - 1);
    for (std::size_t k = 0; k + 1 < xs.size(); ++k) {
        BeamStretch s;
        s.x0 = xs[k];
        s.h = xs[k + 1] - xs[k];
        mids.push_back(s.x0 + s.h / 2);
        an.stretches.push_back(s);
    }
    // The line load of each stretch, the pieces over its middle added in their
    // order. The breaks lie more than the tolerance apart, so the middles rise
    // and the stretches under a piece are one run of them.
    for (const LineLoadPiece& p : loading.pieces) {
        const double rate = (p.wb - p.wa) / (p.b - p.a);
        for (auto it = std::upper_bound(mids.begin(), mids.end(), p.a); it != mids.end() && *it < p.b; ++it) {
            BeamStretch& s = an.stretches[static_cast<std::size_t>(it - mids.begin())];
            s.w0 += p.wa + rate * (s.x0 - p.a);
            s.w1 += rate;
        }
    }
}

void AnalysisBase::Complete(const LineLoadPiece* last, BeamAnalysis& an) const {
    an.valid = base_.valid;
    an.cantilever = base_.cantilever;
    an.span = base_.span;
    an.breaks = base_.breaks;
    an.jumps = base_.jumps;
    an.stretches = base_.stretches;
    an.reactionLeft = an.reactionRight = 0;
    if (!an.valid) return;
    const double L = an.span;

    double total = total_, firstMoment = firstMoment_;
    if (last) {
        const LineLoadPiece& p = *last;
        const double c = p.b - p.a;
        const double mu0 = (p.wa + p.wb) * c / 2;
        const double mu1 = p.a * mu0 + c * c * (p.wa + 2 * p.wb) / 6;
        total += mu0;
        firstMoment += mu1;
    }
    for (const PointForce& f : forces_) {
        total += f.P;
        firstMoment += f.P * f.x;
    }
    double M = 0;
    if (an.cantilever) {
        an.reactionLeft = total;
        M = -firstMoment;
    } else {
        an.reactionRight = firstMoment / L;
        an.reactionLeft = total - an.reactionRight;
    }

    double Q = an.reactionLeft - an.jumps[0];
    double phi = 0, slope = 0;
    for (std::size_t k = 0; k < an.stretches.size(); ++k) {
        BeamStretch& s = an.stretches[k];
        if (last) {
            const LineLoadPiece& p = *last;
            const double mid = s.x0 + s.h / 2;
            if (p.a < mid && mid < p.b) {
                const double rate = (p.wb - p.wa) / (p.b - p.a);
                s.w0 += p.wa + rate * (s.x0 - p.a);
                s.w1 += rate;
            }
        }
        s.Q0 = Q;
        s.M0 = M;
        s.EIDelta0 = phi;
        s.EISlope0 = slope;
        Q = s.Q(s.h) - an.jumps[k + 1];
        M = s.M(s.h);
        phi = s.EIDelta(s.h);
        slope = s.EISlope(s.h);
    }
    if (!an.cantilever) {
        // Pinned at both ends: the slope at the left end makes EIδ(L) = 0.
        const double c = -phi / L;
        for (BeamStretch& s : an.stretches) {
            s.EIDelta0 += c * s.x0;
            s.EISlope0 += c;
        }
    }
}

BeamAnalysis AnalyseBeam(const BeamLoading& loading, double L, bool cantilever) {
    BeamAnalysis an;
    AnalysisBase(loading, L, cantilever).Complete(nullptr, an);
    return an;
}

BeamAnalysis AnalyseBeam(const BeamRecord& beam, const UnitFactors& factors) {
    BeamAnalysis an;
    const std::optional<LineLoadPiece> selfWeight = SelfWeightPiece(beam);
    AnalysisBase(LoadsLoading(beam, factors), beam.Span, beam.SupportType == CantileverSupport)
        .Complete(selfWeight ? &*selfWeight : nullptr, an);
    return an;
}

std::size_t BeamAnalysis::StretchAt(double x) const {
    if (stretches.empty()) return 0;
    const auto it = std::upper_bound(breaks.begin(), breaks.end(), x);
    const std::size_t k = it == breaks.begin() ? 0 : static_cast<std::size_t>(it - breaks.begin()) - 1;
    return std::min(k, stretches.size() - 1);
}

double BeamAnalysis::M(double x) const {
    if (!valid) return 0;
    x = std::clamp(x, 0.0, span);
    const BeamStretch& s = stretches[StretchAt(x)];
    return s.M(x - s.x0);
}

double BeamAnalysis::QLeftOf(double x) const {
    if (!valid) return 0;
    if (x <= 0) return reactionLeft;
    if (x > span) return -reactionRight;
    std::size_t k = StretchAt(x);
    if (x == breaks[k] && k > 0) --k;  // the stretch ending at the break
    const BeamStretch& s = stretches[k];
    return s.Q(std::min(x - s.x0, s.h));
}

double BeamAnalysis::QRightOf(double x) const {
    if (!valid) return 0;
    if (x >= span) return -reactionRight;
    if (x < 0) return reactionLeft;
    const BeamStretch& s = stretches[StretchAt(x)];
    return s.Q(x - s.x0);
}

double BeamAnalysis::EISlope(double x) const {
    if (!valid) return 0;
    x = std::clamp(x, 0.0, span);
    const BeamStretch& s = stretches[StretchAt(x)];
    return s.EISlope(x - s.x0);
}

double BeamAnalysis::EIDelta(double x) const {
    if (!valid) return 0;
    x = std::clamp(x, 0.0, span);
    const BeamStretch& s = stretches[StretchAt(x)];
    return s.EIDelta(x - s.x0);
}

namespace {

// The places of one stretch's extremes; the deflection's, found by bisection,
// only when asked for: the largest moment and shear are wanted far more often.
void ExtremePlaces(const BeamStretch& s, std::vector<double>& mAt, std::vector<double>& qAt,
                   std::vector<double>* dAt) {
    // M: where Q = 0.
    Places<2> qRoots;
    QuadraticRoots(-s.w1 / 2, -s.w0, s.Q0, s.h, qRoots);
    std::sort(qRoots.begin(), qRoots.end());
    for (double t : qRoots) mAt.push_back(s.x0 + t);
    // Q: where the line load changes sign.
    if (s.w1 != 0) {
        const double t = -s.w0 / s.w1;
        if (t > 0 && t < s.h) qAt.push_back(s.x0 + t);
    }
    if (!dAt) return;
    // δ: where the slope is 0. The slope is monotone between the roots of M, and
    // M between the roots of Q, so every root is bracketed.
    // knots: 0, the roots of Q, h; slopeKnots: 0, one root of M between two
    // knots or a knot where M is 0, h.
    Places<4> knots;
    knots.push_back(0.0);
    for (double t : qRoots) knots.push_back(t);
    knots.push_back(s.h);
    Places<8> slopeKnots;
    slopeKnots.push_back(0.0);
    auto m = [&](double t) { return s.M(t); };
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const double a = s.M(knots[i]), b = s.M(knots[i + 1]);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) slopeKnots.push_back(Bisect(m, knots[i], knots[i + 1]));
        if (i > 0 && a == 0) slopeKnots.push_back(knots[i]);
    }
    slopeKnots.push_back(s.h);
    std::sort(slopeKnots.begin(), slopeKnots.end());
    auto slope = [&](double t) { return s.EISlope(t); };
    for (std::size_t i = 0; i + 1 < slopeKnots.size(); ++i) {
        const double lo = slopeKnots[i], hi = slopeKnots[i + 1];
        const double a = s.EISlope(lo), b = s.EISlope(hi);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) dAt->push_back(s.x0 + Bisect(slope, lo, hi));
        else if (i > 0 && a == 0) dAt->push_back(s.x0 + lo);
    }
}

}  // namespace

void StretchExtremePlaces(const BeamStretch& s, std::vector<double>& mAt, std::vector<double>& qAt,
                          std::vector<double>& dAt) {
    ExtremePlaces(s, mAt, qAt, &dAt);
}

void StretchMomentPlaces(const BeamStretch& s, std::vector<double>& mAt, std::vector<double>& qAt) {
    ExtremePlaces(s, mAt, qAt, nullptr);
}

namespace {

enum class Quantity { Moment, Shear, Deflection };

BeamExtreme Largest(const BeamAnalysis& an, Quantity what) {
    if (!an.valid) return {};
    std::vector<Sample> samples;
    std::vector<double> mAt, qAt, dAt;
    for (const BeamStretch& s : an.stretches)
        ExtremePlaces(s, mAt, qAt, what == Quantity::Deflection ? &dAt : nullptr);
    const double mid = an.span / 2;
    auto value = [&](double x) {
        return what == Quantity::Moment ? an.M(x) : an.EIDelta(x);
    };
    if (what == Quantity::Shear) {
        samples.push_back({0.0, an.reactionLeft});
        for (double x : an.breaks) {
            samples.push_back({x, an.QLeftOf(x)});
            samples.push_back({x, an.QRightOf(x)});
        }
        for (double x : qAt) samples.push_back({x, an.QRightOf(x)});
        samples.push_back({mid, an.QLeftOf(mid)});
        samples.push_back({mid, an.QRightOf(mid)});
    } else {
        for (double x : an.breaks) samples.push_back({x, value(x)});
        for (double x : what == Quantity::Moment ? mAt : dAt) samples.push_back({x, value(x)});
        samples.push_back({mid, value(mid)});
    }
    // The supports of a simple beam carry no moment and no deflection, a
    // cantilever's fixed end no deflection: exactly 0, not a rounding of it.
    if (what != Quantity::Shear) {
        for (Sample& s : samples) {
            const bool fixedByStatics = (s.x == 0 && (what == Quantity::Deflection || !an.cantilever)) ||
                                        (s.x == an.span && (what == Quantity::Deflection ? !an.cantilever : true));
            if (fixedByStatics) s.value = 0;
        }
    }
    return Pick(samples, an.span);
}

}  // namespace

BeamExtreme LargestMoment(const BeamAnalysis& an) { return Largest(an, Quantity::Moment); }
BeamExtreme LargestShear(const BeamAnalysis& an) { return Largest(an, Quantity::Shear); }
BeamExtreme LargestEIDeflection(const BeamAnalysis& an) { return Largest(an, Quantity::Deflection); }

}  // namespace zolk
