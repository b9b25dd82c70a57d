/*
 * Works out fixed-end shear and moment and the free-end deflection term of a cantilever.
 * CantileverLoadEffects splits a load by type into point, uniform, rising and falling pieces,
 * which all add into one CantileverEffects. AnalyzeCantilever instead hands the whole beam to
 * BeamLoadEffects, with 0 as the moment position.
 */
#include "engine/cantilever.h"

#include "engine/beam_loads.h"

namespace zolk {
namespace {

// The pieces, each at distance a from the fixed end with length c and full
// intensity W; r is the distance from the piece's end to the free end. The
// deflection terms are the integrals of the load against x^2 (3L - x) / 6.

void AddPoint(float P, float a, float L, CantileverEffects& e) {
    e.Q += P;
    e.M += P * a;
    // Deflection at the load plus the slope there times the remaining length: P = 3, a = 2, L = 4
    // gives 8 + 12 = 20.
    e.EIDelta += P * a * a * a / 3 + P * a * a * (L - a) / 2;
}

void AddUniform(float W, float a, float c, float L, CantileverEffects& e) {
    const float r = L - a - c;
    e.Q += W * c;
    e.M += W * c * (a + c / 2);
    // The r term is the slope at the piece's end carried on to the free end. Over the full span (a
    // = r = 0) the sum reduces to W L^4 / 8.
    e.EIDelta += W * c / 24 *
                 (3 * c * c * c + 12 * a * c * c + 8 * a * a * a + 18 * a * a * c +
                  4 * r * (3 * a * a + 3 * a * c + c * c));
}

void AddRising(float W, float a, float c, float L, CantileverEffects& e) {
    const float r = L - a - c;
    e.Q += W * c / 2;
    // Resultant W c / 2 acting at a + 2c/3, nearer the full end; AddFalling has it at a + c/3.
    e.M += W * c / 6 * (3 * a + 2 * c);
    e.EIDelta += W * c / 120 *
                 (11 * c * c * c + 40 * a * c * c + 20 * a * a * a + 50 * a * a * c +
                  5 * r * (3 * c * c + 8 * a * c + 6 * a * a));
}

void AddFalling(float W, float a, float c, float L, CantileverEffects& e) {
    const float r = L - a - c;
    e.Q += W * c / 2;
    e.M += W * c / 6 * (3 * a + c);
    e.EIDelta += W * c / 120 *
                 (4 * (c * c * c + 5 * a * c * c + 10 * a * a * c + 5 * a * a * a) +
                  5 * r * (c * c + 4 * a * c + 6 * a * a));
}

}  // namespace

CantileverEffects CantileverLoadEffects(int16_t type, float L, float a, float c0, float x2,
                                        float x3, float value, float height) {
    CantileverEffects e;
    const float W = value * height;
    switch (type) {
        case PointLoad: AddPoint(value, a, L, e); break;
        case TriangleRisingRight: AddRising(W, a, c0, L, e); break;
        case TriangleRisingLeft: AddFalling(W, a, c0 - x2 - x3, L, e); break;
        case UniformLoad: AddUniform(W, a, c0, L, e); break;
        // With a = 1, x2 = 2, x3 = 3, c0 = 6 the load rises over 1..3, is flat over 3..6 and falls
        // over 6..7. A part of zero length adds nothing.
        case TrapezoidLoad:
            AddRising(W, a, x2, L, e);
            AddUniform(W, a + x2, x3, L, e);
            AddFalling(W, a + x2 + x3, c0 - x2 - x3, L, e);
            break;
        case SymmetricTriangle:
            AddRising(W, a, x2, L, e);
            AddFalling(W, a + x2, c0 - x2, L, e);
            break;
        default: break;
    }
    return e;
}

void AnalyzeCantilever(const BeamRecord& beam, const UnitFactors& factors,
                       const CheckResults& results, ResultSums& sums) {
    BeamLoadEffects(beam, factors, true).AddTo(beam, 0, results, sums);
}

}  // namespace zolk
