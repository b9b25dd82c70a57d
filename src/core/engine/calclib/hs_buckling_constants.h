// The section constants of lateral-torsional buckling of an H-shape bent about
// its strong axis, from its plate sizes, beside the section routine.
#pragma once

#include "engine/calclib/vf_hsprps.h"

namespace zolk::calclib {

struct HsBucklingConstants {
    double Iy = 0;  // cm4, about the web axis: two flanges, the web and, rolled, the four root fillets
    double Iw = 0;  // cm6, warping constant If (H - tf)^2 / 2, If = tf B^3 / 12 of one flange
    double J = 0;   // cm4, St Venant torsion constant, sum of b t^3 / 3 of the plates:
                    //   2 B tf^3 / 3 + (H - 2 tf) tw^3 / 3. The fillets of a rolled shape
                    //   are left out, which errs on the safe side (a smaller J).
};

// Zero sizes give zero constants, never NaN.
HsBucklingConstants HsBucklingConstantsOf(const HsprpsInput& in);

}  // namespace zolk::calclib
