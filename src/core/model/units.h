// Unit modes and the material constants that follow the input unit.
#pragma once

#include <cstdint>

#include "model/records.h"

namespace zolk {

// UnitMode = 2 * InputUnit + OutputUnit, each a UnitSystem (0 conventional, 1 SI).
// A mode outside 0..3 leaves both results unchanged.
void DecodeUnitMode(int unitMode, int16_t& inputUnit, int16_t& outputUnit);
int16_t EncodeUnitMode(int16_t inputUnit, int16_t outputUnit);

// Young's modulus for SI input, as the single-precision value it has always had.
constexpr float SiYoungsModulus = 2090.418212890625f;
// E / G for SI input: the double nearest the single-precision 2.6.
constexpr double SiModulusRatio = static_cast<double>(2.6f);

// Writes Poisson, E, G and Density into the material of a beam for the given input unit.
void SetMaterialConstants(MaterialSet& material, int16_t inputUnit);

}  // namespace zolk
