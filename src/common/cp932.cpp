#include "common/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace zolk {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One converter pair for the process; conversions are serialised.
struct Converters {
    iconv_t toUtf8;
    iconv_t toCp932;
    std::mutex lock;
    Converters()
        : toUtf8(iconv_open("UTF-8", "CP932")), toCp932(iconv_open("CP932", "UTF-8")) {}
};

Converters& Conv() {
    static Converters c;
    return c;
}

// Converts all of `in`; false when any part could not be converted.
bool Run(iconv_t cd, std::string_view in, std::string& out) {
    out.clear();
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[256];
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, dst - buf);
        if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buf, dst - buf);
    return true;
}

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

bool HasHighByte(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return true;
    return false;
}

}  // namespace

std::u32string Utf8ToUtf32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        char32_t cp;
        size_t n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
        else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
        else { out += U'\uFFFD'; ++i; continue; }
        if (i + n > s.size()) { out += U'\uFFFD'; break; }
        bool ok = true;
        for (size_t k = 1; k < n; ++k) {
            unsigned char cc = s[i + k];
            if ((cc >> 6) != 2) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) { out += U'\uFFFD'; ++i; continue; }
        out += cp;
        i += n;
    }
    return out;
}

std::string Utf32ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

std::string Cp932ToUtf8(std::string_view bytes) {
    if (!HasHighByte(bytes)) return std::string(bytes);
    Converters& cv = Conv();
    std::lock_guard<std::mutex> guard(cv.lock);
    std::string decoded, back;
    // Fast path: the whole text converts and comes back as the same bytes.
    if (Run(cv.toUtf8, bytes, decoded) && Run(cv.toCp932, decoded, back) && back == bytes)
        return decoded;
    // Slow path, character by character.
    std::string out;
    for (size_t i = 0; i < bytes.size();) {
        unsigned char b = bytes[i];
        size_t n = (IsLeadByte(b) && i + 1 < bytes.size()) ? 2 : 1;
        std::string_view unit = bytes.substr(i, n);
        if (b < 0x80) {
            out += static_cast<char>(b);
        } else if (Run(cv.toUtf8, unit, decoded) && !decoded.empty() &&
                   Run(cv.toCp932, decoded, back) && back == unit) {
            out += decoded;
        } else {
            for (unsigned char raw : unit) AppendUtf8(out, RawByteBase + raw);
        }
        i += n;
    }
    return out;
}

bool Utf8ToCp932(std::string_view utf8, std::string& out) {
    out.clear();
    if (!HasHighByte(utf8)) {
        out.assign(utf8);
        return true;
    }
    Converters& cv = Conv();
    std::lock_guard<std::mutex> guard(cv.lock);
    if (!HasRawBytes(utf8) && Run(cv.toCp932, utf8, out)) return true;
    out.clear();
    bool ok = true;
    std::string piece, one;
    for (char32_t c : Utf8ToUtf32(utf8)) {
        if (c >= RawByteBase && c <= RawByteBase + 0xFF) {
            out += static_cast<char>(c - RawByteBase);
            continue;
        }
        one.clear();
        AppendUtf8(one, c);
        if (c < 0x80) {
            out += one;
        } else if (Run(cv.toCp932, one, piece)) {
            out += piece;
        } else {
            out += '?';
            ok = false;
        }
    }
    return ok;
}

std::string Utf8ToCp932(std::string_view utf8) {
    std::string out;
    Utf8ToCp932(utf8, out);
    return out;
}

bool HasRawBytes(std::string_view utf8) {
    // U+F700..U+F7FF is EF 9C 80 .. EF 9F BF in UTF-8.
    for (size_t i = 0; i + 2 < utf8.size(); ++i) {
        if (static_cast<unsigned char>(utf8[i]) == 0xEF) {
            unsigned char b1 = utf8[i + 1];
            if (b1 >= 0x9C && b1 <= 0x9F) return true;
        }
    }
    return false;
}

std::size_t Cp932ByteLength(std::string_view utf8) {
    std::string out;
    Utf8ToCp932(utf8, out);
    return out.size();
}

}  // namespace zolk
