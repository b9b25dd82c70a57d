// The F and the lateral-buckling rule of a check with options: F from the plate
// thickness or, in SI units, the code's N/mm2 value, and fb by the 2005 rule.
#pragma once

#include <string>
#include <vector>

#include "engine/check_options.h"
#include "engine/unit_factors.h"
#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

// What the check of `beam` uses under `options`: Stated is false and F the
// beam's own when every option is off. SI units are either unit mode in SI.
CheckBasis StrengthBasisOf(const BeamRecord& beam, const CheckOptions& options, const UnitFactors& factors);

// The 2005 lateral-buckling rule for an H-section bent about its strong axis,
// C = 1 (the largest moment inside the unbraced length):
//   Me = C sqrt(pi^4 E Iy E Iw / lb^4 + pi^2 E Iy G J / lb^2), My = F Zx,
//   lambda_b = sqrt(My / Me), e_lambda_b = 1 / sqrt(0.6), p_lambda_b = 0.3,
//   nu = 3/2 + (2/3) (lambda_b / e_lambda_b)^2,
//   fb = F / nu                                                  lambda_b <= p_lambda_b
//   fb = {1 - 0.4 (lambda_b - p) / (e - p)} F / nu               p < lambda_b <= e
//   fb = F / (2.17 lambda_b^2)                                   lambda_b > e
// Long-term, t/cm2, with E, G of the beam, Zx of the beam's section and Iy, Iw,
// J of its plates; F in t/cm2. lb = 0 gives lambda_b = 0. A section without the
// constants to form lambda_b gives NaN, which the judgement treats as NG.
struct LateralBuckling2005 {
    double Fb = 0;
    double LambdaB = 0;
    double Nu = 0;
};
LateralBuckling2005 Fb2005Of(const BeamRecord& beam, double F);

// The same rule for an unbraced length `lbMetres` under a moment gradient: Me
// times C, and p_lambda_b = 0.6 + 0.3 (M2/M1) for a linear gradient (0.3 where
// the largest moment lies inside the length). Lb, 1 and 0.3 give the above.
LateralBuckling2005 Fb2005Of(const BeamRecord& beam, double F, double lbMetres, double C, double pLambda);

// The lines the report's 備考 and the check window add, in Japanese; none when
// nothing is stated. F in the output unit (t/cm2 or kN/cm2).
std::vector<std::string> CheckBasisNotes(const CheckBasis& basis, const UnitFactors& factors);

}  // namespace zolk
