/*
 * Converts between the single unit-mode number and its input and output units, and fills a
 * material with the steel constants of the input unit.
 */
#include "model/units.h"

namespace zolk {

void DecodeUnitMode(int unitMode, int16_t& inputUnit, int16_t& outputUnit) {
    switch (unitMode) {
        case 0: inputUnit = 0; outputUnit = 0; break;
        case 1: inputUnit = 0; outputUnit = 1; break;
        case 2: inputUnit = 1; outputUnit = 0; break;
        case 3: inputUnit = 1; outputUnit = 1; break;
        default: break;
    }
}

int16_t EncodeUnitMode(int16_t inputUnit, int16_t outputUnit) {
    return static_cast<int16_t>(2 * inputUnit + outputUnit);
}

void SetMaterialConstants(MaterialSet& material, int16_t inputUnit) {
    material.Poisson = 0.3f;
    if (inputUnit == ConventionalUnits) {
        material.E = 2100.0f;
        material.G = 810.0f;
    } else if (inputUnit == SiUnits) {
        material.E = SiYoungsModulus;
        // Divided in double and rounded to float once: 2090.418 / 2.6 gives about 804.007.
        material.G = static_cast<float>(static_cast<double>(material.E) / SiModulusRatio);
    }
    // Poisson and Density are the same in both unit systems.
    material.Density = 7.85e-3f;
}

}  // namespace zolk
