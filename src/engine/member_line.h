// Moment, shear and E·I·deflection along a simple beam with end moments, as
// exact polynomials between the load edges: the member's analysis of one case.
//
// x in m from the left end; M in t·m, sagging positive; Q = dM/dx in t; phi is
// E·I·δ in t·m3, downward positive, with phi'' = -M.
#pragma once

#include <vector>

#include "engine/unit_factors.h"
#include "model/records.h"

namespace zolk {

// One stretch between neighbouring breakpoints, in its own coordinate t = x - x0,
// under the line load w0 + w1 t (t/m, downward positive).
struct LinePiece {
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

struct Extreme {
    double x = 0;
    double value = 0;  // signed
};

struct MemberLine {
    double L = 0;
    std::vector<LinePiece> pieces;  // ordered, covering 0..L; empty without a positive span
    double Qleft = 0;   // the left reaction: Q just left of any point load at x = 0
    double Qright = 0;  // minus the right reaction: Q just right of any point load at x = L

    bool Valid() const { return !pieces.empty(); }
    const LinePiece& PieceAt(double x) const;
    double M(double x) const;
    double Phi(double x) const;
    // Rotations E·I·θ at the ends (t·m2), the slope of phi.
    double SlopeAtLeft() const { return pieces.front().slope0; }
    double SlopeAtRight() const { return pieces.back().Slope(pieces.back().h); }

    // The largest |M| on [a, b] (the smaller x where two are equal).
    Extreme MaxAbsMoment(double a, double b) const;
    // The largest M (sagging) on [0, L].
    Extreme MaxMoment() const;
    // The largest |Q| along the beam, either side of a point load.
    Extreme MaxAbsShear() const;
    // The largest |phi| along the beam.
    Extreme MaxAbsPhi() const;
};

// The simple beam of the record under its loads and self weight, as the check
// applies them (load values divided by the unit factor).
MemberLine SimpleBeamLine(const BeamRecord& beam, const UnitFactors& factors);

// The same line with end moments ML, MR (t·m, sagging positive) added:
// M += ML (1 - x/L) + MR x/L, Q += (MR - ML)/L, and their deflection with both
// ends held.
MemberLine WithEndMoments(const MemberLine& line, double ML, double MR);

}  // namespace zolk
