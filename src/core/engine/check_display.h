// The figures of one beam check as the check window and the check table show
// them: stresses and ratios rounded up in the third decimal, the span ratio
// rounded down in the first. A ratio is the magnitude of the stress over its
// allowable, so an uplift beam reads 5.071, never -5.071 or 0.000.
#pragma once

#include <string>

namespace zolk {

// |stress| / allowable rounded up to three decimals (RoundedUp); the caller
// formats it with three decimals.
double StressRatioShown(float stress, float allowable);

// "#0.000" of the stress rounded up in magnitude, with its sign (-1.2341 shows
// "-1.235").
std::string StressText(float stress);
// "#0.000" of StressRatioShown.
std::string StressRatioText(float stress, float allowable);
// Below 100 cm: delta rounded up to "#0.000"; else to "#0.0"; with its sign.
std::string DeflectionText(float delta);
// The span ratio rounded down in magnitude (0.05 taken off it when it is above
// 0.05), with its sign: an upward deflection reads L/-65.1 for -65.15.
double SpanRatioShown(float spanRatio);
// "L/" and SpanRatioShown with "#0.0".
std::string SpanRatioText(float spanRatio);

// Each text is "-" for a value that is not finite.

}  // namespace zolk
