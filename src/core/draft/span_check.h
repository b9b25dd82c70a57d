// The checks of the span, buckling length, moment position, effective ratio and
// own deflection limit boxes when they are left, and the integer conversions
// of their values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zolk {

// Codes of CheckSpanAndLb.
enum SpanCheckCode : int {
    SpanOk = 0,
    SpanOverMaximum = 1,
    LbBeyondSpan = 2,
    SpanFaulty = 11,
    LbFaulty = 12,
};

// L and Lb from the texts of the span and Lb boxes (leading numeric part, 0
// when empty): 0 or the code of the first rule that fails.
int CheckSpanAndLb(std::string_view spanText, std::string_view lbText);

// The message of a CheckSpanAndLb code; empty for 0.
std::string SpanCheckMessage(int code);

// The moment position box: its message, or empty when xM lies within 0..L.
std::string CheckMomentPosition(std::string_view positionText, std::string_view spanText);

inline constexpr std::string_view EffectiveRatioMessage = "有効率の数値に誤りがあります。";
inline constexpr std::string_view DeflectionLimitMessage = "たわみ許容値の数値に誤りがあります。";

// An effective ratio box that is not blank and holds 0 or less.
bool EffectiveRatioFaulty(std::string_view text);

// Own deflection limit box `index` (0, 1: deflections in cm, may be 0; 2, 3:
// span ratios, must be positive) that is not blank and out of range.
bool DeflectionLimitFaulty(int index, std::string_view text);

}  // namespace zolk
