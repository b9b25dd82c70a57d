/*
 * Reads box texts as numbers at the precision each use needs: single for the checks, double or
 * int32 for what a record stores. The readers hold no state, so how one field is read can change
 * without touching the others.
 */
#include "draft/box_values.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "common/leading_number.h"

namespace zolk {

float SpanValue(std::string_view spanText) { return LeadingSingle(spanText); }
float LbValue(std::string_view lbText) { return LeadingSingle(lbText); }
float MomentPosValue(std::string_view text) { return LeadingSingle(text); }
float RatioValue(std::string_view text) { return LeadingSingle(text); }
float PlateValue(std::string_view text) { return LeadingSingle(text); }
float PropertyValue(std::string_view text) { return LeadingSingle(text); }
float LimitValue(std::string_view text) { return LeadingSingle(text); }
float LoadBoxValue(std::string_view text) { return LeadingSingle(text); }

double StoredPropertyValue(std::string_view text) { return LeadingNumber(text); }

int32_t StoredSpanRatioValue(std::string_view text) {
    const double v = LeadingNumber(text);
    if (!std::isfinite(v)) return 0;
    // nearbyint follows the current rounding mode, so the mode is fixed for this call and put back
    // after it: 300.5 gives 300, 301.5 gives 302.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(v);
    std::fesetround(previous);
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // Clamped before the cast, because converting a double outside int32 is undefined; 3e9 becomes
    // 2147483647.
    return static_cast<int32_t>(rounded < lo ? lo : rounded > hi ? hi : rounded);
}

}  // namespace zolk
