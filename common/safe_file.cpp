#include "common/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>

namespace {

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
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

// A hidden name beside the target that no "*.txt" pattern can match.
std::string temporaryName(const std::string& directory) {
    static constexpr char kDigits[] =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, sizeof kDigits - 2);
    std::string name = directory + "/.save-";
    for (int i = 0; i < 12; ++i)
        name += kDigits[pick(device)];
    return name + ".tmp";
}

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

// Creates the temporary file and writes the bytes to disk; on failure nothing is left.
bool writeTemporary(const std::string& temp, int fd, bool keepMode, mode_t mode,
                    std::string_view bytes) {
    FileDescriptor file(fd);
    // The umask applies to new files only; a replaced file keeps its own mode.
    const bool ok =
        (!keepMode || ::fchmod(fd, mode) == 0) && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (file.close() && ok)
        return true;
    ::unlink(temp.c_str());
    return false;
}

}  // namespace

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

    const std::string directory = directoryOf(name);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = temporaryName(directory);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    if (!writeTemporary(temp, fd, exists, mode, bytes))
        return false;
    if (::rename(temp.c_str(), name.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new bytes are in place; syncing the directory only makes the rename durable.
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid())
        ::fsync(dir.get());
    return true;
}

std::optional<std::string> readWholeFile(const std::string& name) {
    // O_NONBLOCK keeps a FIFO or a device from blocking the open; only a regular file is read.
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.valid())
        return std::nullopt;
    struct stat kind {};
    if (::fstat(file.get(), &kind) != 0 || !S_ISREG(kind.st_mode) ||
        static_cast<std::uintmax_t>(kind.st_size) > kMaxReadSize) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(kind.st_size));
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
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxReadSize)
            return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

bool removeFile(const std::string& name) {
    return ::unlink(name.c_str()) == 0;
}

bool isSafeFileName(std::string_view utf8Name) {
    if (utf8Name.empty() || utf8Name == "." || utf8Name == "..")
        return false;
    for (std::size_t i = 0; i < utf8Name.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8Name[i]);
        if (c < 0x20 || c == 0x7F)
            return false;
        // U+0080..U+009F, the second block of control characters.
        if (c == 0xC2 && i + 1 < utf8Name.size() &&
            (static_cast<unsigned char>(utf8Name[i + 1]) & 0xE0) == 0x80) {
            return false;
        }
        if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}
