#include "engine/allowable_stresses.h"

#include <cmath>
#include <limits>

namespace zolk {

// Every named step is rounded to single precision, as the check has always done;
// the expressions between them are evaluated in double.
AllowableSet AllowableStresses(const BeamRecord& beam) {
    const double F = beam.F;
    AllowableSet s;
    s.Ft = static_cast<float>(F / 1.5);
    s.Fs = static_cast<float>(F / (1.5 * std::sqrt(3.0)));
    s.Fb = ClassicFbOf(beam, beam.BucklingLength, 1.0);
    return s;
}

float ClassicFbOf(const BeamRecord& beam, double lb, double C) {
    const double F = beam.F;
    const float Ft = static_cast<float>(F / 1.5);
    const float H = beam.H, B = beam.B, tf = beam.tf;
    if (!(H / 10.0f > 0)) return Ft;  // properties typed in: no plate sizes to buckle
    if (!(beam.iy > 0)) return std::numeric_limits<float>::quiet_NaN();
    const float pi = static_cast<float>(4.0 * std::atan(1.0));
    const double E = beam.Material.E;
    const float Lambda = static_cast<float>(std::sqrt(double(pi) * pi * E / (0.6 * F)));
    const float lambda = static_cast<float>(lb * 100.0 / beam.iy);
    const float fb1 = static_cast<float>(
        (1.0 - 0.4 * double(lambda) * lambda / (C * double(Lambda) * Lambda)) * Ft);
    const float fb2 = static_cast<float>(
        900.0 / (lb * 100.0 * (H / 10.0) / ((B / 10.0) * (tf / 10.0))));
    float fb = fb1 > fb2 ? fb1 : fb2;
    if (fb > Ft) fb = Ft;
    return fb;
}

}  // namespace zolk
