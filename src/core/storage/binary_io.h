// Little-endian fields and length-prefixed texts of the binary files (project and
// defaults files). A text is a 16-bit byte count followed by that many CP932 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zolk {

// Largest text a 16-bit byte count can describe.
constexpr std::size_t MaxTextBytes = 0xFFFF;

// Appends fields to a byte string.
class ByteWriter {
public:
    void Int16(int16_t v);
    void Int32(int32_t v);
    void Float(float v);
    void Double(double v);
    void Bytes(std::string_view raw);
    // `cp932` must be at most MaxTextBytes long (callers check first: a longer text
    // cannot be stored, and cutting it would lose data silently).
    void Text(std::string_view cp932);

    const std::string& Data() const { return data_; }
    std::string& Data() { return data_; }

private:
    void Unsigned(uint64_t v, int bytes);
    std::string data_;
};

// Reads fields from a byte buffer. Every read checks the bounds; once a read fails
// the reader stays failed and later reads fail too, so a parser may read a whole
// block and test Ok() once. Failed reads leave their target unchanged.
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    bool Int16(int16_t& v);
    bool Int32(int32_t& v);
    bool Float(float& v);
    bool Double(double& v);
    bool Bytes(void* out, std::size_t n);
    // A text decoded to UTF-8 (bytes that are not CP932 survive as raw bytes).
    bool Text(std::string& utf8);
    // Past a text, its bytes not copied nor decoded.
    bool SkipText() {
        std::string_view bytes;
        return TextView(bytes);
    }
    // A text's CP932 bytes as they stand in the buffer.
    bool TextBytes(std::string_view& cp932) { return TextView(cp932); }

    bool Ok() const { return ok_; }
    std::size_t Position() const { return pos_; }
    std::size_t Size() const { return data_.size(); }
    // After a failed text read: the byte count that ran past the end, else 0.
    std::size_t OverrunTextLength() const { return overrunText_; }

private:
    bool Take(std::size_t n, const char*& p);
    bool TextView(std::string_view& cp932);
    bool Unsigned(int bytes, uint64_t& v);

    std::string_view data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
    std::size_t overrunText_ = 0;
};

}  // namespace zolk
