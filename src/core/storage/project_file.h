// The binary project file (.Tav).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/records.h"
#include "storage/file_result.h"

namespace zolk {

// What of a project's texts the reader decodes. A reader that checks or prints
// a project and never writes it back has no use for the 1000 reserved texts of
// the auxiliary slots: ReadToCheck reads and measures them as always (a
// damaged one is refused the same) but leaves them empty, which spares
// decoding most of a large file.
enum class ProjectTexts { All, ReadToCheck };

// Reads a whole project. On any fault (missing, short, damaged, foreign file)
// returns a failure naming the file and the fault and leaves `out` untouched.
FileResult ReadProjectFile(const std::string& path, Project& out, ProjectTexts texts = ProjectTexts::All);

// Sets VersionText and ProductText, then writes the project to a temporary file in
// the same folder and renames it over `path`; a failure leaves the old file as it was.
FileResult WriteProjectFile(const std::string& path, Project& project);

// Reads only the header block (VersionText, ProductText); the rest of the file is
// not looked at. Fails for a file too short to hold a header.
FileResult ReadProjectHeader(const std::string& path, ProjectHeader& out);

// The layout in memory: `name` only labels the messages. ParseProject accepts
// what ReadProjectFile accepts (bytes after the layout are ignored: older writers
// did not shorten files); SerializeProject writes the records as they are and
// refuses what the reader would refuse or what the format cannot hold.
FileResult ParseProject(std::string_view bytes, const std::string& name, Project& out,
                        ProjectTexts texts = ProjectTexts::All);
FileResult SerializeProject(const Project& project, std::string& bytes);

// Sizes of the layout: a beam slot and an auxiliary slot with all texts empty.
constexpr std::size_t BeamSlotBytes = 694;
constexpr std::size_t AuxSlotBytes = 204;
constexpr std::size_t TextCountPerBeam = 4;
constexpr std::size_t TextCountPerAux = 20;
// A project with every text empty: header 4, settings 10, then the slots.
constexpr std::size_t MinProjectFileBytes = 4 + 10 + MaxBeams * (BeamSlotBytes + AuxSlotBytes);
// The longest layout: every one of the 3 + 50 * 24 texts at 65535 bytes (about 79 MB).
// Nothing longer is read; a longer file is refused as not a project file.
constexpr std::size_t MaxProjectFileBytes =
    MinProjectFileBytes + (3 + MaxBeams * (TextCountPerBeam + TextCountPerAux)) * 0xFFFFu;

}  // namespace zolk
