// The numbers the texts of a beam draft stand for. Each field is read here and
// nowhere else: the stores, the checks, the drawing and the CSV import all
// agree on what a box holds. A value is the leading number of the text in
// single precision, as the records hold it: blank reads 0, "2.5m" reads 2.5,
// a magnitude beyond single precision an infinity of its sign.
#pragma once

#include <cstdint>
#include <string_view>

namespace zolk {

float SpanValue(std::string_view spanText);       // L, m
float LbValue(std::string_view lbText);           // Lb, m; 0 (blank): not given, the span
float MomentPosValue(std::string_view text);      // xM, m from the left end
float RatioValue(std::string_view text);          // effective ratio of Ix, Zx or Asx, %
float PlateValue(std::string_view text);          // built-up H, B, tw, tf, r, mm
float PropertyValue(std::string_view text);       // typed-in Io, Zo, Aso, Ao as the checks judge them
float LimitValue(std::string_view text);          // own deflection limit: δ in cm or L/n
float LoadBoxValue(std::string_view text);        // a box of the load input (value, lengths, height)

// The typed-in properties as a record stores them: in double precision.
double StoredPropertyValue(std::string_view text);
// An own span/deflection ratio L/n as a record stores it: to the nearest
// integer, halves to even, held within the range of int32.
int32_t StoredSpanRatioValue(std::string_view text);

}  // namespace zolk
