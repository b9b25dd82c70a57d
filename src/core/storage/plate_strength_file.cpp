/*
 * Builds one strength row from each group of four text fields of the plate table. The loader reads
 * the file's bytes and passes them to the parser, which does all the checking.
 */
#include "storage/plate_strength_file.h"

#include "common/leading_number.h"
#include "storage/section_tables.h"

namespace zolk {

PlateStrengthTable ParsePlateStrengthTable(std::string_view bytes) {
    const std::vector<std::string> fields = ReadTableFields(bytes);
    PlateStrengthTable table;
    // Needing i + 3 in range drops a short last group: with 10 fields, rows start at 0 and 4 only.
    for (std::size_t i = 0; i + 3 < fields.size(); i += 4) {
        const std::string& name = fields[i];
        if (!name.empty() && name[0] == '*') continue;
        PlateStrengthRow row;
        row.Grade = name;
        row.UpTo40 = static_cast<float>(LeadingNumber(fields[i + 1]));
        row.UpTo100 = static_cast<float>(LeadingNumber(fields[i + 2]));
        row.Over100 = static_cast<float>(LeadingNumber(fields[i + 3]));
        table.Rows.push_back(std::move(row));
    }
    return table;
}

PlateStrengthTable LoadPlateStrengthTable(const std::string& folder) {
    return ParsePlateStrengthTable(ReadTableFile(folder + "/" + PlateStrengthFileName));
}

}  // namespace zolk
