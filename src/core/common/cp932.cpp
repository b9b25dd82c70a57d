#include "common/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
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

// Converts all of `in`; false when any part could not be converted. The output
// has room for the whole text at once: given a short buffer, iconv starts its
// inner conversion again for every refill, which makes long texts quadratic.
bool Run(iconv_t cd, std::string_view in, std::string& out) {
    out.clear();
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    // Neither direction makes a text more than three times as long.
    out.resize(3 * in.size() + 16);
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (srcLeft > 0) {
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        if (r == static_cast<size_t>(-1)) {
            if (errno != E2BIG) {
                out.resize(static_cast<std::size_t>(dst - out.data()));
                return false;
            }
            const std::size_t used = static_cast<std::size_t>(dst - out.data());
            out.resize(2 * out.size());
            dst = out.data() + used;
            dstLeft = out.size() - used;
        }
    }
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.resize(static_cast<std::size_t>(dst - out.data()));
    return true;
}

// The UTF-8 between the raw byte characters through iconv, piece by piece,
// and each raw byte character as its byte. False when iconv refuses a piece:
// then the text is not strictly valid UTF-8 or holds a character CP932 lacks,
// and is taken character by character instead.
bool RunAroundRawBytes(iconv_t cd, std::string_view utf8, std::string& out) {
    out.clear();
    std::string piece;
    std::size_t start = 0;
    auto flush = [&](std::size_t end) {
        if (end == start) return true;
        if (!Run(cd, utf8.substr(start, end - start), piece)) return false;
        out += piece;
        return true;
    };
    for (std::size_t i = 0; i + 2 < utf8.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(utf8[i]), b1 = static_cast<unsigned char>(utf8[i + 1]),
                   b2 = static_cast<unsigned char>(utf8[i + 2]);
        if (b0 != 0xEF || b1 < 0x9C || b1 > 0x9F || (b2 & 0xC0) != 0x80) continue;
        if (!flush(i)) return false;
        out += static_cast<char>(((b1 - 0x9C) << 6) | (b2 & 0x3F));
        i += 2;
        start = i + 1;
    }
    return flush(utf8.size());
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

namespace {

#include "cp932_decode_table.inc"

// Every CP932 character of one or two bytes as its UTF-8 bytes, or as nothing
// where the bytes are not a character that comes back as the same bytes (those
// stay raw bytes): made from iconv when the program is built. Looking
// characters up in it is two orders of magnitude faster than asking iconv for
// each text, and costs nothing at start. An entry is four bytes: up to three
// UTF-8 bytes (every CP932 character lies in the Basic Multilingual Plane) and
// their count, 0 for no character.
using Entry = const unsigned char*;

Entry Single(unsigned char b) { return Cp932SingleTable + 4 * b; }

// Lead bytes 0x81..0x9F and 0xE0..0xFC as rows 0..59.
Entry Pair(unsigned char lead, unsigned char trail) {
    const std::size_t row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + 31;
    return Cp932PairTable + 4 * (row * 256 + trail);
}

// A byte kept as it is: U+F700 + byte, EF 9C 80 .. EF 9F BF.
struct RawBytes {
    unsigned char entries[256 * 4];
    constexpr RawBytes() : entries{} {
        for (int b = 0; b < 256; ++b) {
            const char32_t c = RawByteBase + static_cast<char32_t>(b);
            entries[4 * b] = static_cast<unsigned char>(0xE0 | (c >> 12));
            entries[4 * b + 1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            entries[4 * b + 2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            entries[4 * b + 3] = 3;
        }
    }
};
constexpr RawBytes RawTable;

Entry Raw(unsigned char b) { return RawTable.entries + 4 * b; }

}  // namespace

std::string Cp932ToUtf8(std::string_view bytes) {
    if (!HasHighByte(bytes)) return std::string(bytes);
    // No byte grows beyond three UTF-8 bytes (a raw byte or a half-width katakana).
    // The work space is kept, so that a long file's texts reuse its pages.
    thread_local std::string space;
    if (space.size() < 3 * bytes.size()) space.resize(3 * bytes.size());
    char* const start = space.data();
    char* o = start;
    auto put = [&o](Entry u) {
        o[0] = static_cast<char>(u[0]);
        o[1] = static_cast<char>(u[1]);
        o[2] = static_cast<char>(u[2]);
        o += u[3];
    };
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            *o++ = static_cast<char>(b);
            ++i;
        } else if (IsLeadByte(b) && i + 1 < n) {
            const unsigned char trail = static_cast<unsigned char>(bytes[i + 1]);
            const Entry u = Pair(b, trail);
            if (u[3]) {
                put(u);
            } else {
                put(Raw(b));
                put(Raw(trail));
            }
            i += 2;
        } else {
            const Entry u = Single(b);
            put(u[3] ? u : Raw(b));
            ++i;
        }
    }
    return std::string(start, static_cast<std::size_t>(o - start));
}

namespace {

// The decode table turned round: the CP932 bytes of every character it holds
// (0x01XX one byte, else lead and trail byte; 0 not held). iconv encodes each
// of them to just these bytes, as the table holds only characters that do.
struct EncodeTable {
    std::array<uint16_t, 0x10000> codes{};
    EncodeTable() {
        auto code = [](Entry e) {
            return static_cast<char32_t>(e[3] == 2 ? ((e[0] & 0x1F) << 6) | (e[1] & 0x3F)
                                                   : ((e[0] & 0x0F) << 12) | ((e[1] & 0x3F) << 6) | (e[2] & 0x3F));
        };
        for (int b = 0x80; b < 0x100; ++b)
            if (Entry e = Single(static_cast<unsigned char>(b)); e[3] >= 2)
                codes[code(e)] = static_cast<uint16_t>(0x100 | b);
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!IsLeadByte(static_cast<unsigned char>(lead))) continue;
            for (int trail = 0; trail < 256; ++trail)
                if (Entry e = Pair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)); e[3] >= 2)
                    codes[code(e)] = static_cast<uint16_t>(lead << 8 | trail);
        }
    }
};

// Strictly valid UTF-8 of the Basic Multilingual Plane whose every character is
// ASCII, a raw byte or in the table, encoded without iconv. False for anything
// else, which iconv then decides.
bool EncodeByTable(std::string_view utf8, std::string& out) {
    static const EncodeTable table;
    out.clear();
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    auto cont = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        char32_t cp;
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= 0xC2 && c <= 0xDF && i + 1 < n && cont(s[i + 1])) {
            cp = static_cast<char32_t>((c & 0x1F) << 6 | (s[i + 1] & 0x3F));
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF && i + 2 < n && cont(s[i + 1]) && cont(s[i + 2])) {
            cp = static_cast<char32_t>((c & 0x0F) << 12 | (s[i + 1] & 0x3F) << 6 | (s[i + 2] & 0x3F));
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
            i += 3;
        } else {
            return false;
        }
        if (cp >= RawByteBase && cp <= RawByteBase + 0xFF) {
            out += static_cast<char>(cp - RawByteBase);
            continue;
        }
        const uint16_t code = table.codes[cp];
        if (code == 0) return false;
        if (code < 0x200) {
            out += static_cast<char>(code & 0xFF);
        } else {
            out += static_cast<char>(code >> 8);
            out += static_cast<char>(code & 0xFF);
        }
    }
    return true;
}

}  // namespace

bool Utf8ToCp932(std::string_view utf8, std::string& out) {
    out.clear();
    if (!HasHighByte(utf8)) {
        out.assign(utf8);
        return true;
    }
    if (EncodeByTable(utf8, out)) return true;
    Converters& cv = Conv();
    std::lock_guard<std::mutex> guard(cv.lock);
    if (!HasRawBytes(utf8) && Run(cv.toCp932, utf8, out)) return true;
    if (RunAroundRawBytes(cv.toCp932, utf8, out)) return true;
    // Character by character, raw bytes as their byte; the characters between
    // them go to iconv in one piece (ASCII is its own CP932), and only a piece
    // that iconv refuses is looked at one character at a time.
    out.clear();
    bool ok = true;
    std::string batch, piece, one;
    auto flush = [&] {
        if (batch.empty()) return;
        if (Run(cv.toCp932, batch, piece)) {
            out += piece;
        } else {
            for (char32_t c : Utf8ToUtf32(batch)) {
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
        }
        batch.clear();
    };
    for (char32_t c : Utf8ToUtf32(utf8)) {
        if (c >= RawByteBase && c <= RawByteBase + 0xFF) {
            flush();
            out += static_cast<char>(c - RawByteBase);
        } else {
            AppendUtf8(batch, c);
        }
    }
    flush();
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
