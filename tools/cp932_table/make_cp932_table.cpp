// Writes the CP932 decode table that src/core/common/cp932.cpp is built with: for
// every single byte 0x00..0xFF that is no lead byte and every pair of a lead
// byte (0x81..0x9F, 0xE0..0xFC) and any second byte, the UTF-8 bytes iconv
// decodes it to, where those come back from iconv as the same bytes; else
// nothing (such bytes stay raw bytes). Four bytes an entry: up to three UTF-8
// bytes and their count. Built and run by the build; the table is never edited.
//
// Usage: make_cp932_table OUTPUT.inc
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace {

bool Run(iconv_t cd, std::string_view in, std::string& out) {
    out.clear();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char buf[64];
    while (srcLeft > 0) {
        char* dst = buf;
        size_t dstLeft = sizeof buf;
        size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
    }
    char* dst = buf;
    size_t dstLeft = sizeof buf;
    if (iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) return false;
    out.append(buf, static_cast<std::size_t>(dst - buf));
    return true;
}

bool IsLeadByte(int b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// One character of the Basic Multilingual Plane: one to three UTF-8 bytes
// that start a sequence of exactly their length.
bool OneBmpCharacter(const std::string& s) {
    if (s.empty() || s.size() > 3) return false;
    const auto c = static_cast<unsigned char>(s[0]);
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 0;
    return length == s.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_cp932_table OUTPUT.inc\n", stderr);
        return 2;
    }
    iconv_t toUtf8 = iconv_open("UTF-8", "CP932"), toCp932 = iconv_open("CP932", "UTF-8");
    if (toUtf8 == reinterpret_cast<iconv_t>(-1) || toCp932 == reinterpret_cast<iconv_t>(-1)) {
        std::fputs("make_cp932_table: iconv has no CP932\n", stderr);
        if (toUtf8 != reinterpret_cast<iconv_t>(-1)) iconv_close(toUtf8);
        if (toCp932 != reinterpret_cast<iconv_t>(-1)) iconv_close(toCp932);
        return 1;
    }
    std::string decoded, back;
    auto entry = [&](std::string_view unit) {
        std::string e = "0,0,0,0,";
        if (Run(toUtf8, unit, decoded) && OneBmpCharacter(decoded) && Run(toCp932, decoded, back) && back == unit) {
            e.clear();
            for (std::size_t i = 0; i < 3; ++i)
                e += std::to_string(i < decoded.size() ? static_cast<unsigned char>(decoded[i]) : 0) + ",";
            e += std::to_string(decoded.size()) + ",";
        }
        return e;
    };
    std::string out = "// Made by tools/cp932_table/make_cp932_table.cpp from iconv; do not edit.\n";
    out += "constexpr unsigned char Cp932SingleTable[256 * 4] = {\n";
    for (int b = 0; b < 256; ++b) {
        const char unit = static_cast<char>(b);
        out += b < 0x80 || IsLeadByte(b) ? std::string("0,0,0,0,") : entry(std::string_view(&unit, 1));
        if (b % 16 == 15) out += "\n";
    }
    out += "};\nconstexpr unsigned char Cp932PairTable[60 * 256 * 4] = {\n";
    for (int lead = 0; lead < 256; ++lead) {
        if (!IsLeadByte(lead)) continue;
        for (int trail = 0; trail < 256; ++trail) {
            const char unit[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            out += entry(std::string_view(unit, 2));
            if (trail % 16 == 15) out += "\n";
        }
    }
    out += "};\n";
    // Closed so that a sanitizer build, which runs this tool while building, sees no leak.
    iconv_close(toUtf8);
    iconv_close(toCp932);
    std::ofstream file(argv[1], std::ios::binary);
    file << out;
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_cp932_table: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
