// Section properties of a beam as the record keeps them, from its plate sizes
// or from the properties typed in.
#pragma once

#include <cstdint>

#include "engine/calclib/vf_hsprps.h"
#include "model/records.h"

namespace zolk {

// The section routine's input for the beam's plates: built-up (kind 4) without
// fillets, the rolled series with them.
calclib::HsprpsInput SectionInputOf(const BeamRecord& beam);

// Fills Ix, Zx, A, Asx, iy, SectionConstant and SelfWeight of the beam.
// Kinds 0..4: from H, B, tw, tf, r with the section routine (rolled 0..3, built-up 4).
// Kind 5 (and any other kind): Ix, Zx, Asx, A are the typed-in values already in
// the record and stay; iy and SectionConstant are 0 and the self weight is the
// steel of area A, A * 7.85e-4 t/m (A in cm2, 7.85 t/m3) - the weight the section
// routine gives for the same area.
void ApplySectionProperties(BeamRecord& beam);

}  // namespace zolk
