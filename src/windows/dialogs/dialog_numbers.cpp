/*
 * Reads numbers from box texts, rounds them into integer fields and tests or converts text for
 * CP932. Each function works from its argument alone, so calls need no order.
 */
#include "dialogs/dialog_numbers.h"

#include <cmath>
#include <limits>
#include <string>

#include "common/cp932.h"
#include "common/leading_number.h"
#include "draft/member_name.h"

namespace zolk::ui {
namespace {

template <class Int>
Int RoundClamped(double value) {
    // NaN compares false with both limits below, so it would otherwise reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(value);
    // Limits are compared as doubles before the cast: 40000 becomes 32767 in 16 bits, and 2.5
    // becomes 2.
    if (rounded <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (rounded >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(rounded);
}

}  // namespace

double BoxNumber(const QString& text) { return LeadingNumber(text.toStdString()); }

int32_t RoundToInt32(double value) { return RoundClamped<int32_t>(value); }
int16_t RoundToInt16(double value) { return RoundClamped<int16_t>(value); }

bool FitsCp932(const QString& text) {
    std::string bytes;
    return Utf8ToCp932(text.toStdString(), bytes);
}

QString InCp932Forms(const QString& text) { return QString::fromStdString(ToCp932Forms(text.toStdString())); }

QString Cp932RefusalText(const QString& what) {
    return what + QStringLiteral("に、保存できない文字（シフトＪＩＳにない文字）が含まれています。") +
           QStringLiteral("\r\r") + QStringLiteral("その文字を直してください。");
}

}  // namespace zolk::ui
