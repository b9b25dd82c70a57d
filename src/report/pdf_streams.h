// The compressed streams of a PDF that QPdfWriter wrote, compressed again. The
// writer compresses each page on the painter's thread at a level of its own;
// the pages are written fastest stored (zlib level 0, see pdf_compression.h)
// and compressed here afterwards, all at once on several threads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zolk::report {

// Compresses every FlateDecode stream of `pdf` anew at `level` (zlib's
// levels), several streams at a time, and writes the lengths and the
// cross-reference table to match. The streams' contents and everything else
// in the file stay as they were. False, and `pdf` as it was, when the file is
// not laid out as QPdfWriter lays it out (one classic cross-reference table,
// each stream's length in an object of its own or in its dictionary) or a
// stream does not inflate.
bool RecompressPdfStreams(std::string& pdf, int level);

// The same, as a new file; nothing when the file is not laid out so.
std::optional<std::string> RecompressedPdf(std::string_view pdf, int level);

}  // namespace zolk::report
