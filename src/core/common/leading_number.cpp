#include "common/leading_number.h"

#include <charconv>
#include <limits>
#include <string>

namespace zolk {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scans the leading number; `end` receives the index after it (0 when there is none).
double ScanLeadingNumber(std::string_view text, std::size_t& end) {
    end = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && IsBlank(text[i])) ++i;

    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    // Scan the number ourselves so that only plain decimal forms are taken
    // (no "inf", "nan" or hexadecimal) and the result never depends on the locale.
    const std::size_t start = i;
    bool anyDigit = false;
    // Decimal order of the first significant digit, to tell an overflow from an
    // underflow when the text is out of range of a double.
    long order = 0;
    bool significant = false;
    while (i < n && IsDigit(text[i])) {
        anyDigit = true;
        significant |= text[i] != '0';
        if (significant) ++order;
        ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            anyDigit = true;
            if (!significant) {
                if (text[i] == '0') {
                    --order;
                } else {
                    significant = true;
                }
            }
            ++i;
        }
    }
    if (!anyDigit) return 0.0;
    end = i;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        // "1e" or "1e+" take no exponent: the number ends before the "e".
        if (j < n && IsDigit(text[j])) {
            long exponent = 0;
            while (j < n && IsDigit(text[j])) {
                if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            order += negativeExponent ? -exponent : exponent;
            i = j;
            end = i;
        }
    }

    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + i;
    const auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        value = (significant && order > 0) ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

double LeadingNumber(std::string_view text) {
    std::size_t end = 0;
    return ScanLeadingNumber(text, end);
}

bool IsPlainNumberText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t end = 0;
    ScanLeadingNumber(text, end);
    // With no number `end` is 0: then only a text of blanks passes.
    std::size_t i = end;
    while (i < text.size() && blank(text[i])) ++i;
    return i == text.size();
}

float LeadingSingle(std::string_view text) {
    const double value = LeadingNumber(text);
    if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace zolk
