// The rolled-section tables: one list of designations per series and edition,
// read from CP932 text files in the program folder.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zolk {

// The fields of a table file, decoded to UTF-8. A field ends at a comma or at the
// end of a line; leading blanks are skipped; a field that begins with a double
// quote runs to the closing quote (or the end of its line) and may hold commas,
// and what follows the closing quote up to the next comma is ignored. Trailing
// blanks of an unquoted field are dropped, and a line with nothing on it holds
// no field.
std::vector<std::string> ReadTableFields(std::string_view bytes);

// The bytes of a table file; a missing or unreadable file reads as empty.
std::string ReadTableFile(const std::string& path);

// "Ｈ形鋼(細幅).TBL" ... for series 0..3 (narrow, medium, wide, constant outer
// dimension) and JIS table type 0 (old) or 1 ("_New", G3192-2000). Empty for a
// series outside 0..3.
std::string SectionTableFileName(int series, int tableType);

// The entries of one series table file: every field that does not begin with "*",
// in file order. A missing or unreadable file gives an empty list.
std::vector<std::string> LoadSectionTable(const std::string& path);

// Series 0..3 of the given table type from `folder`.
using SectionTables = std::array<std::vector<std::string>, 4>;
SectionTables LoadSectionTables(const std::string& folder, int tableType);

}  // namespace zolk
