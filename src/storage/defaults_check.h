// Values of a defaults file that the program cannot work with: a unit mode
// outside 0..3, a ratio or limit that is not a number above 0, a page
// numbering other than 1 or 2. Each takes its built-in value, so a new project
// never starts unsaveable or with every beam NG.
#pragma once

#include <string>
#include <vector>

#include "model/records.h"

namespace zolk {

// Replaces every unusable field by its built-in value; returns the Japanese
// captions of the replaced fields, in record order (empty when all were usable).
std::vector<std::string> ReplaceUnusableDefaults(DefaultsRecord& record);

// The note shown at start-up about the replaced fields of the file at `path`
// ("\r" line breaks); empty when none was replaced.
std::string UnusableDefaultsNote(const std::vector<std::string>& fields, const std::string& path);

}  // namespace zolk
