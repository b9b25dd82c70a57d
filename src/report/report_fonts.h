// Fonts of the report: the names the report asks for, the installed fonts that
// stand in for them, and text measurement in twips. Sizes are given to Qt as
// pixel sizes in twips (20 per point), so measuring needs no device and the
// painter draws at the same sizes under its twips transform.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "report/document.h"

namespace zolk::report {

inline constexpr const char* MinchoFamily = "ＭＳ 明朝";
inline constexpr const char* PMinchoFamily = "ＭＳ Ｐ明朝";
inline constexpr const char* GothicFamily = "ＭＳ ゴシック";
inline constexpr const char* PGothicFamily = "ＭＳ Ｐゴシック";

// "ＭＳ 明朝" → IPAMincho, "ＭＳ Ｐ明朝" → IPAPMincho, "ＭＳ ゴシック" → IPAGothic,
// "ＭＳ Ｐゴシック" → IPAPGothic. Safe to call more than once; needs a
// QGuiApplication.
void InstallReportFontSubstitutions();

// The family to hand Qt for a family the program asks for: the family itself
// when it is installed; otherwise the first of its substitutes (see above)
// that is installed; otherwise the family unchanged. Qt draws a family that is
// not installed with its substitute all the same, but first asks fontconfig
// for stand-ins, twice for each family and style, each a sort of every
// installed font: most of what a new font costs. Answers are kept; needs a
// QGuiApplication.
QString InstalledFamily(const QString& family);

// The Qt font for a report font, sized in twips.
QFont ReportQFont(const FontSpec& font);

// The same font and its metrics, made once for the application's life: what
// the painter draws every text box with.
const QFont& CachedReportQFont(const FontSpec& font);
const QFontMetricsF& ReportFontMetrics(const FontSpec& font);

// Advance width of a text in twips (trailing spaces included).
double TextWidth(const FontSpec& font, std::string_view text);

// How far the ink of a line of text can reach, in twips from the start of the
// line on its baseline (y grows downwards): from `left` to `width + right`
// across and from `top` to `bottom` up and down; all 0 for a line without ink.
// A bound made of each character's own ink box, so that it needs no shaping of
// the line.
struct InkReach {
    double left = 0, top = 0, right = 0, bottom = 0;
};
InkReach TextInkReach(const FontSpec& font, std::string_view text);

// Height of a line of the font (ascent + descent) and its ascent, in twips.
double FontHeight(const FontSpec& font);
double FontAscent(const FontSpec& font);

// Distance between the lines of a text box set in this font.
Twips LinePitch(const FontSpec& font);

// Splits the text at "\n", then breaks each line that is wider than `width`:
// at the last space that fits, else between characters. A line that fits is
// kept as it is, trailing spaces and all.
std::vector<std::string> WrapText(const FontSpec& font, std::string_view text, double width);

}  // namespace zolk::report
