#include "common/ascii_digits.h"

namespace zolk {
namespace {

// The ASCII form of one code point, or 0 when it has none here.
char AsciiOf(char32_t c) {
    if (c >= U'０' && c <= U'９') return static_cast<char>('0' + (c - U'０'));
    switch (c) {
    case U'．': return '.';
    case U'－':
    case U'−': return '-';
    case U'＋': return '+';
    case U'ｅ': return 'e';
    case U'Ｅ': return 'E';
    case U'\u3000': return ' ';
    default: return 0;
    }
}

}  // namespace

std::string AsciiDigits(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Every character mapped here is three bytes long in UTF-8.
        if ((lead & 0xF0) == 0xE0 && i + 2 < text.size()) {
            const auto b1 = static_cast<unsigned char>(text[i + 1]);
            const auto b2 = static_cast<unsigned char>(text[i + 2]);
            if ((b1 & 0xC0) == 0x80 && (b2 & 0xC0) == 0x80) {
                const char32_t c = (char32_t(lead & 0x0F) << 12) | (char32_t(b1 & 0x3F) << 6) | char32_t(b2 & 0x3F);
                if (const char ascii = AsciiOf(c)) {
                    out += ascii;
                    i += 3;
                    continue;
                }
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

}  // namespace zolk
