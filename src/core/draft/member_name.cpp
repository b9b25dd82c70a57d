#include "draft/member_name.h"

#include "common/cp932.h"

namespace zolk {

namespace {

char32_t Cp932Form(char32_t c) {
    switch (c) {
    case U'\u301C': return U'\uFF5E';  // WAVE DASH -> FULLWIDTH TILDE (0x8160)
    case U'\u2212': return U'\uFF0D';  // MINUS SIGN -> FULLWIDTH HYPHEN-MINUS (0x817C)
    case U'\u2016': return U'\u2225';  // DOUBLE VERTICAL LINE -> PARALLEL TO (0x8161)
    case U'\u2014': return U'\u2015';  // EM DASH -> HORIZONTAL BAR (0x815C)
    case U'\u00A2': return U'\uFFE0';  // CENT SIGN (0x8191)
    case U'\u00A3': return U'\uFFE1';  // POUND SIGN (0x8192)
    case U'\u00AC': return U'\uFFE2';  // NOT SIGN (0x81CA)
    default: return c;
    }
}

}  // namespace

std::string ToCp932Forms(std::string_view utf8) {
    std::u32string text = Utf8ToUtf32(utf8);
    for (char32_t& c : text) c = Cp932Form(c);
    return Utf32ToUtf8(text);
}

bool StorableInCp932(std::string_view utf8) {
    std::string bytes;
    return Utf8ToCp932(utf8, bytes);
}

std::size_t CharacterCount(std::string_view utf8) { return Utf8ToUtf32(utf8).size(); }

std::string BeamListName(std::string_view name) {
    // The first 18 characters: the bytes before the 19th lead byte of UTF-8.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (characters++ == BeamListNameLength) return std::string(name.substr(0, i));
    }
    return std::string(name);
}

NameEditVerdict ReviewNameEdit(std::string_view before, std::string_view after, std::size_t maxLength,
                               std::string& accepted) {
    accepted = ToCp932Forms(after);
    if (!StorableInCp932(accepted)) {
        accepted = std::string(before);
        return NameEditVerdict::NotStorable;
    }
    const std::size_t length = CharacterCount(accepted);
    if (length > maxLength && length > CharacterCount(before)) {
        accepted = std::string(before);
        return NameEditVerdict::TooLong;
    }
    return accepted == after ? NameEditVerdict::Accepted : NameEditVerdict::Substituted;
}

}  // namespace zolk
