#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "common/record_file.h"
#include "common/recovery/file_lock.h"

namespace recovery {

class Store;

// A kind of window whose state the store keeps.
struct Kind {
    std::string name;  // in the file names: "board"
    // The largest file read: that of the files the window's state comes from.
    std::uintmax_t cap;
    // Whether a record is one of this kind, whole.
    std::function<bool(RecordReader&)> readable;
};

// A file that a program left behind when it ended without closing its window, held under its
// lock for as long as this object lives.
class Leftover {
  public:
    const std::string& kind() const { return kind_; }
    const std::string& path() const { return path_; }
    // When it was last written.
    std::time_t modified() const { return modified_; }
    // The record it holds.
    const std::string& text() const { return text_; }
    RecordReader reader() const { return RecordReader(text_); }

    // The file and its lock go.
    void discard();
    // Hands over the lock of the file, for a window that takes it over under the same name.
    FileLock takeLock();
    // Lets the file's own lock go and removes it, once the file has moved under another name.
    void dropLock();

  private:
    friend std::vector<Leftover> takeLeftovers(const Store& store, std::span<const Kind> kinds);
    Leftover(std::string kind, std::string path, std::time_t modified, std::string text,
             FileLock lock)
        : kind_(std::move(kind)),
          path_(std::move(path)),
          modified_(modified),
          text_(std::move(text)),
          lock_(std::move(lock)) {}

    std::string kind_, path_;
    std::time_t modified_;
    std::int64_t order_ = 0;  // the time of the last write in nanoseconds
    std::string text_;
    FileLock lock_;
};

// Sorts out the store's folder at start. Returns, in the order of the kinds, the newest file of
// each kind that this working directory's programs left and none that is running holds. The
// older ones stay as they are, to be offered one at each later start, unless they last changed
// 30 days ago; one that cannot be read, or that is a link, is set aside as "<name>.bad". Files
// set aside 30 days ago (".bad", and ".old" of earlier versions), files whose working directory
// has been gone for as long and files as old whose lock is missing are removed, as are locks
// without their file and temporary files that no write holds. No link in the folder is ever
// followed.
std::vector<Leftover> takeLeftovers(const Store& store, std::span<const Kind> kinds);

// How long a file set aside, or one of a working directory that is gone, is kept.
inline constexpr std::time_t kKeptFor = 30 * 24 * 60 * 60;

}  // namespace recovery
