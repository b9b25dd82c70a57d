/*
 * Recompresses the Flate streams of a finished PDF at another level and rebuilds the offsets that
 * change with their sizes. RecompressedPdf reads the cross-reference table, notes where the
 * compressed streams and their lengths lie, packs the streams on several threads, and then writes
 * the file out again in its old object order. It accepts one strict layout of the file and returns
 * nothing when a check fails, so the input can be kept as it was. The workers share the input
 * read-only and write to separate Stream entries, which are read after the threads have joined.
 */
#include "report/pdf_streams.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace zolk::report {
namespace {

// The whole of a zlib stream inflated, or nothing when it is not one.
std::optional<std::string> Inflated(std::string_view data) {
    // The output buffer doubles whenever it is full, and next_out is set again in every round
    // because resizing may move the buffer. Input that is cut short ends the loop with a status
    // other than Z_OK.
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return std::nullopt;
    std::string out;
    out.resize(std::max<std::size_t>(data.size(), 1024));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        if (z.total_out == out.size()) out.resize(out.size() * 2);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + z.total_out);
        z.avail_out = static_cast<uInt>(out.size() - z.total_out);
        status = inflate(&z, Z_NO_FLUSH);
    }
    // Bytes left over after the end of the stream also count as a failure, since they would be
    // lost when the data is replaced.
    const bool whole = status == Z_STREAM_END && z.avail_in == 0;
    out.resize(z.total_out);
    inflateEnd(&z);
    if (!whole) return std::nullopt;
    return out;
}

std::optional<std::string> Deflated(const std::string& data, int level) {
    // compressBound gives the largest size the result can have; compress2 then sets `size` to the
    // real one, to which the string is cut.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  static_cast<uLong>(data.size()), level) != Z_OK)
        return std::nullopt;
    out.resize(size);
    return out;
}

// Reads digits that start exactly at `at`: from_chars skips no blanks, and an overflowing number
// gives nothing. `end` is the index in `text` just after the last digit.
std::optional<std::size_t> NumberAt(std::string_view text, std::size_t at, std::size_t* end = nullptr) {
    std::size_t value = 0;
    if (at >= text.size()) return std::nullopt;
    const auto r = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (r.ec != std::errc()) return std::nullopt;
    if (end) *end = static_cast<std::size_t>(r.ptr - text.data());
    return value;
}

// A compressed stream of an object: where its data lies in the file, and
// where its length is given (an object of its own, or digits in its
// dictionary).
struct Stream {
    // Positions count from the start of the file. dataEnd lies before the line break that precedes
    // "endstream".
    std::size_t dataBegin = 0, dataEnd = 0;
    std::size_t lengthObject = 0;            // 0: given in the dictionary
    std::size_t lengthBegin = 0, lengthEnd = 0;  // the digits, when in the dictionary
    std::string packed;
};

}  // namespace

// On failure `pdf` is unchanged, because the new file is built as a separate string and moved in
// at the end.
bool RecompressPdfStreams(std::string& pdf, int level) {
    std::optional<std::string> packed = RecompressedPdf(pdf, level);
    if (!packed) return false;
    pdf = std::move(*packed);
    return true;
}

std::optional<std::string> RecompressedPdf(std::string_view file, int level) {
    // The cross-reference table: "xref\n0 N\n" and N entries of 20 bytes.
    const std::size_t startxref = file.rfind("startxref\n");
    if (startxref == std::string_view::npos) return std::nullopt;
    std::size_t tailAt = 0;
    // The 10 is the length of "startxref\n". tailAt marks the end of the old number, from where
    // the rest of the file is copied at the end.
    const std::optional<std::size_t> xref = NumberAt(file, startxref + 10, &tailAt);
    if (!xref || *xref >= startxref || file.substr(*xref, 7) != "xref\n0 ") return std::nullopt;
    std::size_t entriesAt = 0;
    const std::optional<std::size_t> count = NumberAt(file, *xref + 7, &entriesAt);
    // Limiting the count to a twentieth of the file size, before it is used, keeps the table
    // allocation and the product count * 20 within bounds.
    if (!count || *count < 1 || *count > file.size() / 20 || entriesAt >= file.size() || file[entriesAt] != '\n')
        return std::nullopt;
    ++entriesAt;
    if (entriesAt + *count * 20 > startxref) return std::nullopt;
    std::vector<std::size_t> offsets(*count, 0);
    for (std::size_t i = 0; i < *count; ++i) {
        const std::string_view entry = file.substr(entriesAt + 20 * i, 20);
        // An entry is ten digits of offset, a generation of 00000, then n for an object in use or
        // f for a free one. Offset 0 in `offsets` stands for an entry without an object to move.
        if (entry.substr(10, 7) == " 00000 " && entry[17] == 'n') {
            std::size_t end = 0;
            const std::optional<std::size_t> at = NumberAt(entry, 0, &end);
            if (!at || end != 10 || *at >= *xref) return std::nullopt;
            offsets[i] = *at;
        } else if (i != 0 && entry[17] != 'f') {
            return std::nullopt;
        }
    }
    // Objects in the order of the file, each up to the next one.
    std::vector<std::size_t> order;
    for (std::size_t i = 1; i < *count; ++i)
        if (offsets[i]) order.push_back(i);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return offsets[a] < offsets[b]; });
    if (order.empty()) return std::nullopt;
    std::map<std::size_t, std::size_t> extentEnd;
    // An object reaches up to the start of the next one, and the last up to the table. Bytes
    // between objects thus travel with the object before them.
    for (std::size_t k = 0; k < order.size(); ++k)
        extentEnd[order[k]] = k + 1 < order.size() ? offsets[order[k + 1]] : *xref;

    std::map<std::size_t, Stream> streams;      // by object number
    std::map<std::size_t, std::size_t> lengthOf;  // length object → its stream's object
    for (std::size_t object : order) {
        const std::size_t begin = offsets[object], end = extentEnd[object];
        const std::string_view text = file.substr(begin, end - begin);
        const std::string head = std::to_string(object) + " 0 obj\n";
        // Checks that the table really points at this object before anything in it is changed.
        if (text.substr(0, head.size()) != head) return std::nullopt;
        const std::size_t open = text.find(">>\nstream\n");
        if (open == std::string_view::npos) continue;
        const std::string_view dictionary = text.substr(0, open);
        if (dictionary.find("/Filter /FlateDecode") == std::string_view::npos) continue;
        // Searched from the end, because the compressed data may happen to contain the same bytes.
        const std::size_t close = text.rfind("\nendstream\nendobj\n");
        const std::size_t length = dictionary.find("/Length ");
        if (close == std::string_view::npos || close < open + 10 || length == std::string_view::npos) return std::nullopt;
        Stream s;
        s.dataBegin = begin + open + 10;
        s.dataEnd = begin + close;
        std::size_t after = 0;
        const std::optional<std::size_t> n = NumberAt(text, length + 8, &after);
        if (!n) return std::nullopt;
        // "/Length 12 0 R" refers to object 12, which is rewritten later; in "/Length 345" the
        // digits themselves are replaced, so their place is kept.
        if (text.substr(after, 5) == " 0 R\n") {
            if (*n >= *count || !offsets[*n]) return std::nullopt;
            s.lengthObject = *n;
            lengthOf[*n] = object;
        } else {
            s.lengthBegin = begin + length + 8;
            s.lengthEnd = begin + after;
        }
        streams[object] = std::move(s);
    }
    // With nothing to recompress, an unchanged copy counts as success.
    if (streams.empty()) return std::string(file);
    // A length object is exactly "N 0 obj\nDIGITS\nendobj\n".
    for (const auto& [lengthObject, object] : lengthOf) {
        // The form is checked strictly because the whole object is written anew below, and
        // anything else in it would be lost.
        const std::string_view text =
            file.substr(offsets[lengthObject], extentEnd[lengthObject] - offsets[lengthObject]);
        const std::string head = std::to_string(lengthObject) + " 0 obj\n";
        std::size_t after = 0;
        if (text.substr(0, head.size()) != head || !NumberAt(text, head.size(), &after) ||
            text.substr(after) != "\nendobj\n")
            return std::nullopt;
    }

    // The streams compressed anew, several at a time.
    std::vector<Stream*> work;
    // The pointers stay valid because no stream is added to or removed from the map from here on.
    for (auto& [object, s] : streams) work.push_back(&s);
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto pack = [&] {
        // The atomic counter gives each index to one thread, so no lock is needed. After a failure
        // this worker stops; the others may still finish their work, but the result is dropped.
        for (std::size_t k = next++; k < work.size(); k = next++) {
            Stream& s = *work[k];
            std::optional<std::string> plain = Inflated(file.substr(s.dataBegin, s.dataEnd - s.dataBegin));
            std::optional<std::string> packed = plain ? Deflated(*plain, level) : std::nullopt;
            if (!packed) {
                failed = true;
                return;
            }
            s.packed = std::move(*packed);
        }
    };
    // hardware_concurrency may return 0, which becomes 1. The calling thread packs too, so 3
    // streams need at most 2 helpers.
    const unsigned threads = std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 8);
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < std::min<std::size_t>(threads, work.size()); ++t) helpers.emplace_back(pack);
    pack();
    for (std::thread& t : helpers) t.join();
    if (failed) return std::nullopt;

    // The file written again with the new streams and lengths, and the table
    // of where each object now begins.
    std::string out;
    out.reserve(file.size());
    out.append(file.substr(0, offsets[order.front()]));
    std::vector<std::size_t> moved(*count, 0);
    for (std::size_t object : order) {
        const std::size_t begin = offsets[object], end = extentEnd[object];
        // The new offset is the output length just before the object is written, which takes in
        // the size changes of those before it.
        moved[object] = out.size();
        if (auto l = lengthOf.find(object); l != lengthOf.end()) {
            out += std::to_string(object) + " 0 obj\n" + std::to_string(streams[l->second].packed.size()) +
                   "\nendobj\n";
        } else if (auto s = streams.find(object); s != streams.end()) {
            const Stream& st = s->second;
            if (st.lengthObject) {
                out.append(file.substr(begin, st.dataBegin - begin));
            } else {
                // The digits may change in number: 1200 becoming 980 shortens the dictionary by a
                // byte as well. The text before and after them is copied as it was.
                out.append(file.substr(begin, st.lengthBegin - begin));
                out += std::to_string(st.packed.size());
                out.append(file.substr(st.lengthEnd, st.dataBegin - st.lengthEnd));
            }
            out += st.packed;
            out.append(file.substr(st.dataEnd, end - st.dataEnd));
        } else {
            out.append(file.substr(begin, end - begin));
        }
    }
    const std::size_t newXref = out.size();
    out.append(file.substr(*xref, entriesAt - *xref));
    for (std::size_t i = 0; i < *count; ++i) {
        if (!offsets[i]) {
            // Entries without an object keep their old 20 bytes, so the numbering and the count in
            // the table header still hold.
            out.append(file.substr(entriesAt + 20 * i, 20));
            continue;
        }
        char entry[21];
        // Ten digits and ten more characters make the fixed 20 bytes; the array has one more for
        // the terminating zero, which is not written out.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", moved[i]);
        out.append(entry, 20);
    }
    // Copies the trailer up to and including "startxref\n"; the new table position then takes the
    // place of the old number.
    out.append(file.substr(entriesAt + 20 * *count, startxref + 10 - (entriesAt + 20 * *count)));
    out += std::to_string(newXref);
    out.append(file.substr(tailAt));
    return out;
}

}  // namespace zolk::report
