#pragma once

#include "model/check_records.h"

namespace zolk {

// Deflection in cm from E·I·deflection in t·m3: eiDelta * 10^6 / (E * IxEff), with
// E (t/cm2) and IxEff (cm4) of the check. Without a positive bending stiffness
// there is no deflection to speak of: NaN.
float DeflectionFromIntegral(float eiDelta, const CheckResults& results);

}  // namespace zolk
