// The number and text rules the two settings dialogs share: a box's number, the
// integer conversions (halves to even, clamped to the field's range) and the
// test that a text can be stored in the files' code page.
#pragma once

#include <QString>
#include <cstdint>

namespace zolk::ui {

// Leading number of a box text, 0 when there is none; may be infinite for a
// text like "9e999".
double BoxNumber(const QString& text);

// Rounded to an integer with halves to even and clamped to the type's range,
// so "9e9" cannot overflow; NaN gives 0.
int32_t RoundToInt32(double value);
int16_t RoundToInt16(double value);

// True when every character of the text has a CP932 code.
bool FitsCp932(const QString& text);

// The text as the files store it: look-alikes that input methods type (wave
// dash U+301C, minus U+2212, ...) in their CP932 forms.
QString InCp932Forms(const QString& text);

// The refusal of a text that CP932 cannot store; `what` names the box.
QString Cp932RefusalText(const QString& what);

}  // namespace zolk::ui
