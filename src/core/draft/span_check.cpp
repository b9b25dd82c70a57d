/*
 * Turns box texts into numbers and judges them by fixed rules. A blank span or Lb reads as 0, so
 * IsBlankText is what tells an empty box, which passes, from a typed 0, which is a fault.
 */
#include "draft/span_check.h"

#include <cmath>
#include <limits>

#include "draft/box_values.h"
#include "draft/input_check.h"
#include "model/records.h"

namespace zolk {
// The first failing rule decides the code, so a fault in the span hides one in Lb.
int CheckSpanAndLb(std::string_view spanText, std::string_view lbText) {
    const float span = SpanValue(spanText);
    const float lb = LbValue(lbText);
    const bool spanBlank = IsBlankText(spanText);
    if (span < 0) return SpanFaulty;
    if (!spanBlank && span == 0) return SpanFaulty;
    if (span > SpanLimit) return SpanOverMaximum;
    if (lb < 0) return LbFaulty;
    if (!IsBlankText(lbText) && lb == 0) return LbFaulty;
    // A blank span gives no length to compare with. Span 6 with Lb 7 fails here, with Lb 6 it
    // passes.
    if (!spanBlank && lb > span) return LbBeyondSpan;
    return SpanOk;
}

std::string SpanCheckMessage(int code) {
    switch (code) {
    case SpanFaulty: return "スパン長の数値に誤りがあります。";
    case SpanOverMaximum: return "スパン長が最大値を超えています。 (Max: 50m)";
    case LbFaulty: return "座屈長の数値に誤りがあります。";
    case LbBeyondSpan: return "座屈長がスパン長を超えています。";
    default: return {};
    }
}

std::string CheckMomentPosition(std::string_view positionText, std::string_view spanText) {
    const float position = MomentPosValue(positionText);
    const float span = SpanValue(spanText);
    if (position > span) return "曲げモーメント算定位置がスパン長を超えています。";
    if (position < 0) return "曲げモーメント算定位置に誤りがあります。";
    return {};
}

bool EffectiveRatioFaulty(std::string_view text) {
    return !IsBlankText(text) && RatioValue(text) <= 0;
}

bool DeflectionLimitFaulty(int index, std::string_view text) {
    if (IsBlankText(text)) return false;
    const float value = LimitValue(text);
    // A typed 0 passes in boxes 0 and 1 but is a fault in the later ones.
    return index < 2 ? value < 0 : value <= 0;
}

}  // namespace zolk
