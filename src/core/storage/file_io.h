// Whole-file reading and atomic writing for the program's own files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "storage/file_result.h"

namespace zolk {

enum class ReadStatus { Ok, Missing, NotAFile, Unreadable, TooLarge };

// Reads up to `maxBytes` of the file at `path` into `out` without ever creating or
// changing it. A file longer than `maxBytes` gives TooLarge (out then holds nothing).
// `message` names the file and the fault when the status is not Ok.
ReadStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& out,
                         std::string& message);

// Reads at most the first `maxBytes` of the file (for a look at its header).
ReadStatus ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::string& out,
                          std::string& message);

// The failure of a read that gave `status` (not Ok) and `message`; a file too large
// is not a file of this program.
FileResult ReadFailure(ReadStatus status, const std::string& path, const std::string& message);

// True when both paths name one existing file (same device and inode, so links and
// other spellings count too).
bool SameFile(const std::string& a, const std::string& b);

// SameFile, or, where one of them is not there yet, the same absolute path once
// the links of the folders on the way are followed: a file about to be made at
// the place of another counts as that one.
bool SameFileOrPlace(const std::string& a, const std::string& b);

// What tells a file changed on disk: which file the name stands for, its size
// and its time of change to the nanosecond. `present` false: no file there.
struct FileStamp {
    bool present = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the file at `path` (links followed).
FileStamp FileStampOf(const std::string& path);

// Moves a damaged file of the program's own aside, to `path` + ".damaged" (an
// older copy there is replaced), so that a sound one can be written in its
// place and the user still has what it held. The copy's path, or empty when
// it could not be moved (the file then stays).
std::string SetDamagedFileAside(const std::string& path);

// Removes the hidden copies that a save of `path` killed at the wrong moment
// left beside it; a copy that a running save holds is never touched.
void RemoveStaleSaveCopies(const std::string& path);

// Writes `bytes` to a temporary file in the folder of `path`, flushes it to disk and
// renames it over `path`. On any failure the old file stays as it was and no
// temporary file is left behind; the temporary file has no name until it is
// complete, so a killed process leaves none either (where the file system cannot
// do that, the copies a killed save left are removed by the next save of the file).
// A symbolic link is written through to its target. The new file keeps the
// permissions of the file it replaces. A file the user may not write (read-only, or
// another user's) is not replaced: NotWritable.
FileResult WriteFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace zolk
