/*
 * Holds an flock on a file through a descriptor, and closing that descriptor in release() gives
 * the lock up. create and take open the path, lock without waiting and then check that the path
 * still names the locked file, since another process may have removed it in between; failure gives
 * an empty lock.
 */
#include "common/recovery/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace recovery {

namespace {

// lstat does not follow links, so a symbolic link now standing at the path does not match.
bool isSameFile(int fd, const std::string& path) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        release();
        fd_ = other.fd_;
        // Emptied so that two objects never close the same descriptor.
        other.fd_ = -1;
    }
    return *this;
}

void FileLock::release() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

FileLock FileLock::create(const std::string& path, std::string_view content) {
    // A file removed between the open and the lock is no lock at all: open it again.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int fd =
            ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0)
            return {};
        FileLock lock(fd);
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            return {};
        if (!isSameFile(fd, path))
            continue;
        // `content` goes only into an empty regular file; one that already holds something keeps
        // it.
        struct stat kind {};
        if (::fstat(fd, &kind) != 0 || !S_ISREG(kind.st_mode))
            return {};
        // A path is far shorter than what one write takes whole.
        if (kind.st_size == 0 &&
            (::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()) ||
             ::fsync(fd) != 0)) {
            ::unlink(path.c_str());
            return {};
        }
        return lock;
    }
    return {};
}

FileLock FileLock::take(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    FileLock lock(fd);
    struct stat kind {};
    if (::fstat(fd, &kind) != 0 || !S_ISREG(kind.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0 ||
        !isSameFile(fd, path))
        return {};
    return lock;
}

void FileLock::removeAndRelease(const std::string& path) {
    // Unlinked while still locked, and only if the path has not come to name another file.
    if (fd_ >= 0 && isSameFile(fd_, path))
        ::unlink(path.c_str());
    release();
}

}  // namespace recovery
