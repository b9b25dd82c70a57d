// Values of a defaults file that the program cannot work with: a unit mode
// outside 0..3, a ratio or limit that is not a number above 0, a page
// numbering other than 1 or 2. Each takes its built-in value, so a new project
// never starts unsaveable or with every beam NG.
#pragma once

#include <string>
#include <vector>

#include "model/records.h"

namespace zolk {

// What makes `record`, as read from a file, no record the defaults dialog could
// have written: a marker other than 1, or a number beyond what its box holds (a
// ratio above 999, a limit that is not a number or above 999, a first page number
// outside -9..99). English, naming the field; empty for a record that could be one.
// Values the program cannot use but the dialog can be left with (0, or a unit mode
// or page numbering outside its choices) are for ReplaceUnusableDefaults.
std::string DefaultsRecordFault(const DefaultsRecord& record);

// Replaces every unusable field by its built-in value; returns the Japanese
// captions of the replaced fields, in record order (empty when all were usable).
std::vector<std::string> ReplaceUnusableDefaults(DefaultsRecord& record);

// The note shown at start-up about the replaced fields of the file at `path`
// ("\r" line breaks); empty when none was replaced.
std::string UnusableDefaultsNote(const std::vector<std::string>& fields, const std::string& path);

// The note shown at start-up when the file at `path` is no defaults file or
// cannot be read, and every field takes its built-in value.
std::string UnreadableDefaultsNote(const std::string& path);

// The same for a file that was moved aside to `copy` (empty: it could not be)
// and, with `rewritten`, written anew with the built-in values.
std::string DamagedDefaultsNote(const std::string& path, const std::string& copy, bool rewritten);

// The note of a damaged settings file moved aside to `copy` (empty: it could
// not be) and written anew with what could be read of it.
std::string DamagedSettingsNote(const std::string& path, const std::string& copy, bool rewritten,
                                std::size_t recentFilesKept);

}  // namespace zolk
