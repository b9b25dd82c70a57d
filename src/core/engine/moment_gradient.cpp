/*
 * Reduces the two end moments of an unbraced length to one signed ratio, from which C and PLambda
 * follow.
 */
#include "engine/moment_gradient.h"

#include <algorithm>
#include <cmath>

namespace zolk {

MomentGradient MomentGradientOf(double Ma, double Mb, bool interiorMax) {
    MomentGradient g;
    const bool aLarger = std::fabs(Ma) >= std::fabs(Mb);
    const double large = aLarger ? Ma : Mb, small = aLarger ? Mb : Ma;
    if (interiorMax || !(std::fabs(large) > 0) || !std::isfinite(large) || !std::isfinite(small)) {
        g.InteriorMax = interiorMax;
        return g;
    }
    // Ma = 10 and Mb = -5 give r = 0.5 and C = 2.35, cut to 2.3.
    const double r = -small / large;
    g.Ratio = r;
    g.C = std::min(2.3, 1.75 + 1.05 * r + 0.3 * r * r);
    g.PLambda = 0.6 + 0.3 * r;
    return g;
}

}  // namespace zolk
