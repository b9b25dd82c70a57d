#include "storage/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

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

namespace {

constexpr const char* LongNameTemp = ".zolk-save.";
constexpr std::size_t TempSuffixLength = 6;

// The temporary copies of `base` are named "." + base + "." + six letters or
// digits, unless that name would pass the file-name limit (255 bytes) that the
// file's own name may reach.
std::string TempPrefix(const std::string& base) {
    std::string prefix = "." + base + ".";
    if (prefix.size() + TempSuffixLength > NAME_MAX) prefix = LongNameTemp;
    return prefix;
}

bool IsTempSuffix(std::string_view s) {
    return s.size() == TempSuffixLength && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// Removes the temporary copies that a save of the same file left when its process
// was killed. A save in progress holds a lock on its copy and is left alone.
void RemoveStaleTemps(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix ||
            !IsTempSuffix(name.substr(prefix.size())))
            continue;
        const int fd = ::openat(dirFd, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat open, named;
        if (fstat(fd, &open) == 0 && S_ISREG(open.st_mode) &&
            flock(fd, LOCK_EX | LOCK_NB) == 0 && fstatat(dirFd, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            named.st_dev == open.st_dev && named.st_ino == open.st_ino)
            ::unlinkat(dirFd, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

std::string RandomSuffix() {
    static constexpr char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[TempSuffixLength];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        const auto t = static_cast<unsigned long long>(std::clock()) ^ static_cast<unsigned long long>(getpid());
        for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] = static_cast<unsigned char>(t >> (i * 7));
    }
    std::string s;
    for (unsigned char b : bytes) s.push_back(letters[b % (sizeof letters - 1)]);
    return s;
}

// Gives the unnamed file `fd` (made with O_TMPFILE) a name in `folder`; false when
// the system cannot (no /proc), and the caller then writes a named copy instead.
bool NameUnnamedFile(int fd, const std::string& folder, const std::string& prefix, std::string& temp) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder + "/" + prefix + RandomSuffix();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

FileStamp FileStampOf(const std::string& path) {
    FileStamp stamp;
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return stamp;
    stamp.present = true;
    stamp.device = static_cast<unsigned long long>(st.st_dev);
    stamp.inode = static_cast<unsigned long long>(st.st_ino);
    stamp.size = static_cast<long long>(st.st_size);
    stamp.changedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return stamp;
}

std::string SetDamagedFileAside(const std::string& path) {
    if (path.empty()) return {};
    const std::string copy = path + ".damaged";
    std::error_code ec;
    if (std::filesystem::is_directory(copy, ec)) std::filesystem::remove_all(copy, ec);
    return std::rename(path.c_str(), copy.c_str()) == 0 ? copy : std::string();
}

void RemoveStaleSaveCopies(const std::string& path) {
    if (path.empty()) return;
    const std::string target = ResolveLinks(path);
    const std::string::size_type slash = target.find_last_of('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    RemoveStaleTemps(FolderOf(target), TempPrefix(base));
}

bool SameFileOrPlace(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    if (SameFile(a, b)) return true;
    struct stat st;
    if (::stat(a.c_str(), &st) == 0 && ::stat(b.c_str(), &st) == 0) return false;  // two files
    std::error_code ea, eb;
    const std::filesystem::path pa = std::filesystem::weakly_canonical(std::filesystem::absolute(ResolveLinks(a), ea), ea);
    const std::filesystem::path pb = std::filesystem::weakly_canonical(std::filesystem::absolute(ResolveLinks(b), eb), eb);
    return !ea && !eb && pa == pb;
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
    // The rename would replace a file the user may not write (one of another user
    // in a shared folder, or one made read-only): that is refused, as writing into
    // it would be. Root passes the permission test, but not a file without write bits.
    if (hadOld && ((old.st_mode & 0222) == 0 ||
                   (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT)))
        return fail(FileFault::NotWritable, "no permission to write the file (it is read-only or belongs to another user)");

    std::string folder = FolderOf(target);
    std::string base = target.substr(target.find_last_of('/') == std::string::npos
                                         ? 0
                                         : target.find_last_of('/') + 1);
    const std::string prefix = TempPrefix(base);
    RemoveStaleTemps(folder, prefix);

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

    std::string temp;
    auto failWith = [&](int fd, const std::string& what, int err) {
        ::close(fd);
        if (!temp.empty()) ::unlink(temp.c_str());
        return fail(WriteFault(err, FileFault::CannotWrite), what + " (" + ErrorText(err) + ")");
    };
    // Writes the copy and flushes it to disk.
    auto fill = [&](int fd) -> std::optional<FileResult> {
        if (fchmod(fd, mode) != 0) return failWith(fd, "cannot set the file mode", errno);
        int err = 0;
        if (!WriteAll(fd, bytes, err)) return failWith(fd, "write failed", err);
        if (fsync(fd) != 0) return failWith(fd, "flush to disk failed", errno);
        return std::nullopt;
    };

    // First choice: an unnamed file, which a killed process cannot leave behind; it
    // gets a name only once it is complete, just before it replaces the old file.
    // The lock on the copy tells a save of the same file in another process that
    // the copy is in use.
    int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        flock(fd, LOCK_EX);
        if (auto failed = fill(fd)) return *failed;
        if (!NameUnnamedFile(fd, folder, prefix, temp)) {
            temp.clear();
            ::close(fd);
            fd = -1;
        }
    }
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = folder + "/" + prefix + "XXXXXX";
        fd = mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) {
            const int err = errno;
            FileResult r = fail(WriteFault(err, FileFault::FolderNotWritable),
                                "cannot create a file in " + folder + " (" + ErrorText(err) + ")");
            r.folder = folder;
            return r;
        }
        // Another save may have taken the new copy for a stale one before the lock
        // was ours: then it is gone and a new one is made.
        flock(fd, LOCK_EX);
        struct stat mine, named;
        if (fstat(fd, &mine) != 0 || ::lstat(temp.c_str(), &named) != 0 || mine.st_ino != named.st_ino ||
            mine.st_dev != named.st_dev) {
            ::close(fd);
            fd = -1;
            if (attempt < 100) continue;
            temp.clear();
            return fail(FileFault::CannotWrite, "the temporary file in " + folder + " keeps disappearing");
        }
        if (auto failed = fill(fd)) return *failed;
    }
    // The lock stays until the rename is done, so the named copy is never taken for
    // a stale one.
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        return failWith(fd, "cannot replace the file", err);
    }
    ::close(fd);  // the data were flushed by fsync: a close error changes nothing on disk
    // Make the rename itself durable; a failure here does not undo the save.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    return FileResult::Ok();
}

}  // namespace zolk
