#include "storage/program_paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace zolk {
namespace {

bool IsFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsWritableFolder(const std::string& folder) {
    struct stat st;
    return stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) &&
           access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "";
}

}  // namespace

std::string ProgramFolder() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        std::filesystem::path cwd = std::filesystem::current_path(ec);
        return ec ? "." : cwd.string();
    }
    std::string folder = exe.parent_path().string();
    return folder.empty() ? "/" : folder;
}

std::string UserConfigFolder() {
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/zolktav";
    return HomeFolder() + "/.config/zolktav";
}

std::string ProgramFileForReading(const std::string& fileName) {
    std::string own = UserConfigFolder() + "/" + fileName;
    if (IsFile(own)) return own;
    return ProgramFolder() + "/" + fileName;
}

std::string ProgramFileForWriting(const std::string& fileName) {
    // A file already kept in the configuration folder is read from there, so it is
    // written there too; otherwise the next start would read a stale copy.
    std::string config = UserConfigFolder();
    std::string own = config + "/" + fileName;
    if (IsFile(own)) return own;
    std::string program = ProgramFolder();
    if (IsWritableFolder(program)) return program + "/" + fileName;
    std::error_code ec;
    std::filesystem::create_directories(config, ec);
    return own;
}

}  // namespace zolk
