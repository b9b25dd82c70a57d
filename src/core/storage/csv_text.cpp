/*
 * Decodes the bytes of a CSV file to UTF-8, splits the text into rows of cells, and writes cells
 * back with the quoting that the splitter undoes. DecodeCsvBytes picks the encoding with the
 * strict test in IsValidUtf8, as CP932 text is told apart only by failing it. SplitCsvRows then
 * walks the text once, counting lines inside quoted cells as well, so that each row and an
 * unclosed quote can be located.
 */
#include "storage/csv_text.h"

#include "common/cp932.h"

namespace zolk {

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t code;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1, code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2, code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3, code = c & 0x07;
        } else {
            // Refuses stray continuation bytes, 0xC0 and 0xC1 (which could only begin overlong
            // forms) and 0xF5 upwards, which would lie beyond U+10FFFF.
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E3 81 82 gives 0x3, then 0xC1, then 0x3042.
            code = (code << 6) | (d & 0x3F);
        }
        // Overlong two-byte forms are already excluded by the lead byte range, so only the longer
        // forms need a test on the value.
        if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF))) return false;
        if (code >= 0xD800 && code <= 0xDFFF) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::string DecodeCsvBytes(std::string_view bytes, CsvBytesEncoding& used) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        used = CsvBytesEncoding::Utf8WithBom;
        return std::string(bytes.substr(3));
    }
    // Pure ASCII and empty input pass here and are reported as Utf8.
    if (IsValidUtf8(bytes)) {
        used = CsvBytesEncoding::Utf8;
        return std::string(bytes);
    }
    used = CsvBytesEncoding::Cp932;
    return Cp932ToUtf8(bytes);
}

CsvRows SplitCsvRows(std::string_view text) {
    CsvRows out;
    CsvRow row;
    std::string cell;
    int line = 1;
    row.line = 1;
    bool rowHasContent = false;  // a cell or a separator seen on this row
    std::size_t i = 0;
    auto endRow = [&] {
        row.cells.push_back(std::move(cell));
        cell.clear();
        out.rows.push_back(std::move(row));
        row = CsvRow{};
        rowHasContent = false;
    };
    auto lineBreak = [&](std::size_t& at) {
        // CR LF counts as one break.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        ++line;
    };
    while (i < text.size()) {
        const char c = text[i];
        // A quote opens a quoted cell only while the cell is empty; in a"b it is an ordinary
        // character.
        if (c == '"' && cell.empty()) {
            const int opened = line;
            ++i;
            bool closed = false;
            while (i < text.size()) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                if (text[i] == '\r' || text[i] == '\n') {
                    const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
                    cell += crlf ? "\r\n" : std::string(1, text[i]);
                    // Leaves i on the LF of a CR LF pair, so the pair counts as one line and the
                    // next step passes both.
                    lineBreak(i);
                    ++i;
                    continue;
                }
                cell += text[i++];
            }
            if (!closed) {
                // Rows completed before the fault stay in the result; the unfinished one is
                // dropped.
                out.faultLine = opened;
                return out;
            }
            // Makes a line holding just "" a row with one empty cell, where a blank line gives no
            // row.
            rowHasContent = true;
            // What follows the closing quote up to the separator belongs to the cell.
            continue;
        }
        if (c == ',') {
            row.cells.push_back(std::move(cell));
            cell.clear();
            rowHasContent = true;
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            if (rowHasContent || !cell.empty()) {
                endRow();
            } else {
                row = CsvRow{};
            }
            lineBreak(i);
            ++i;
            // Must follow lineBreak, which has just advanced the count, and endRow, which has
            // reset the row.
            row.line = line;
            continue;
        }
        cell += c;
        ++i;
    }
    // Takes a last row without a line break: "a," at the end still gives two cells, the second
    // empty.
    if (rowHasContent || !cell.empty()) endRow();
    return out;
}

std::string CsvCell(std::string_view text) {
    const bool blankEnds = !text.empty() && (text.front() == ' ' || text.back() == ' ');
    if (text.find_first_of(",\"\r\n") == std::string_view::npos && !blankEnds) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        // Doubles each inner quote, so a"b is written as "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string CsvLine(const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i) out += ',';
        out += CsvCell(cells[i]);
    }
    return out + "\r\n";
}

}  // namespace zolk
