#pragma once

#include <cstdint>

namespace zolk {

// Division factor of entered loads and multiplication factor of printed results:
// 9.80665 for SI, 1 for the conventional units.
struct UnitFactors {
    float LoadUnitFactor = 1.0f;
    float OutputUnitFactor = 1.0f;
};

UnitFactors SetUnitFactors(int16_t inputUnit, int16_t outputUnit);

}  // namespace zolk
