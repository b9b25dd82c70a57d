// The moment-gradient factor C of lateral buckling for an unbraced length.
#pragma once

namespace zolk {

struct MomentGradient {
    double Ratio = -1;    // M2/M1: positive for reverse curvature, -1 for a uniform moment
    double C = 1;         // 1.75 + 1.05 (M2/M1) + 0.3 (M2/M1)^2, at most 2.3
    double PLambda = 0.3; // p_lambda_b of the 2005 rule: 0.6 + 0.3 (M2/M1)
    bool InteriorMax = false;  // the largest |M| lies inside the length: C = 1
};

// From the sagging-positive moments Ma, Mb at the two ends of the length.
// M2/M1 = -M_small / M_large by magnitude. Where the largest |M| of the length
// lies inside it (`interiorMax`), or both ends carry no moment, C = 1 and
// p_lambda_b = 0.3.
MomentGradient MomentGradientOf(double Ma, double Mb, bool interiorMax);

}  // namespace zolk
