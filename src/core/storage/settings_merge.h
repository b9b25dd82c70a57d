// Writing the settings and defaults files when more than one copy of the program
// runs: each re-reads the file under a lock and writes what it holds merged with
// what the others wrote meanwhile, instead of its own memory whole.
#pragma once

#include <string>
#include <vector>

#include "model/records.h"
#include "storage/file_result.h"
#include "storage/settings_file.h"

namespace zolk {

// An exclusive lock on the folder of `file`, held for the life of the object;
// another process that asks for it waits. No file is made for it.
class ProgramFileLock {
public:
    explicit ProgramFileLock(const std::string& file);
    ~ProgramFileLock();
    ProgramFileLock(const ProgramFileLock&) = delete;
    ProgramFileLock& operator=(const ProgramFileLock&) = delete;
    bool locked() const { return locked_; }

private:
    int fd_ = -1;
    bool locked_ = false;
};

// The recent files after `newest` was read or saved here: `newest` first, then
// the list on disk (the other programs' latest files come first in it), then
// those of `mine` that it lacks; an entry appears once, at most ten are kept.
std::vector<std::string> MergeRecentFiles(const std::vector<std::string>& onDisk,
                                          const std::vector<std::string>& mine, const std::string& newest);

// Under the lock: reads the settings at `path`, merges the recent files (see
// MergeRecentFiles, with data.CurrentFile as the newest) and writes `data` with
// the merged list, which `data.RecentFiles` then holds. The check options are
// not this write's, nor the results strip's choice: those of the file are kept
// (and put into `data`); only a file not there yet takes `data`'s.
FileResult MergeAndWriteSettingsFile(const std::string& path, SettingsData& data);

// Under the lock: reads the defaults at `path`; every field that `mine` holds as
// `base` had it (this program did not change it) takes the file's value, the
// others keep this program's; writes the result, which `mine` then holds. A
// missing file, or one that is no defaults record, is written with `mine` whole.
FileResult MergeAndWriteDefaultsFile(const std::string& path, const DefaultsRecord& base, DefaultsRecord& mine);

}  // namespace zolk
