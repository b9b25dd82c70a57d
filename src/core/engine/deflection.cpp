/*
 * Divides an E·I·deflection by the checked section's stiffness; the negated test sends a NaN
 * stiffness to NaN too.
 */
#include "engine/deflection.h"

#include <limits>

namespace zolk {

float DeflectionFromIntegral(float eiDelta, const CheckResults& results) {
    const double stiffness = results.E * results.IxEff;
    if (!(stiffness > 0)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(eiDelta * 1.0e6 / stiffness);
}

}  // namespace zolk
