// Display patterns and the general number format.
#pragma once

#include <string>
#include <string_view>

namespace zolk {

// Fixed decimals, one leading zero at least ("#0" = 0 decimals, "#0.000" = 3),
// halves rounded away from zero on the value's exact binary value.
std::string FormatFixed(double value, int decimals);

// The same, by pattern text: "#0", "#0.0", "#0.00", "#0.000", "#0.0000".
std::string FormatPattern(double value, std::string_view pattern);

// Rounded up as the results promise: the magnitude to the smallest number of
// `decimals` places not below it, with its sign. A magnitude above such a
// number by no more than 1e-6 of itself is that number (the single-precision
// σ = fb = 1.6 shows 1.600, not 1.601); −0.5 gives −0.5, 0 gives 0 (never −0).
// Not finite stays as it is.
double RoundedUp(double value, int decimals);

// Shortest plain decimal that reads back as the same value (6.5f -> "6.5",
// 0.1f -> "0.1", never an exponent).
std::string FormatGeneral(float value);
std::string FormatGeneral(double value);

}  // namespace zolk
