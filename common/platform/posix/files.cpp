/*
 * Carries out the file calls with POSIX system calls on the descriptor that a File holds. Failures
 * come back as false, an empty result or an invalid File, and the reason stays in errno.
 * lastFailure reads it there, so it has to be asked before another call changes errno.
 */
#include "common/platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

int fd(const File& file) {
    return static_cast<int>(file.handle());
}

FileInfo infoFrom(const struct stat& s) {
    FileInfo info;
    info.kind = S_ISREG(s.st_mode)   ? Kind::Regular
                : S_ISDIR(s.st_mode) ? Kind::Directory
                : S_ISLNK(s.st_mode) ? Kind::Link
                                     : Kind::Other;
    info.size = static_cast<std::uintmax_t>(s.st_size);
    // Seconds and the rest become one count: 2 s and 5 ns give 2000000005.
    info.modified = static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec;
    info.device = static_cast<std::uint64_t>(s.st_dev);
    info.index = static_cast<std::uint64_t>(s.st_ino);
    // Drops the file type bits, which kind already tells.
    info.mode = s.st_mode & 07777;
    // One write bit for anybody is enough to clear this: 0444 is read-only, 0464 is not.
    info.readOnly = (s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return info;
}

}  // namespace

bool File::close() {
    if (handle_ == kNone)
        return true;
    const bool ok = ::close(static_cast<int>(handle_)) == 0;
    // Forgotten even when the close failed: the number may already belong to another file, which a
    // second close would hit.
    handle_ = kNone;
    return ok;
}

Failure lastFailure() {
    switch (errno) {
        case ENOENT:
            return Failure::Missing;
        case EEXIST:
            return Failure::Exists;
        case EACCES:
            return Failure::Denied;
        default:
            return Failure::Other;
    }
}

File open(const std::string& path, const OpenAs& how) {
    // O_NONBLOCK lets the open of a FIFO return without a partner at the other end; O_NOCTTY keeps
    // a terminal from becoming the program's controlling one.
    int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    flags |= how.access == Access::Read    ? O_RDONLY
             : how.access == Access::Write ? O_WRONLY
                                           : O_RDWR;
    if (how.create != Create::No)
        flags |= O_CREAT;
    // O_EXCL has a defined meaning only together with O_CREAT, which Create::Only has set just
    // above.
    if (how.create == Create::Only)
        flags |= O_EXCL;
    if (!how.followLinks)
        flags |= O_NOFOLLOW;
    // The umask narrows the mode of a new file. A failed open gives -1, which is File's own mark
    // for no file.
    return File(::open(path.c_str(), flags, static_cast<mode_t>(how.mode)));
}

std::optional<FileInfo> infoOf(const File& file) {
    struct stat s {};
    if (::fstat(fd(file), &s) != 0)
        return std::nullopt;
    return infoFrom(s);
}

std::optional<FileInfo> infoAt(const std::string& path, bool followLinks) {
    struct stat s {};
    if ((followLinks ? ::stat(path.c_str(), &s) : ::lstat(path.c_str(), &s)) != 0)
        return std::nullopt;
    return infoFrom(s);
}

// An open file keeps its inode in use, so a file made later at the path cannot have the same
// number. A link at the path is compared as itself and does not match the file it names.
bool isSameFile(const File& file, const std::string& path) {
    const auto open = infoOf(file);
    const auto named = infoAt(path, false);
    return open && named && open->device == named->device && open->index == named->index;
}

bool mayWrite(const std::string& path, const FileInfo& info) {
    // A file that nobody may write is read-only, for root as well: rename alone would replace it.
    return !info.readOnly && ::access(path.c_str(), W_OK) == 0;
}

// May give fewer bytes than asked before the end; only 0 means the end. A signal that interrupts
// the call is no error, so the read starts again.
long long read(File& file, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd(file), buffer, size);
        if (n < 0 && errno == EINTR)
            continue;
        return n;
    }
}

// A write may take only part: of 10 bytes with 4 taken, the loop goes on with the other 6. On
// false, some of the bytes may already be in the file.
bool writeAll(File& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd(file), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Unlike the mode given to open, this one is not narrowed by the umask.
bool setMode(File& file, unsigned mode) {
    return ::fchmod(fd(file), static_cast<mode_t>(mode)) == 0;
}

// On success the File holds a different descriptor number, so one taken from handle() earlier is
// no longer good. If the close reports an error, the file is left invalid and the lock goes with
// the copy.
bool commit(File& file) {
    if (::fsync(fd(file)) != 0)
        return false;
    // The lock lives on in the copy; closing the first descriptor reports what a file system
    // keeps until the close.
    File copy(::dup(fd(file)));
    if (!copy.valid() || !file.close())
        return false;
    file = std::move(copy);
    return true;
}

// The lock belongs to this opening of the file, so a second open of it, even in this program, is
// refused too.
bool tryLock(File& file) {
    return ::flock(fd(file), LOCK_EX | LOCK_NB) == 0;
}

bool remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool moveReplacing(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two errors say that the flag is not supported; another one, such as EEXIST, is the
    // answer itself.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without RENAME_NOREPLACE: a hard link never replaces either.
    return ::link(from.c_str(), to.c_str()) == 0 && ::unlink(from.c_str()) == 0;
}

// A rename changes the folder's own data, so the folder is what has to be synced, not the file.
void syncFolder(const std::string& folder) {
    File dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(fd(dir));
}

bool touch(const std::string& path) {
    return ::utimensat(AT_FDCWD, path.c_str(), nullptr, AT_SYMLINK_NOFOLLOW) == 0;
}

bool makeFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) == 0)
        return true;
    // Something is there already: a folder, or a link to one, will do, a file will not.
    const auto info = errno == EEXIST ? infoAt(path, true) : std::nullopt;
    return info && info->kind == Kind::Directory;
}

std::vector<Entry> listFolder(const std::string& folder) {
    std::vector<Entry> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool regular = entry->d_type == DT_REG;
        // A symbolic link counts as the file it names, as does an entry of unknown type.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat kind {};
            // Looked up relative to the open folder and through links, so a link whose target is
            // gone is not regular.
            regular =
                ::fstatat(::dirfd(dir), entry->d_name, &kind, 0) == 0 && S_ISREG(kind.st_mode);
        }
        entries.push_back({std::string(name), regular});
    }
    ::closedir(dir);
    return entries;
}

std::string canonicalPath(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return {};
    std::string canonical = resolved;
    // realpath allocated the text, so it is freed here once copied.
    std::free(resolved);
    return canonical;
}

std::size_t rootLength(std::string_view path) {
    return path.starts_with('/') ? 1 : 0;
}

std::size_t longestName(const std::string& folder) {
    const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 on an error or where there is no limit; NAME_MAX stands in then.
    return most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
}

bool pathFits(const std::string&) {
    // Longer paths fail with their call, as a full disk does.
    return true;
}

}  // namespace platform
