// Whether the report can set Japanese text: a page set in a font without
// Japanese glyphs prints as boxes, so the report says so instead.
#pragma once

#include <string>

namespace zolk::report {

// Empty when every face of the report ("ＭＳ 明朝", "ＭＳ ゴシック" and their
// proportional forms) finds a font with Japanese glyphs, through the IPA
// substitutions or another installed Japanese font; else the message to show,
// naming the fonts to install. Needs a QGuiApplication.
std::string MissingReportFontText();

}  // namespace zolk::report
