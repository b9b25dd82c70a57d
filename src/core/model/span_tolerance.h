// How far a length may pass the ends of a span and still count as on it: the
// rounding of single-precision sums of typed lengths grows with the span (a
// float step at 16 m is already 1.9e-6 m), so the margin is relative to it.
#pragma once

namespace zolk {

inline constexpr double SpanTolerance = 1e-5;  // of the span

// Beyond the far end: x > span by more than the margin.
inline bool PastSpanEnd(double x, double span) { return x - span > SpanTolerance * span; }

// Before the near end: x < 0 by more than the margin.
inline bool BeforeSpanStart(double x, double span) { return -x > SpanTolerance * span; }

// Outside [0, span] by more than the margin (NaN as well).
inline bool OutsideSpan(double x, double span) {
    return !(x == x) || PastSpanEnd(x, span) || BeforeSpanStart(x, span);
}

}  // namespace zolk
