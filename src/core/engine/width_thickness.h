// Width-thickness ratios of the flange and the web, and the section reductions
// that follow from an NG plate.
#pragma once

#include "model/check_records.h"
#include "model/records.h"

namespace zolk {

// The largest width-thickness ratios of a grade of F (t/cm2): b/tf of the flange
// (half its width over its thickness) 24/sqrt(F), d/tw of the web 110/sqrt(F).
double FlangeRatioLimit(float F);
double WebRatioLimit(float F);

// Sets FlangeRatio and WebRatio of `results` and the two width-thickness flags of
// `row`. An NG flange reduces Ix and Zx to the effective flange width
// (ReduceFlangeSection), an NG web reduces Ix, Zx and Asx (ReduceWebSection).
// For rolled and built-up sections only (kinds 0..4).
void WidthThicknessCheck(const BeamRecord& beam, CheckResults& results, BeamJudgementRow& row);

// Takes the strip of web between the effective depth He and H out of the check:
// height d = (H - He) / 10 cm, thickness t = tw / 10 cm; Asx -= t d, Ix -= t d^3 / 12,
// Zx -= t d^2 / 6. Sizes in mm.
void ReduceWebSection(float H, float He, float tw, CheckResults& results);

// Ix and Zx lose what the flanges beyond the effective width Be (mm) carry: the
// section is evaluated once with B and once with Be (same H, tw, tf, r and shape)
// and the differences are subtracted. Asx is the web's and stays as it is.
void ReduceFlangeSection(const BeamRecord& beam, float Be, CheckResults& results);

}  // namespace zolk
