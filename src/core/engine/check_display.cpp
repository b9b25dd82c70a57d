#include "engine/check_display.h"

#include <cmath>

#include "common/number_format.h"

namespace zolk {

double StressRatioShown(float stress, float allowable) {
    const float ratio = std::fabs(stress) / allowable;
    // Nothing to round up in a zero ratio.
    return ratio == 0 ? 0.0 : ratio + 0.0005;
}

std::string StressText(float stress) {
    if (!std::isfinite(stress)) return "-";
    // "#0.000" of stress + 0.0005, whatever the sign.
    return FormatFixed(stress + 0.0005, 3);
}

std::string StressRatioText(float stress, float allowable) {
    const double shown = StressRatioShown(stress, allowable);
    if (!std::isfinite(shown)) return "-";
    return FormatFixed(shown, 3);
}

std::string DeflectionText(float delta) {
    if (!std::isfinite(delta)) return "-";
    return delta < 100 ? FormatFixed(delta + 0.0005, 3) : FormatFixed(delta + 0.05, 1);
}

std::string SpanRatioText(float spanRatio) {
    if (!std::isfinite(spanRatio)) return "-";
    return "L/" + FormatFixed(spanRatio - 0.05, 1);
}

}  // namespace zolk
