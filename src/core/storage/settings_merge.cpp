#include "storage/settings_merge.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "storage/defaults_file.h"

namespace zolk {
namespace {

std::string FolderOf(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string Trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

}  // namespace

// The folder is locked rather than the file: the file is replaced by a rename at
// every save, and a lock on the old one would not hold the next writer back.
ProgramFileLock::ProgramFileLock(const std::string& file) {
    fd_ = ::open(FolderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) return;
    int r;
    do r = flock(fd_, LOCK_EX);
    while (r != 0 && errno == EINTR);
    locked_ = r == 0;
}

ProgramFileLock::~ProgramFileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

std::vector<std::string> MergeRecentFiles(const std::vector<std::string>& onDisk,
                                          const std::vector<std::string>& mine, const std::string& newest) {
    std::vector<std::string> merged;
    auto add = [&](const std::string& entry) {
        const std::string e = Trimmed(entry);
        if (e.empty() || e == NewProjectName || merged.size() >= static_cast<std::size_t>(MaxRecentFiles)) return;
        for (const std::string& m : merged)
            if (m == e) return;
        merged.push_back(e);
    };
    add(newest);
    for (const std::string& e : onDisk) add(e);
    for (const std::string& e : mine) add(e);
    return merged;
}

FileResult MergeAndWriteSettingsFile(const std::string& path, SettingsData& data) {
    ProgramFileLock lock(path);
    SettingsData onDisk;
    // An unreadable file has nothing to merge.
    const bool read = ReadSettingsFile(path, onDisk).ok && ::access(path.c_str(), F_OK) == 0;
    data.RecentFiles = MergeRecentFiles(onDisk.RecentFiles, data.RecentFiles, data.CurrentFile);
    // The check options are the 計算条件 dialog's (StoreCheckOptions): the file's
    // choice stays, whichever window wrote it last.
    // So is the choice of the results strip (its menu item stores it).
    if (read) {
        data.CheckOptions = onDisk.CheckOptions;
        data.LiveResults = onDisk.LiveResults;
    }
    return WriteSettingsFile(path, data);
}

FileResult MergeAndWriteDefaultsFile(const std::string& path, const DefaultsRecord& base, DefaultsRecord& mine) {
    ProgramFileLock lock(path);
    DefaultsRecord onDisk;
    const FileResult read = ReadDefaultsFile(path, onDisk);
    const bool present = read.ok && ::access(path.c_str(), F_OK) == 0;
    DefaultsRecord merged = mine;
    if (present) {
        auto take = [&](auto DefaultsRecord::*field) {
            if (mine.*field == base.*field) merged.*field = onDisk.*field;
        };
        take(&DefaultsRecord::Reserved1);
        take(&DefaultsRecord::IxPercentDefault);
        take(&DefaultsRecord::ZxPercentDefault);
        take(&DefaultsRecord::AsxPercentDefault);
        take(&DefaultsRecord::Reserved2);
        take(&DefaultsRecord::Reserved3);
        take(&DefaultsRecord::SimpleDeflLong);
        take(&DefaultsRecord::SimpleDeflShort);
        take(&DefaultsRecord::SimpleRatioLong);
        take(&DefaultsRecord::SimpleRatioShort);
        take(&DefaultsRecord::CantDeflLong);
        take(&DefaultsRecord::CantDeflShort);
        take(&DefaultsRecord::CantRatioLong);
        take(&DefaultsRecord::CantRatioShort);
        take(&DefaultsRecord::UnitModeDefault);
        take(&DefaultsRecord::ReportHeadingDefault);
        take(&DefaultsRecord::PageNumberingDefault);
        take(&DefaultsRecord::FirstPageDefault);
        take(&DefaultsRecord::DefaultsMarker);
    }
    const FileResult written = WriteDefaultsFile(path, merged);
    if (written) mine = merged;
    return written;
}

}  // namespace zolk
