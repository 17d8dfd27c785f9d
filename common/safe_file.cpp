#include "common/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    void reset(int fd) {
        close();
        fd_ = fd;
    }
    bool valid() const { return fd_ >= 0; }
    bool close() {
        if (fd_ < 0)
            return true;
        const bool ok = ::close(fd_) == 0;
        fd_ = -1;
        return ok;
    }

  private:
    int fd_;
};

std::string directoryOf(const std::string& name) {
    const auto slash = name.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return name.substr(0, slash);
}

bool isSameFile(int fd, const std::string& name) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(name.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// The lock of a temporary file marks it as being written. A regular file whose lock nobody
// holds was left by a save that died; it is removed, and the caller tries again. Anything
// else at the name is left as it is.
enum class Stale { Removed, Held, Failed };
Stale removeIfStale(const std::string& temp) {
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(temp.c_str(), O_RDONLY | kFlags);
    if (fd < 0 && errno == EACCES)
        fd = ::open(temp.c_str(), O_WRONLY | kFlags);
    if (fd < 0)
        return errno == ENOENT ? Stale::Removed : Stale::Held;
    FileDescriptor file(fd);
    struct stat kind {};
    if (::fstat(fd, &kind) != 0 || !S_ISREG(kind.st_mode))
        return Stale::Held;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return Stale::Held;
    // Holding the lock, the name cannot change hands; it may already be gone or be new.
    if (isSameFile(fd, temp) && ::unlink(temp.c_str()) != 0)
        return Stale::Failed;
    return Stale::Removed;
}

// ".<base>.tmp", or ".<base>.<digits>.tmp" as a save uses when the first is held.
bool isTemporaryOf(std::string_view entry, std::string_view base) {
    if (entry.size() < base.size() + 5 || entry[0] != '.' || entry.substr(1, base.size()) != base)
        return false;
    std::string_view rest = entry.substr(1 + base.size());
    if (rest == ".tmp")
        return true;
    if (rest.size() < 6 || rest[0] != '.' || !rest.ends_with(".tmp"))
        return false;
    rest = rest.substr(1, rest.size() - 5);
    return rest.find_first_not_of("0123456789") == std::string_view::npos;
}

// `prefix` is the target's directory with its slash, or nothing for the working directory.
void removeStaleTemporaries(const std::string& prefix, const std::string& base) {
    DIR* dir = ::opendir(prefix.empty() ? "." : prefix.c_str());
    if (!dir)
        return;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(dir))
        if (isTemporaryOf(entry->d_name, base))
            found.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : found)
        (void)removeIfStale(prefix + name);
}

// Creates the temporary file and locks it; -1 when it cannot. `held` tells that something
// else holds the name: another program's live save, or anything that is not a regular file.
int createLockedTemporary(const std::string& temp, mode_t mode, bool& held) {
    held = false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd =
            ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && isSameFile(fd, temp))
                return fd;
            ::close(fd);
            continue;
        }
        if (errno != EEXIST)
            return -1;
        const Stale stale = removeIfStale(temp);
        if (stale != Stale::Removed) {
            held = stale == Stale::Held;
            return -1;
        }
    }
    return -1;
}

std::string prefixOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

// Directory names have this limit, in bytes.
std::size_t longestNameIn(const std::string& prefix) {
    const long most = ::pathconf(prefix.empty() ? "." : prefix.c_str(), _PC_NAME_MAX);
    return most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
}

constexpr std::size_t kPidDigits = std::numeric_limits<pid_t>::digits10 + 1;

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Writes the bytes to disk. The lock stays held through `lock` until the rename is done;
// on failure the file is removed first.
bool writeTemporary(const std::string& temp, int fd, FileDescriptor& lock, bool keepMode,
                    mode_t mode, std::string_view bytes) {
    FileDescriptor file(fd);
    lock.reset(::dup(fd));
    // The umask applies to new files only; a replaced file keeps its own mode.
    const bool ok = lock.valid() && (!keepMode || ::fchmod(fd, mode) == 0) && writeAll(fd, bytes) &&
                    ::fsync(fd) == 0;
    if (ok && file.close())
        return true;
    ::unlink(temp.c_str());
    return false;
}

}  // namespace

std::string temporaryFileName(const std::string& target) {
    const std::string prefix = prefixOf(target);
    return prefix + "." + target.substr(prefix.size()) + ".tmp";
}

bool fitsAsFileName(const std::string& name) {
    const std::string prefix = prefixOf(name);
    const std::size_t base = name.size() - prefix.size();
    return base + std::strlen("..") + kPidDigits + std::strlen(".tmp") <= longestNameIn(prefix);
}

bool replaceFile(const std::string& requested, std::string_view bytes) {
    std::string name = requested;
    struct stat link {};
    if (::lstat(name.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // The file a link names takes the new bytes and the link stays; renaming over the
        // link would leave that file as it was.
        char* resolved = ::realpath(name.c_str(), nullptr);
        if (!resolved)
            return false;
        name = resolved;
        std::free(resolved);
    }
    mode_t mode = 0644;
    struct stat target {};
    const bool exists = ::stat(name.c_str(), &target) == 0;
    if (exists) {
        if (!S_ISREG(target.st_mode))
            return false;
        // A file that nobody may write is read-only, for root as well: rename alone would
        // replace it.
        if ((target.st_mode & kAnyWrite) == 0 || ::access(name.c_str(), W_OK) != 0)
            return false;
        mode = target.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }

    if (!fitsAsFileName(name))
        return false;
    const std::string directory = directoryOf(name);
    const std::string prefix = prefixOf(name);
    removeStaleTemporaries(prefix, name.substr(prefix.size()));
    std::string temp = temporaryFileName(name);
    bool held = false;
    int fd = createLockedTemporary(temp, mode, held);
    if (fd < 0 && held) {
        temp =
            prefix + "." + name.substr(prefix.size()) + "." + std::to_string(::getpid()) + ".tmp";
        fd = createLockedTemporary(temp, mode, held);
    }
    if (fd < 0)
        return false;
    FileDescriptor lock(-1);
    if (!writeTemporary(temp, fd, lock, exists, mode, bytes))
        return false;
    if (::rename(temp.c_str(), name.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    lock.close();
    // The new bytes are in place; syncing the directory only makes the rename durable.
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
    return true;
}

namespace {

int openForReading(const std::string& name) {
    // O_NONBLOCK keeps a FIFO or a device from blocking the open.
    return ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

// The size of a regular file of at most `cap` bytes; nothing for anything else.
std::optional<std::uintmax_t> readableSize(int fd, std::uintmax_t cap) {
    struct stat kind {};
    if (::fstat(fd, &kind) != 0 || !S_ISREG(kind.st_mode) ||
        static_cast<std::uintmax_t>(kind.st_size) > cap) {
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(kind.st_size);
}

// Renames without replacing; false with EEXIST when something stands at `to`.
bool renameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without RENAME_NOREPLACE: a hard link never replaces either.
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

}  // namespace

Readable readableAt(const std::string& name, std::uintmax_t cap) {
    FileDescriptor file(openForReading(name));
    if (!file.valid())
        return errno == ENOENT ? Readable::Missing : Readable::No;
    return readableSize(file.get(), cap) ? Readable::Yes : Readable::No;
}

std::optional<std::string> keepAsBackup(const std::string& name) {
    for (int n = 1; n < 10000; ++n) {
        std::string backup = name + ".bak";
        if (n > 1) {
            backup += '.';
            backup += std::to_string(n);
        }
        if (renameWithoutReplacing(name, backup))
            return backup;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> readWholeFile(const std::string& name, std::uintmax_t cap) {
    FileDescriptor file(openForReading(name));
    const std::optional<std::uintmax_t> size =
        file.valid() ? readableSize(file.get(), cap) : std::nullopt;
    if (!size)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(*size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return bytes;
        // A file that grows while it is read, or whose size lies, stops at the same limit.
        if (bytes.size() + static_cast<std::size_t>(n) > cap)
            return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

bool removeFile(const std::string& name) {
    return ::unlink(name.c_str()) == 0;
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

namespace {

// The number of bytes of a character at i that a file name cannot hold, 0 when it can.
std::size_t forbiddenAt(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F)
        return 1;
    // U+0080..U+009F, the second block of control characters.
    if (c == 0xC2 && i + 1 < text.size() &&
        (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80) {
        return 2;
    }
    return std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos ? 1
                                                                                                : 0;
}

}  // namespace

bool isSafeFileName(std::string_view utf8Name) {
    if (utf8Name.empty() || utf8Name == "." || utf8Name == "..")
        return false;
    for (std::size_t i = 0; i < utf8Name.size(); ++i)
        if (forbiddenAt(utf8Name, i) != 0)
            return false;
    return true;
}

std::string fileNameFrom(std::string_view utf8Text) {
    std::string name;
    for (std::size_t i = 0; i < utf8Text.size(); ++i) {
        const std::size_t forbidden = forbiddenAt(utf8Text, i);
        if (forbidden == 0) {
            name += utf8Text[i];
        } else {
            name += '_';
            i += forbidden - 1;
        }
    }
    return name;
}
