// The versioned shape of every JSON document zolktav-cli writes: the format
// number at its top and the "units" object naming the unit of each quantity.
#pragma once

#include <string>

namespace zolk::cli {

// The number a script can hold the documents to; a change that would break a
// reader of format 1 makes it 2.
constexpr int JsonFormat = 1;

// `"format": 1`, the first member of every document.
std::string JsonFormatMember();

// The "units" objects, keyed by the field names of each document. Units are
// ASCII: t, t*m, t/m, t/cm2, cm, cm2, cm3, cm4, cm6, m, mm, kg/m, kg/cm3, %, and
// "1" for a ratio.
std::string CheckUnitsJson();    // check --json (the check's own units)
std::string SuggestUnitsJson();  // suggest --json
std::string DiagramUnitsJson();  // diagram --json
std::string SectionUnitsJson();  // section
std::string CmqUnitsJson();      // cmq --json
// dump: the records' fields, loads in the project's input unit (0 conventional, 1 SI).
std::string DumpUnitsJson(int inputUnit);

}  // namespace zolk::cli
