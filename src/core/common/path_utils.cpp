#include "common/path_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolk {

std::optional<std::string> FileNameOfPath(std::string_view path) {
    if (path.empty()) return std::nullopt;
    const auto slash = path.find_last_of("\\/");
    if (slash == std::string_view::npos) return std::string(path);
    return std::string(path.substr(slash + 1));
}

std::optional<std::string> BaseNameOfPath(std::string_view path) {
    const auto dot = path.rfind('.');
    if (path.empty() || dot == std::string_view::npos) return std::nullopt;
    // Nothing before the dot (".Tav") leaves the caller's text, as an empty path does.
    return FileNameOfPath(path.substr(0, dot));
}

int FileExists(std::string_view path) {
    if (path.empty()) return 0;
    const std::string name(path);
    const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return 0;
    // A folder opens for reading on this system but is not a file.
    struct stat info {};
    const bool isFile = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return isFile ? 1 : 0;
}

}  // namespace zolk
