// The deflection limits the engine and sizing tests check with: 2.0 / 3.0 cm
// and L/300, L/200 for a simple beam, 2.5 / 3.5 cm and L/250, L/170 for a cantilever.
#pragma once

#include "model/records.h"

namespace zolk::test {

inline DefaultsRecord TestDefaults() {
    DefaultsRecord d;
    d.SimpleDeflLong = 2.0f;
    d.SimpleDeflShort = 3.0f;
    d.SimpleRatioLong = 300;
    d.SimpleRatioShort = 200;
    d.CantDeflLong = 2.5f;
    d.CantDeflShort = 3.5f;
    d.CantRatioLong = 250;
    d.CantRatioShort = 170;
    return d;
}

}  // namespace zolk::test
