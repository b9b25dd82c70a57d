// Exact analysis of a simple beam or of a cantilever fixed at its left end,
// from the same load pieces the check applies: per stretch between two load
// edges the line load is linear, so shear, moment, slope and deflection are
// polynomials of degree 2 to 5, kept here in closed form.
//
// Conventions, for every function of this header:
//   x      m from the left end (the fixed end of a cantilever);
//   loads  t/m and t, downward positive;
//   Q      t, Q = dM/dx: at x = 0 of a simple beam the left reaction (upward
//          positive), at the fixed end of a cantilever the whole load;
//   M      t·m, positive where the bottom fibre is in tension (sagging), so a
//          cantilever under downward loads has M(0) < 0;
//   EIδ    E·I times the deflection, t·m3, downward positive, (EIδ)'' = −M;
//   EIθ    d(EIδ)/dx, t·m2: EIθ(0) > 0 and EIθ(L) < 0 for a simple beam under a
//          downward load.
// Everything is double; the check's single-precision sums stay where they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/unit_factors.h"
#include "model/records.h"

namespace zolk {

// A straight piece of line load: wa at x = a to wb at x = b (a < b), t/m.
struct LineLoadPiece {
    double a = 0, b = 0, wa = 0, wb = 0;
};

// A point load P (t) at x.
struct PointForce {
    double x = 0, P = 0;
};

struct BeamLoading {
    std::vector<LineLoadPiece> pieces;
    std::vector<PointForce> forces;
    // Adds the piece unless it is empty (b <= a).
    void AddPiece(double a, double b, double wa, double wb);
};

// The loads of a beam and its self weight (unless ignored) as the check of its
// support type cuts them into pieces: positions and values are the single
// precision ones the check itself passes on (load values divided by the load
// unit factor).
BeamLoading CheckLoading(const BeamRecord& beam, const UnitFactors& factors);

// One stretch between two neighbouring load edges, in its own coordinate
// t = x − x0, 0 <= t <= h: the line load w0 + w1·t and the values just right
// of its start.
struct BeamStretch {
    double x0 = 0, h = 0;
    double w0 = 0, w1 = 0;
    double Q0 = 0, M0 = 0, EISlope0 = 0, EIDelta0 = 0;

    double Q(double t) const { return Q0 - t * (w0 + t * w1 / 2); }
    double M(double t) const { return M0 + t * (Q0 - t * (w0 / 2 + t * w1 / 6)); }
    double EISlope(double t) const {
        return EISlope0 - t * (M0 + t * (Q0 / 2 - t * (w0 / 6 + t * w1 / 24)));
    }
    double EIDelta(double t) const {
        return EIDelta0 + t * (EISlope0 - t * (M0 / 2 + t * (Q0 / 6 - t * (w0 / 24 + t * w1 / 120))));
    }
};

// Load edges and point loads closer together than this part of the span are
// taken as one place: a few float steps of a length on the span (a step is
// 1.2e-7 of the length), far below any length a drawing shows.
inline constexpr double EdgeTolerance = 1e-6;

struct BeamAnalysis {
    bool valid = false;  // a positive finite span; without it everything below is empty
    bool cantilever = false;
    double span = 0;
    // 0 = breaks.front() < ... < breaks.back() = span: the ends and every load
    // edge and point load inside the span, those within EdgeTolerance as one.
    std::vector<double> breaks;
    // The point loads acting at each break (same index), t.
    std::vector<double> jumps;
    // stretches[k] runs from breaks[k] to breaks[k + 1].
    std::vector<BeamStretch> stretches;
    // Upward support forces, t: a simple beam's two reactions; a cantilever's
    // fixed end in reactionLeft (its reactionRight is 0).
    double reactionLeft = 0, reactionRight = 0;

    // The stretch holding x (x clamped to the span; at a break the one to its right,
    // at the span the last).
    std::size_t StretchAt(double x) const;
    double M(double x) const;
    // Shear just left and just right of x; they differ only at a point load.
    // Left of 0 and right of the span is the support's force: reactionLeft, −reactionRight.
    double QLeftOf(double x) const;
    double QRightOf(double x) const;
    double EISlope(double x) const;
    double EIDelta(double x) const;
    // The end rotations of the beam, EIθ(0) and EIθ(span).
    double EISlopeAtStart() const { return EISlope(0); }
    double EISlopeAtEnd() const { return EISlope(span); }
};

// The analysis of the pieces on a beam of `span` (false: simple beam).
BeamAnalysis AnalyseBeam(const BeamLoading& loading, double span, bool cantilever);
// The analysis of a beam as the check loads it.
BeamAnalysis AnalyseBeam(const BeamRecord& beam, const UnitFactors& factors);

// The loads of a beam without its self weight, and the self weight's piece
// (none when ignored or without a span): CheckLoading is the first with the
// second added last.
BeamLoading LoadsLoading(const BeamRecord& beam, const UnitFactors& factors);
std::optional<LineLoadPiece> SelfWeightPiece(const BeamRecord& beam);

// An analysis in two steps, for many beams that differ only in one piece over
// the whole span (the self weight of each size a search tries): what the other
// pieces and the forces give is worked out once, and each completion adds that
// piece in the place the one-step analysis takes it, last of the pieces, so the
// result is the one of AnalyseBeam to the bit.
class AnalysisBase {
public:
    AnalysisBase() = default;
    AnalysisBase(const BeamLoading& loading, double span, bool cantilever);
    // The analysis of the loading with `last` added after its pieces; `last`
    // must run over the whole span (it adds no load edge).
    void Complete(const LineLoadPiece* last, BeamAnalysis& out) const;

private:
    BeamAnalysis base_;  // breaks, jumps; stretches with their line load from the pieces
    std::vector<LineLoadPiece> pieces_;
    std::vector<PointForce> forces_;
    double total_ = 0, firstMoment_ = 0;  // of the pieces
};

// Where a value is largest in magnitude: x and the signed value there. Where
// the largest is reached along a flat stretch or at several places (within
// 1e-9 of it, the rounding of the closed forms), the place nearest mid-span.
struct BeamExtreme {
    double x = 0;
    double value = 0;
};

BeamExtreme LargestMoment(const BeamAnalysis& an);
// Over both sides of every point load and the support forces themselves.
BeamExtreme LargestShear(const BeamAnalysis& an);
// Largest |EIδ|.
BeamExtreme LargestEIDeflection(const BeamAnalysis& an);

// Places inside a stretch (absolute x, strictly between its ends) where |M|,
// |Q| or |EIδ| can be largest: the roots of Q, of the line load, of the slope.
void StretchExtremePlaces(const BeamStretch& s, std::vector<double>& momentAt, std::vector<double>& shearAt,
                          std::vector<double>& deflectionAt);
// The same without the deflection's places (which take a search).
void StretchMomentPlaces(const BeamStretch& s, std::vector<double>& momentAt, std::vector<double>& shearAt);

}  // namespace zolk
