// A small table writer: columns from a format text, rows of cells, one
// TableCell primitive per cell.
//
// Format: columns separated by "|", the last one closed by ";". Each column is
// an optional "+" (long text wraps onto further lines of the cell; without it
// the text is clipped to the cell), an alignment ("<" left, "^" centred,
// ">" right) and the width in twips: "+<2100|+^2800;".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/document.h"

namespace zolk::report {

struct TableColumn {
    Twips width = 0;
    HAlign align = HAlign::Left;
    bool wrap = false;
    bool operator==(const TableColumn&) const = default;
};

// Empty when the format cannot be read.
std::vector<TableColumn> ParseTableFormat(std::string_view format);

struct TableRow {
    std::vector<std::string> cells;               // missing cells are empty
    Twips height = 0;                             // 0: as high as its text needs
    bool borders = true;                          // false: a row without lines
    int maxLines = 0;                             // lines a cell may take; 0: the table's
    std::vector<std::optional<FontSpec>> fonts;   // per-cell font, else the table's
    std::vector<std::optional<HAlign>> aligns;    // per-cell alignment, else the column's
};

struct TableStyle {
    FontSpec font;
    Twips paddingX = 30;
    Twips paddingY = 8;
    Pen border{PenStyle::Solid, 8, 0x000000};
    int maxLines = 0;  // lines a cell may take, further lines are not shown; 0: any
    // A cell whose line is wider than the cell is set smaller, down to this
    // size, before it wraps; 0: never smaller.
    double minPoints = 0;
};

// Adds the cells of the table with its top-left corner at (x, y) to `page`
// and returns the height of the table.
Twips AddTable(ReportPage& page, int tag, Twips x, Twips y, const std::vector<TableColumn>& columns,
               const std::vector<TableRow>& rows, const TableStyle& style);

// Width of a table: the sum of its column widths.
Twips TableWidth(const std::vector<TableColumn>& columns);

}  // namespace zolk::report
