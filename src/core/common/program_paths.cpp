#include "common/program_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>

// Set by the build from the install prefix; the defaults serve a build without them.
#ifndef ZOLK_DATA_DIR
#define ZOLK_DATA_DIR "/usr/share/zolktav"
#endif
#ifndef ZOLK_DATA_DIR_FROM_BIN
#define ZOLK_DATA_DIR_FROM_BIN "../share/zolktav"
#endif

namespace zolk {
namespace {

std::atomic<bool> g_portable{false};

bool IsFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsWritableFolder(const std::string& folder) {
    struct stat st;
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           access(folder.c_str(), W_OK | X_OK) == 0;
}

bool HoldsProgramFiles(const std::string& folder) { return IsFile(folder + "/" + ProgramFolderProbe); }

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "";
}

std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

std::string ExecutableFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        std::filesystem::path cwd = std::filesystem::current_path(ec);
        return ec ? "." : cwd.string();
    }
    std::string folder = exe.parent_path().string();
    return folder.empty() ? "/" : folder;
}

std::string ProgramFolderFor(const std::string& executableFolder) {
    if (HoldsProgramFiles(executableFolder)) return executableFolder;
    // Relative first, so that a tree installed or unpacked under another
    // prefix finds its own data.
    std::error_code ec;
    std::filesystem::path beside =
        std::filesystem::weakly_canonical(std::filesystem::path(executableFolder) / ZOLK_DATA_DIR_FROM_BIN, ec);
    if (!ec && HoldsProgramFiles(beside.string())) return WithoutTrailingSlash(beside.string());
    if (HoldsProgramFiles(ZOLK_DATA_DIR)) return WithoutTrailingSlash(ZOLK_DATA_DIR);
    // Nothing found: the executable's folder, which the missing-file message then names.
    return executableFolder;
}

std::string ProgramFolder() { return ProgramFolderFor(ExecutableFolder()); }

void SetPortable(bool portable) { g_portable = portable; }

bool IsPortableFolder(const std::string& executableFolder) {
    return g_portable || IsFile(executableFolder + "/" + PortableMarkerName);
}

std::string UserConfigFolder() {
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return WithoutTrailingSlash(xdg) + "/zolktav";
    return HomeFolder() + "/.config/zolktav";
}

std::vector<std::string> SystemConfigFolders() {
    std::string dirs;
    if (const char* xdg = std::getenv("XDG_CONFIG_DIRS"); xdg && *xdg) dirs = xdg;
    else dirs = "/etc/xdg";
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty() && dir[0] == '/') out.push_back(WithoutTrailingSlash(dir) + "/zolktav");
        start = end + 1;
    }
    return out;
}

bool IsBuildTreeFolder(const std::string& executableFolder) {
    return IsFile(executableFolder + "/../CMakeCache.txt");
}

std::string SettingsFolderFor(const std::string& executableFolder) {
    // A portable copy on a read-only medium still keeps its settings somewhere.
    if (IsPortableFolder(executableFolder) && IsWritableFolder(executableFolder)) return executableFolder;
    return UserConfigFolder();
}

std::string SettingsFolder() { return SettingsFolderFor(ExecutableFolder()); }

std::string ProgramFileForReadingFor(const std::string& executableFolder, const std::string& fileName) {
    std::string own = SettingsFolderFor(executableFolder) + "/" + fileName;
    if (IsFile(own) || IsPortableFolder(executableFolder)) return own;
    if (IsBuildTreeFolder(executableFolder)) return executableFolder + "/" + fileName;
    for (const std::string& dir : SystemConfigFolders()) {
        if (IsFile(dir + "/" + fileName)) return dir + "/" + fileName;
    }
    return own;
}

std::string ProgramFileForReading(const std::string& fileName) {
    return ProgramFileForReadingFor(ExecutableFolder(), fileName);
}

std::string ProgramFileForWritingFor(const std::string& executableFolder, const std::string& fileName) {
    std::string folder = SettingsFolderFor(executableFolder);
    // The build tree writes beside its programs unless the user keeps the file
    // himself: it is read from there, so it is written there too.
    if (IsBuildTreeFolder(executableFolder) && !IsFile(folder + "/" + fileName) &&
        IsWritableFolder(executableFolder))
        return executableFolder + "/" + fileName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder + "/" + fileName;
}

std::string ProgramFileForWriting(const std::string& fileName) {
    return ProgramFileForWritingFor(ExecutableFolder(), fileName);
}

}  // namespace zolk
