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

// Reads the file. A missing, empty or short file gives the built-in values for every
// field that could not be read; the result then says what happened (ok stays true
// for a missing file, which is the first start).
FileResult ReadDefaultsFile(const std::string& path, DefaultsRecord& out);

// Writes the record atomically (temporary file, then rename).
FileResult WriteDefaultsFile(const std::string& path, const DefaultsRecord& record);

}  // namespace zolk
