#include "storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace zolk {
namespace {

std::string ErrorText(int err) { return std::strerror(err); }

// A full disk, a quota or the file-size limit; otherwise `otherwise`.
FileFault WriteFault(int err, FileFault otherwise) {
    return err == ENOSPC || err == EDQUOT || err == EFBIG ? FileFault::DiskFull : otherwise;
}

std::string FolderOf(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Follows symbolic links so that saving over a link updates the file it points to.
std::string ResolveLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::error_code ec;
        std::filesystem::path target = std::filesystem::read_symlink(current, ec);
        if (ec) return current;
        if (target.is_relative()) target = std::filesystem::path(FolderOf(current)) / target;
        current = target.string();
    }
    return current;
}

bool WriteAll(int fd, std::string_view bytes, int& err) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

namespace {

ReadStatus ReadFile(const std::string& path, std::size_t maxBytes, bool prefixOnly,
                    std::string& out, std::string& message) {
    out.clear();
    // Non-blocking so that a FIFO given by mistake is refused instead of waited on.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        if (err == ENOENT || err == ENOTDIR) {
            message = path + ": file not found";
            return ReadStatus::Missing;
        }
        message = path + ": cannot be opened (" + ErrorText(err) + ")";
        return ReadStatus::Unreadable;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        message = path + ": is not a file";
        return ReadStatus::NotAFile;
    }
    // Read in chunks instead of trusting st_size: the file may change under us.
    // The size only saves the copies of a growing buffer.
    std::string data;
    data.reserve(static_cast<std::size_t>(std::min<off_t>(st.st_size, static_cast<off_t>(std::min<std::size_t>(maxBytes, std::size_t{1} << 30)))));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            message = path + ": cannot be read (" + ErrorText(err) + ")";
            return ReadStatus::Unreadable;
        }
        if (n == 0) break;
        if (static_cast<std::size_t>(n) > maxBytes - data.size()) {
            if (prefixOnly) {
                data.append(buf, maxBytes - data.size());
                break;
            }
            ::close(fd);
            message = path + ": too large (over " + std::to_string(maxBytes) + " bytes)";
            return ReadStatus::TooLarge;
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    out = std::move(data);
    return ReadStatus::Ok;
}

}  // namespace

ReadStatus ReadWholeFile(const std::string& path, std::size_t maxBytes, std::string& out,
                         std::string& message) {
    return ReadFile(path, maxBytes, false, out, message);
}

ReadStatus ReadFilePrefix(const std::string& path, std::size_t maxBytes, std::string& out,
                          std::string& message) {
    return ReadFile(path, maxBytes, true, out, message);
}

FileResult ReadFailure(ReadStatus status, const std::string& path, const std::string& message) {
    FileFault fault = FileFault::CannotRead;
    switch (status) {
        case ReadStatus::Missing: fault = FileFault::NotFound; break;
        case ReadStatus::NotAFile: fault = FileFault::NotAFile; break;
        case ReadStatus::TooLarge: fault = FileFault::NotProjectFile; break;
        case ReadStatus::Ok:
        case ReadStatus::Unreadable: break;
    }
    return FileResult::Fail(fault, FileOperation::Read, path, message);
}

FileResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
    auto fail = [&](FileFault fault, const std::string& what) {
        return FileResult::Fail(fault, FileOperation::Save, path, path + ": cannot save: " + what);
    };
    if (path.empty()) return FileResult::Fail(FileFault::CannotWrite, FileOperation::Save, path, "cannot save: no file name");
    std::string target = ResolveLinks(path);
    struct stat old;
    bool hadOld = stat(target.c_str(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode)) return fail(FileFault::NotAFile, "it is not a file");

    std::string folder = FolderOf(target);
    std::string base = target.substr(target.find_last_of('/') == std::string::npos
                                         ? 0
                                         : target.find_last_of('/') + 1);
    // The temporary copy is named after the file, unless that name would pass the
    // file-name limit (255 bytes) that the file's own name may reach.
    std::string tempName = "." + base + ".XXXXXX";
    if (tempName.size() > NAME_MAX) tempName = ".zolk-save.XXXXXX";
    std::string temp = folder + "/" + tempName;
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        FileResult r = fail(WriteFault(err, FileFault::FolderNotWritable),
                            "cannot create a file in " + folder + " (" + ErrorText(err) + ")");
        r.folder = folder;
        return r;
    }

    auto failWith = [&](const std::string& what, int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        return fail(WriteFault(err, FileFault::CannotWrite), what + " (" + ErrorText(err) + ")");
    };

    // mkostemp makes the file 0600; give it the old file's mode, or the usual mode
    // of a new file under the process's umask.
    mode_t mode;
    if (hadOld) {
        mode = old.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd, mode) != 0) return failWith("cannot set the file mode", errno);
    int err = 0;
    if (!WriteAll(fd, bytes, err)) return failWith("write failed", err);
    if (fsync(fd) != 0) return failWith("flush to disk failed", errno);
    if (::close(fd) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return fail(WriteFault(err, FileFault::CannotWrite), "write failed (" + ErrorText(err) + ")");
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return fail(WriteFault(err, FileFault::CannotWrite),
                    "cannot replace the file (" + ErrorText(err) + ")");
    }
    // Make the rename itself durable; a failure here does not undo the save.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    return FileResult::Ok();
}

}  // namespace zolk
