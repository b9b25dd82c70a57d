// The defaults file (ZolkTav.Def) and the built-in defaults.
#pragma once

#include <string>

#include "model/records.h"
#include "storage/file_result.h"

namespace zolk {

// Puts the built-in value into every field that needs one (see the rules in the .cpp).
void FillMissingDefaults(DefaultsRecord& record);

// A record holding the built-in defaults only.
DefaultsRecord BuiltInDefaults();

// Reads the file. A missing file gives the built-in values and no fault (the first
// start). Any other file that is not a whole defaults record the dialog could have
// written (empty, cut short, without its marker, numbers no box holds: see
// DefaultsRecordFault) also gives the built-in values, and a failure naming the file.
FileResult ReadDefaultsFile(const std::string& path, DefaultsRecord& out);

// Writes the record atomically (temporary file, then rename).
FileResult WriteDefaultsFile(const std::string& path, const DefaultsRecord& record);

}  // namespace zolk
