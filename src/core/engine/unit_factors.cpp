/*
 * Sets the input and output factors independently, so loads in one unit can be printed in the
 * other.
 */
#include "engine/unit_factors.h"

#include "model/records.h"

namespace zolk {

UnitFactors SetUnitFactors(int16_t inputUnit, int16_t outputUnit) {
    UnitFactors f;
    f.LoadUnitFactor = inputUnit == SiUnits ? GravityFactor : 1.0f;
    f.OutputUnitFactor = outputUnit == SiUnits ? GravityFactor : 1.0f;
    return f;
}

}  // namespace zolk
