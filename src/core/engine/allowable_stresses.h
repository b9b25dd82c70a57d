// Long-term allowable stresses of a beam, with lateral buckling.
#pragma once

#include "model/records.h"

namespace zolk {

// ft, fb, fs in t/cm2 from F, E, Lb, iy, H, B and tf of the beam. A section with a
// depth but no positive iy has no buckling strength to speak of: fb is NaN, which
// the judgement treats as NG.
AllowableSet AllowableStresses(const BeamRecord& beam);

}  // namespace zolk
