// CP932 (Japanese Windows code page) at the file boundaries.
//
// Texts are UTF-8 in memory. Bytes of a file text that are not valid CP932, or
// that would not come back as the same bytes (CP932 has duplicate codes for some
// characters), are kept as "raw byte" characters U+F700 + byte, so reading and
// writing a file never changes its bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zolk {

constexpr char32_t RawByteBase = 0xF700;

// Decodes CP932 bytes to UTF-8; never fails (see raw bytes above).
std::string Cp932ToUtf8(std::string_view bytes);

// Encodes UTF-8 to CP932. A character that CP932 cannot hold becomes "?" and
// makes the result false; raw byte characters become their byte again.
bool Utf8ToCp932(std::string_view utf8, std::string& out);
std::string Utf8ToCp932(std::string_view utf8);

// True when the text holds raw byte characters, i.e. its file bytes were not
// plain CP932.
bool HasRawBytes(std::string_view utf8);

// Length of the text in CP932 bytes.
std::size_t Cp932ByteLength(std::string_view utf8);

// UTF-8 helpers shared by the text rules.
std::u32string Utf8ToUtf32(std::string_view utf8);
std::string Utf32ToUtf8(std::u32string_view text);

}  // namespace zolk
