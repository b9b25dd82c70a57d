#include "common/number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zolk {
namespace {

// Widest exact fixed text of a double: 309 integer digits, the point and up to
// 1074 fractional digits, plus the sign.
constexpr int kFixedBufferSize = 1400;

std::string NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

// Number of binary digits after the point in the exact value of `value`, which
// is also the number of decimal digits of its exact decimal expansion.
int FractionalDigits(double value) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent;  // value = mantissa * 2^exponent
    if (biased == 0) {
        exponent = -1074;
    } else {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    if (mantissa == 0) return 0;
    exponent += std::countr_zero(mantissa);
    return exponent >= 0 ? 0 : -exponent;
}

}  // namespace

double RoundedUp(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, decimals);
    const double m = std::fabs(value) * scale;
    double k = std::floor(m);
    if (m - k > 1e-6 * m) k += 1;
    if (k == 0) return 0.0;
    const double shown = k / scale;
    return value < 0 ? -shown : shown;
}

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    decimals = std::clamp(decimals, 0, 20);
    const bool negative = std::signbit(value) && value != 0;
    const double magnitude = std::fabs(value);

    // The exact decimal expansion, with at least one digit beyond the kept
    // ones, so that the rounding below sees the true binary value and a half
    // is a real half (12.25 -> "12.3", 1.005 -> "1.00").
    const int precision = std::max(decimals + 1, FractionalDigits(magnitude));
    char buf[kFixedBufferSize];
    // Leave one byte in front for a carry into a new leading digit.
    char* const begin = buf + 1;
    const auto res =
        std::to_chars(begin, buf + sizeof buf, magnitude, std::chars_format::fixed, precision);
    char* end = res.ptr;
    char* point = static_cast<char*>(std::memchr(begin, '.', end - begin));
    char* first = begin;

    // Round half away from zero at `decimals` digits.
    char* cut = point + 1 + decimals;  // first dropped digit
    if (*cut >= '5') {
        char* p = cut - 1;
        for (;; --p) {
            if (p == point) continue;
            if (p < first) {
                *p = '1';
                first = p;
                break;
            }
            if (*p == '9') {
                *p = '0';
            } else {
                ++*p;
                break;
            }
        }
    }
    end = decimals == 0 ? point : cut;

    std::string out;
    out.reserve(static_cast<std::size_t>(end - first) + 1);
    // A negative value that rounds to zero keeps its sign ("-0.0"), as the
    // display of the original program does.
    if (negative) out += '-';
    out.append(first, end);
    return out;
}

std::string FormatPattern(double value, std::string_view pattern) {
    const auto point = pattern.find('.');
    const int decimals =
        point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    return FormatFixed(value, decimals);
}

namespace {

// Turns the shortest scientific text of to_chars ("6.5e+00", "-1e-07") into
// plain decimal notation.
std::string ExpandScientific(const char* first, const char* last) {
    std::string out;
    if (*first == '-') {
        out += '-';
        ++first;
    }
    const char* e = std::find(first, last, 'e');
    char digits[32];
    int count = 0;
    for (const char* p = first; p < e; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+'), last, exponent);
    // Value = 0.d1d2d3... * 10^(exponent + 1); `point` digits stand before the point.
    const int point = exponent + 1;
    if (point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out.append(digits, count);
    } else if (point >= count) {
        out.append(digits, count);
        out.append(static_cast<std::size_t>(point - count), '0');
    } else {
        out.append(digits, point);
        out += '.';
        out.append(digits + point, count - point);
    }
    return out;
}

template <typename T>
std::string General(T value) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (value == 0) return "0";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return ExpandScientific(buf, res.ptr);
}

}  // namespace

std::string FormatGeneral(float value) { return General(value); }
std::string FormatGeneral(double value) { return General(value); }

}  // namespace zolk
