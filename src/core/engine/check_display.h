// The figures of one beam check as the check window and the check table show
// them: stresses and ratios rounded up in the third decimal, the span ratio
// rounded down in the first. A ratio is the magnitude of the stress over its
// allowable, so an uplift beam reads 5.071, never -5.071 or 0.000.
#pragma once

#include <string>

namespace zolk {

// |stress| / allowable with the rounding-up amount added (0.0005; none to a
// zero ratio); the caller formats it with three decimals.
double StressRatioShown(float stress, float allowable);

// "#0.000" of stress + 0.0005, for a negative stress as well (-1.2346 shows
// "-1.234").
std::string StressText(float stress);
// "#0.000" of StressRatioShown.
std::string StressRatioText(float stress, float allowable);
// Below 100 cm: delta + 0.0005 with "#0.000"; else delta + 0.05 with "#0.0".
std::string DeflectionText(float delta);
// "L/" and span ratio − 0.05 with "#0.0".
std::string SpanRatioText(float spanRatio);

// Each text is "-" for a value that is not finite.

}  // namespace zolk
