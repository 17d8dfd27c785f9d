#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The file calls of the operating system. Paths are UTF-8 with '/' between folders, relative to
// the working directory unless they start at a root (rootLength).
namespace platform {

// An open file, closed when this goes.
class File {
  public:
    File() = default;
    explicit File(std::intptr_t handle) : handle_(handle) {}
    ~File() { close(); }
    File(File&& other) noexcept : handle_(other.handle_) { other.handle_ = kNone; }
    File& operator=(File&& other) noexcept {
        if (this != &other) {
            close();
            handle_ = std::exchange(other.handle_, kNone);
        }
        return *this;
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool valid() const { return handle_ != kNone; }
    std::intptr_t handle() const { return handle_; }
    // False when the system reports an error as it closes the file.
    bool close();

  private:
    static constexpr std::intptr_t kNone = -1;
    std::intptr_t handle_ = kNone;
};

// Why the last call of this thread that failed did.
enum class Failure { Missing, Exists, Denied, Other };
Failure lastFailure();

enum class Access { Read, Write, ReadWrite };
enum class Create { No, IfMissing, Only };
struct OpenAs {
    Access access = Access::Read;
    Create create = Create::No;
    // A symbolic link at the path is followed, or the open fails.
    bool followLinks = true;
    unsigned mode = 0644;  // of a new file, where files have modes
};
// Never blocks on a FIFO or a device. Other programs may read, write, rename and remove the file
// while it is open.
File open(const std::string& path, const OpenAs& how = {});

enum class Kind { Regular, Directory, Link, Other };
struct FileInfo {
    Kind kind = Kind::Other;
    std::uintmax_t size = 0;
    std::int64_t modified = 0;            // nanoseconds since 1970 UTC
    std::uint64_t device = 0, index = 0;  // the same for the same file
    unsigned mode = 0644;                 // permission bits, where files have them
    bool readOnly = false;                // nobody may write it
};
std::optional<FileInfo> infoOf(const File& file);
// Nothing when nothing is there, or it cannot be looked at. Without following, a link is told
// as Kind::Link.
std::optional<FileInfo> infoAt(const std::string& path, bool followLinks);
// Whether the file open and the one at the path (not following a link) are the same.
bool isSameFile(const File& file, const std::string& path);
// Whether this program may replace the existing file.
bool mayWrite(const std::string& path, const FileInfo& info);

// The number of bytes read, 0 at the end, -1 on an error.
long long read(File& file, char* buffer, std::size_t size);
bool writeAll(File& file, std::string_view bytes);
// Gives the file the permission bits, where files have them.
bool setMode(File& file, unsigned mode);
// The bytes written are on disk, and a failure that a close would report has been seen. The
// file stays open, and its lock held.
bool commit(File& file);
// Takes the file's lock without waiting; false when another holder has it. Only the lock is
// taken, never the bytes: anyone may still read and write the file.
bool tryLock(File& file);

// Removes the name itself, never what a link names.
bool remove(const std::string& path);
// Renames the file over whatever file is at `to`, at once.
bool moveReplacing(const std::string& from, const std::string& to);
// Renames the file only when nothing is at `to`; otherwise fails with Failure::Exists.
bool moveWithoutReplacing(const std::string& from, const std::string& to);
// Makes a rename in the folder durable.
void syncFolder(const std::string& folder);
// The time the file last changed becomes now; a link itself, not what it names.
bool touch(const std::string& path);
// Makes a folder that only this user may enter; true when one is there already.
bool makeFolder(const std::string& path);

struct Entry {
    std::string name;
    bool regular;  // a regular file, or a link to one
};
// The entries of a folder, "." and ".." left out, in no particular order; none when it cannot
// be read.
std::vector<Entry> listFolder(const std::string& folder);

// The path with every link resolved, from its root; empty when it cannot be found.
std::string canonicalPath(const std::string& path);
// The length of the root the path starts at ("/", "C:/"), 0 for a relative path.
std::size_t rootLength(std::string_view path);
inline bool isAbsolute(std::string_view path) {
    return rootLength(path) > 0;
}

// The longest name, in bytes, that the folder takes.
std::size_t longestName(const std::string& folder);
// Whether the path is short enough for every file call.
bool pathFits(const std::string& path);

}  // namespace platform
