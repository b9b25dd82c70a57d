// CSV text as spreadsheets write and read it: the encoding of the bytes and
// the rows of cells, each with the line it starts on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zolk {

// How the bytes of a CSV file were read.
enum class CsvBytesEncoding { Utf8WithBom, Utf8, Cp932 };

// The bytes as UTF-8: a byte-order mark means UTF-8 (the mark is dropped), else
// bytes that are valid UTF-8 are taken as UTF-8, else they are CP932 (bytes that
// are no CP932 either are kept as raw byte characters).
std::string DecodeCsvBytes(std::string_view bytes, CsvBytesEncoding& used);

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

struct CsvRow {
    int line = 0;  // 1-based line of the text the row starts on
    std::vector<std::string> cells;
};

// Splits UTF-8 text into rows: cells separated by commas, rows by CR LF, LF or
// CR; a cell in double quotes may hold commas, line breaks and doubled quotes.
// A quote that is never closed fails, naming the line it opened on.
struct CsvRows {
    std::vector<CsvRow> rows;
    int faultLine = 0;  // non-zero when the text could not be split
};
CsvRows SplitCsvRows(std::string_view text);

// One cell as written: quoted when it holds a comma, a quote, a line break or
// blanks at either end (a spreadsheet would drop those).
std::string CsvCell(std::string_view text);

// The cells joined by commas, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& cells);

}  // namespace zolk
