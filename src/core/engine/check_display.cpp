/*
 * Turns single check figures into display text; each text function gives "-" for a non-finite
 * value and otherwise rounds before it formats.
 */
#include "engine/check_display.h"

#include <cmath>

#include "common/number_format.h"

namespace zolk {

double StressRatioShown(float stress, float allowable) {
    const float ratio = std::fabs(stress) / allowable;
    return RoundedUp(ratio, 3);
}

std::string StressText(float stress) {
    if (!std::isfinite(stress)) return "-";
    return FormatFixed(RoundedUp(stress, 3), 3);
}

std::string StressRatioText(float stress, float allowable) {
    const double shown = StressRatioShown(stress, allowable);
    // Tested on the quotient, since a zero allowable gives a non-finite ratio even from a finite
    // stress.
    if (!std::isfinite(shown)) return "-";
    return FormatFixed(shown, 3);
}

std::string DeflectionText(float delta) {
    if (!std::isfinite(delta)) return "-";
    return delta < 100 ? FormatFixed(RoundedUp(delta, 3), 3) : FormatFixed(RoundedUp(delta, 1), 1);
}

double SpanRatioShown(float spanRatio) {
    const double m = std::fabs(spanRatio);
    // Taking 0.05 off turns the later one-decimal rounding into a rounding down: 65.19 becomes
    // 65.14 and prints 65.1.
    const double shown = m > 0.05f ? m - 0.05 : m;
    return spanRatio < 0 ? -shown : shown;
}

std::string SpanRatioText(float spanRatio) {
    if (!std::isfinite(spanRatio)) return "-";
    return "L/" + FormatFixed(SpanRatioShown(spanRatio), 1);
}

}  // namespace zolk
