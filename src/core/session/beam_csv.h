// The beams of a project as a CSV table for spreadsheets (docs/beams-csv.md):
// one row a beam with its first load, one more row for each further load under
// it, Japanese headings, values in the units of the input boxes. Reading puts
// every row through the checks of typing it into the input area, and gives
// either every beam of the file or the faults of its rows, never a part.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result_tables.h"
#include "model/records.h"
#include "storage/csv_text.h"
#include "storage/grade_table.h"
#include "storage/section_tables.h"

namespace zolk {

// The columns of the table, in the order the writer puts them.
enum BeamCsvColumn : int {
    ColNumber, ColName, ColJis, ColKind, ColSection, ColIo, ColZo, ColAso, ColAo, ColGrade,
    ColSpan, ColLb, ColSupport, ColMomentPos, ColRatioIx, ColRatioZx, ColRatioAsx,
    ColNoCalc, ColShortTerm, ColIgnoreSelfWeight, ColOwnLimits,
    ColDeflLong, ColDeflShort, ColSpanRatioLong, ColSpanRatioShort,
    // The beam's own check options and its member conditions.
    ColFb2005, ColThickPlateF, ColSiCodeF,
    ColEnds, ColFixity, ColLongML, ColLongMR, ColSeismicML, ColSeismicMR, ColBraces, ColBracingInVerdict,
    ColLoadType, ColLoadValue, ColL1, ColL2, ColL3, ColL4, ColLoadHeight,
    BeamCsvColumnCount
};

// The heading of a column; the load value's and the end moments' name the
// input unit (kg or N, t･m or kN･m).
std::string BeamCsvHeading(int column, int16_t inputUnit);

// The table of beams 1..BeamCount of `project`, whose loads are in `inputUnit`.
std::string WriteBeamCsv(const Project& project, int16_t inputUnit, CsvEncoding encoding);

// What reading needs: the rolled-section tables of both JIS editions (0 old,
// 1 G3192-2000), the steel grades and the defaults that empty cells stand for.
struct BeamCsvContext {
    std::array<SectionTables, 2> tables;
    SteelGradeTable grades;
    DefaultsRecord defaults;
};

// A refused row: its line in the file, the column (1-based; 0 for the row or
// the file as a whole), the column's heading, and why in Japanese and English.
struct BeamCsvFault {
    int line = 0;
    int column = 0;
    std::string heading;
    std::string reason;    // Japanese, for the window
    std::string reasonEn;  // English, for the command line
};

struct ImportedBeam {
    int line = 0;  // the line of the beam's row
    BeamRecord beam;
    BeamAuxRecord aux;
};

struct BeamCsvRead {
    int16_t inputUnit = 0;  // the unit the headings name
    CsvBytesEncoding encoding = CsvBytesEncoding::Utf8;
    std::vector<ImportedBeam> beams;  // empty when any row is refused
    std::vector<BeamCsvFault> faults;
    bool ok() const { return faults.empty(); }
};

// Reads the bytes of a beam table. The beams are built as storing typed input
// builds them, with the material constants of the table's input unit.
BeamCsvRead ReadBeamCsv(std::string_view bytes, const BeamCsvContext& context);

// "3行目 11列 (ｽﾊﾟﾝ長(m)): ..." or, in English, "line 3, column 11 (ｽﾊﾟﾝ長(m)): ...".
std::string BeamCsvFaultText(const BeamCsvFault& fault, bool english);

// The name of an input unit in the table's headings: "kg" or "N".
std::string BeamCsvUnitName(int16_t inputUnit);

// The refusal of a table whose loads are in another unit than the project's input.
std::string BeamCsvUnitMessage(int16_t tableUnit, int16_t projectUnit);

// The message listing the refused rows ("\r" line breaks), the first `shown` of them.
std::string BeamCsvFaultsMessage(const std::vector<BeamCsvFault>& faults, std::size_t shown = 15);

// The question before `added` of the table's `inFile` beams go after the
// project's `current` ones.
std::string BeamCsvAppendQuestion(int inFile, int added, int current);

}  // namespace zolk
