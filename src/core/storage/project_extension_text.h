// What a project holds beyond the original's records (today one report
// setting), as a project file keeps it: one tagged text among the reserved
// texts of the auxiliary slots, which older programs keep as read. The text
// is the tag, the version, a space and the fields that are not at their
// defaults:
//   ZOLKTAV-PRJ/1 {"PrintCmqPage":true}
// This program writes it into the last auxiliary slot, the one an older
// program moves least (it shifts slots only below the beam count); it reads
// it from whichever slot holds it. A project at its defaults has no text, so
// its file is byte for byte what it always was.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/records.h"

namespace zolk {

inline constexpr std::string_view ProjectExtensionTag = "ZOLKTAV-PRJ/";
constexpr int ProjectExtensionVersion = 1;

// True when the text is meant as a project extension (it starts with the tag).
bool IsProjectExtensionText(std::string_view text);

// The text of the settings' extension fields; empty when all are at their defaults.
std::string EncodeProjectExtension(const ProjectSettings& settings);

// Reads a text into the extension fields of `settings` (fields it does not
// name are set to their defaults). On a fault `settings` is left as it was and
// `english` / `japanese` say why.
bool DecodeProjectExtension(std::string_view text, ProjectSettings& settings, std::string& english,
                            std::string& japanese);

// Where a project extension text stands in the file.
struct ProjectExtensionPlace {
    int slot = 0;  // auxiliary slot 1..MaxBeams; 0: none
    int text = 0;  // reserved text 1..20
};

// Takes the project extension out of the auxiliary slots' reserved texts into
// `project.Settings`: the text in the highest slot is read, and every such
// text becomes empty (copies an older program left when it moved slots). False
// with the reasons and the place when it cannot be read; then nothing is changed.
bool TakeProjectExtension(Project& project, std::string& english, std::string& japanese,
                          ProjectExtensionPlace& place);

// Puts the project extension of `settings` into the reserved texts of the last
// auxiliary slot as the file is written (after that slot's beam extension):
// into the last empty text. False with `error` when none is free.
bool PlaceProjectExtension(const ProjectSettings& settings, std::array<std::string, 20>& lastSlotTexts,
                           std::string& error);

}  // namespace zolk
