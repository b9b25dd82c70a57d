/*
 * Converts plate sizes from mm to cm and sums closed-form terms into Iy, Iw and J; the root
 * fillets enter Iy alone.
 */
#include "engine/calclib/hs_buckling_constants.h"

namespace zolk::calclib {

HsBucklingConstants HsBucklingConstantsOf(const HsprpsInput& in) {
    // cm
    const double H = in.H / 10.0, B = in.B / 10.0, tw = in.tw / 10.0, tf = in.tf / 10.0;
    // Radius 0 makes RootFilletOf return zeros, so the fillet terms of Iy vanish.
    const double r = in.Mode == BuiltUpShape ? 0.0 : in.r / 10.0;
    const double hw = H - 2.0 * tf;
    const RootFillet f = RootFilletOf(r);

    HsBucklingConstants c;
    const double filletSide = tw / 2.0 + f.e;
    c.Iy = 2.0 * tf * B * B * B / 12.0 + hw * tw * tw * tw / 12.0 +
           4.0 * (f.Iown + f.area * filletSide * filletSide);
    const double If = tf * B * B * B / 12.0;
    c.Iw = If * (H - tf) * (H - tf) / 2.0;
    c.J = (2.0 * B * tf * tf * tf + hw * tw * tw * tw) / 3.0;
    return c;
}

}  // namespace zolk::calclib
