/*
 * Turns the grade table's flat list of fields into two parallel lists. Loading only joins the
 * folder and file name and hands the bytes to the parser.
 */
#include "storage/grade_table.h"

#include "common/leading_number.h"
#include "storage/section_tables.h"

namespace zolk {

SteelGradeTable ParseSteelGradeTable(std::string_view bytes) {
    const std::vector<std::string> fields = ReadTableFields(bytes);
    SteelGradeTable table;
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
        const std::string& name = fields[i];
        // Skipping still steps over both fields, so later pairs stay aligned.
        if (!name.empty() && name[0] == '*') continue;
        table.Names.push_back(name);
        // The file gives kg/cm2; the program works in t/cm2.
        table.F.push_back(static_cast<float>(LeadingNumber(fields[i + 1]) / 1000.0));
    }
    return table;
}

SteelGradeTable LoadSteelGradeTable(const std::string& folder) {
    return ParseSteelGradeTable(ReadTableFile(folder + "/" + SteelGradeFileName));
}

}  // namespace zolk
