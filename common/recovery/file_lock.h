#pragma once

#include <string>
#include <string_view>

namespace recovery {

// A file held under flock for as long as this object lives; other programs that try the same
// lock without waiting see it taken.
class FileLock {
  public:
    FileLock() = default;
    ~FileLock() { release(); }
    FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    void release();

    // Opens `path`, or creates it (mode 0600) holding `content`, and takes its lock. Not held
    // when another program holds it or it cannot be made.
    static FileLock create(const std::string& path, std::string_view content);
    // Takes the lock of an existing regular file. Not held when the file is missing, or while a
    // running program holds it.
    static FileLock take(const std::string& path);

    // Removes `path` when it is still the file this lock holds, then lets the lock go.
    void removeAndRelease(const std::string& path);

  private:
    explicit FileLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace recovery
