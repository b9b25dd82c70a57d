#include "common/program_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <fstream>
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

// Creates `folder` and its missing parents with mode 0700: settings and the
// recent-file list are the user's own (as the XDG folders are). Folders that
// exist keep their modes.
void CreatePrivateFolders(const std::string& folder) {
    std::string path;
    std::size_t at = 0;
    while (at < folder.size()) {
        const std::size_t next = folder.find('/', at + 1);
        path = folder.substr(0, next == std::string::npos ? folder.size() : next);
        at = next == std::string::npos ? folder.size() : next;
        if (path.empty() || path == "/") continue;
        struct stat st;
        if (::stat(path.c_str(), &st) == 0) continue;
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return;
    }
}

// The package that lists `path` among its files in the dpkg database under
// `info` (its *.list files), empty for none.
std::string OwningPackage(const std::filesystem::path& info, const std::string& path) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(info, ec)) {
        if (entry.path().extension() != ".list") continue;
        std::ifstream list(entry.path());
        for (std::string line; std::getline(list, line);) {
            if (line == path) {
                std::string name = entry.path().stem().string();
                return name.substr(0, name.find(':'));
            }
        }
    }
    return "";
}

}  // namespace

std::string PortableFolderRefusal(const std::string& folder) {
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, ec);
    const std::string path = ec ? folder : WithoutTrailingSlash(canonical.string());
    // The nearest folder above that holds a dpkg database is the root it manages.
    for (std::filesystem::path root = path;; root = root.parent_path()) {
        const std::filesystem::path info = root / "var/lib/dpkg/info";
        const bool managed = std::filesystem::is_directory(info, ec);
        std::string inside = root.string() == "/" ? path : path.substr(root.string().size());
        if (inside.empty()) inside = "/";
        if (inside == "/usr" || inside.rfind("/usr/", 0) == 0)
            if (managed || root.string() == "/")
                return path + " is under /usr, which belongs to the system's packages";
        if (managed) {
            const std::string package = OwningPackage(info, inside);
            if (!package.empty()) return path + " belongs to the package " + package;
            return "";
        }
        if (!root.has_parent_path() || root == root.parent_path()) return "";
    }
}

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

namespace {

std::string WritePlace(const std::string& executableFolder, const std::string& fileName, bool makeFolder) {
    std::string folder = SettingsFolderFor(executableFolder);
    // The build tree writes beside its programs unless the user keeps the file
    // himself: it is read from there, so it is written there too.
    if (IsBuildTreeFolder(executableFolder) && !IsFile(folder + "/" + fileName) &&
        IsWritableFolder(executableFolder))
        return executableFolder + "/" + fileName;
    if (makeFolder) CreatePrivateFolders(folder);
    return folder + "/" + fileName;
}

}  // namespace

std::string ProgramFileForWritingFor(const std::string& executableFolder, const std::string& fileName) {
    return WritePlace(executableFolder, fileName, true);
}

std::string ProgramFileWrittenAt(const std::string& fileName) {
    return WritePlace(ExecutableFolder(), fileName, false);
}

std::string ProgramFileForWriting(const std::string& fileName) {
    return ProgramFileForWritingFor(ExecutableFolder(), fileName);
}

}  // namespace zolk
