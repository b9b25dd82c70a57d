/*
 * Turns numbers into little-endian bytes and back by shifting, so the result does not depend on
 * the byte order of the machine. The number writers all pass through ByteWriter::Unsigned, which
 * appends to one growing string. Every read ends in ByteReader::Take, the one place that tests the
 * bounds and moves the position, and its failure flag makes all later reads fail too.
 */
#include "storage/binary_io.h"

#include <bit>
#include <cstring>

#include "common/cp932.h"

namespace zolk {

void ByteWriter::Unsigned(uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) data_ += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The cast to the unsigned type of the same width keeps the bit pattern: -2 becomes 0xFFFE and is
// stored as FE FF.
void ByteWriter::Int16(int16_t v) { Unsigned(static_cast<uint16_t>(v), 2); }
void ByteWriter::Int32(int32_t v) { Unsigned(static_cast<uint32_t>(v), 4); }
void ByteWriter::Float(float v) { Unsigned(std::bit_cast<uint32_t>(v), 4); }
void ByteWriter::Double(double v) { Unsigned(std::bit_cast<uint64_t>(v), 8); }
void ByteWriter::Bytes(std::string_view raw) { data_.append(raw); }

void ByteWriter::Text(std::string_view cp932) {
    Unsigned(static_cast<uint16_t>(cp932.size()), 2);
    data_.append(cp932);
}

bool ByteReader::Take(std::size_t n, const char*& p) {
    // Compares with the bytes left, since pos_ + n could wrap around for a huge n; pos_ never
    // passes the size, so the subtraction cannot wrap.
    if (!ok_ || n > data_.size() - pos_) {
        ok_ = false;
        return false;
    }
    p = data_.data() + pos_;
    pos_ += n;
    return true;
}

bool ByteReader::Unsigned(int bytes, uint64_t& v) {
    const char* p;
    if (!Take(static_cast<std::size_t>(bytes), p)) return false;
    v = 0;
    // Without the cast to unsigned char, a byte of 0x80 or more would be sign-extended where char
    // is signed and fill the higher bytes with ones.
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return true;
}

bool ByteReader::Int16(int16_t& v) {
    uint64_t u;
    if (!Unsigned(2, u)) return false;
    v = static_cast<int16_t>(static_cast<uint16_t>(u));
    return true;
}

bool ByteReader::Int32(int32_t& v) {
    uint64_t u;
    if (!Unsigned(4, u)) return false;
    v = static_cast<int32_t>(static_cast<uint32_t>(u));
    return true;
}

bool ByteReader::Float(float& v) {
    uint64_t u;
    if (!Unsigned(4, u)) return false;
    v = std::bit_cast<float>(static_cast<uint32_t>(u));
    return true;
}

bool ByteReader::Double(double& v) {
    uint64_t u;
    if (!Unsigned(8, u)) return false;
    v = std::bit_cast<double>(u);
    return true;
}

bool ByteReader::Bytes(void* out, std::size_t n) {
    const char* p;
    if (!Take(n, p)) return false;
    if (n > 0) std::memcpy(out, p, n);
    return true;
}

bool ByteReader::TextView(std::string_view& cp932) {
    uint64_t n;
    if (!Unsigned(2, n)) return false;
    const char* p;
    if (!Take(static_cast<std::size_t>(n), p)) {
        // Set only when the count itself was read; the position then stands just behind the count.
        overrunText_ = static_cast<std::size_t>(n);
        return false;
    }
    cp932 = std::string_view(p, static_cast<std::size_t>(n));
    return true;
}

bool ByteReader::Text(std::string& utf8) {
    std::string_view view;
    if (!TextView(view)) return false;
    utf8 = Cp932ToUtf8(view);
    return true;
}

}  // namespace zolk
