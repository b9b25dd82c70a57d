// Long-term allowable stresses of a beam, with lateral buckling.
#pragma once

#include "model/records.h"

namespace zolk {

// ft, fb, fs in t/cm2 from F, E, Lb, iy, H, B and tf of the beam. A section with a
// depth but no positive iy has no buckling strength to speak of: fb is NaN, which
// the judgement treats as NG.
AllowableSet AllowableStresses(const BeamRecord& beam);

// fb of the classic rule for an unbraced length `lb` (m) and the moment-gradient
// factor C: fb1 = (1 - 0.4 (lb/i)^2 / (C Λ^2)) ft, fb2 = 900 / (lb h / Af),
// the larger, at most ft. With lb = Lb and C = 1 it is the fb above, to the bit.
float ClassicFbOf(const BeamRecord& beam, double lb, double C);

}  // namespace zolk
