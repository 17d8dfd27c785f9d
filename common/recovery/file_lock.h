#pragma once

#include <string>
#include <string_view>

#include "common/platform/files.h"

namespace recovery {

// A file whose lock is held for as long as this object lives; other programs that try the same
// lock without waiting see it taken.
class FileLock {
  public:
    FileLock() = default;

    bool held() const { return file_.valid(); }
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
    explicit FileLock(platform::File file) : file_(std::move(file)) {}
    platform::File file_;
};

}  // namespace recovery
