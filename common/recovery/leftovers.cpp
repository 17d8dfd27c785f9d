/*
 * Turns what an earlier run left in the store's folder into a list of records to offer, and clears
 * out the rest. takeLeftovers lists the folder once, then judges each name by its ending; a record
 * must also yield its lock, belong to this working directory and read as a known kind. The lock
 * taken in that check travels inside the Leftover, so no other start can claim the file until it
 * is discarded, handed over or destroyed. Files that pass are grouped by kind and the newest of
 * each group is offered.
 */
#include "common/recovery/leftovers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

#include "common/codepage.h"
#include "common/recovery/store.h"
#include "common/safe_file.h"

namespace recovery {

namespace {

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A file that cannot be examined counts as not old, so a failed lstat never leads to a removal.
bool isOlderThan(const std::string& path, std::time_t limit) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && info.st_mtime < limit;
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The kind in "<hash>-<kind>-<pid>.txt", empty when the name is not one of this form.
std::string kindInName(const std::string& name, const std::string& prefix) {
    if (!name.starts_with(prefix) || !endsWith(name, ".txt"))
        return {};
    // The prefix ends in a dash, so it cannot overlap ".txt" and the length cannot wrap below
    // zero. With a 17-character prefix, "<hash>-board-4711.txt" has 31 characters, which leaves
    // the 10 of "board-4711".
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    // The last dash is the one before the process id, so a kind may hold dashes itself.
    const auto dash = middle.rfind('-');
    if (dash == std::string::npos || dash == 0 || dash + 1 == middle.size())
        return {};
    if (!std::all_of(middle.begin() + static_cast<long>(dash) + 1, middle.end(),
                     [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    return middle.substr(0, dash);
}

// Renamed with the suffix, its 30 days counted from now; its lock goes with the old name.
void setAside(const std::string& path, const char* suffix, FileLock& lock) {
    const std::string aside = path + suffix;
    // After a failed rename the file keeps its name and its lock file, and a later start can sort
    // it again.
    if (::rename(path.c_str(), aside.c_str()) != 0)
        return;
    ::utimensat(AT_FDCWD, aside.c_str(), nullptr, AT_SYMLINK_NOFOLLOW);
    lock.removeAndRelease(path + kLockSuffix);
}

// A lock file that cannot be read gives an empty path. That equals no working directory, as
// takeLeftovers has ruled out an empty one, and it is no directory either, so its record goes once
// it is old enough.
std::string lockedPath(const std::string& lockPath) {
    // a path and its line end
    constexpr std::uintmax_t cap = PATH_MAX + 2;
    std::string path = readWholeFile(lockPath, cap).value_or("");
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
        path.pop_back();
    return path;
}

}  // namespace

// The record goes before its lock, so no other start finds it unlocked in between.
void Leftover::discard() {
    ::unlink(path_.c_str());
    lock_.removeAndRelease(path_ + kLockSuffix);
}

// Leaves this object without a lock, so its destructor releases nothing.
FileLock Leftover::takeLock() {
    return std::move(lock_);
}

void Leftover::dropLock() {
    lock_.removeAndRelease(path_ + kLockSuffix);
}

std::vector<Leftover> takeLeftovers(const Store& store, std::span<const Kind> kinds) {
    if (store.folder().empty() || store.workingDirectory().empty())
        return {};
    // The names are gathered first because the loop below renames and removes entries. The check
    // for locks without a file also needs the full list.
    std::set<std::string> names;
    std::error_code error;
    // A missing folder or a failed step ends the listing without an exception; the names read so
    // far are still handled.
    for (std::filesystem::directory_iterator it(store.folder(), error), end; !error && it != end;
         it.increment(error))
        names.insert(it->path().filename().string());

    const std::string folder = store.folder() + "/";
    const std::time_t limit = std::time(nullptr) - kKeptFor;
    std::map<std::string, std::vector<Leftover>> found;
    for (const std::string& name : names) {
        const std::string path = folder + name;
        if (endsWith(name, kOldSuffix) || endsWith(name, kBadSuffix)) {
            // The age runs from the moment of setting aside, since setAside renews the file's
            // time.
            if (isOlderThan(path, limit))
                ::unlink(path.c_str());
            continue;
        }
        if (name.starts_with(".") && endsWith(name, ".tmp")) {
            // A write that is under way holds its temporary file's lock.
            FileLock::take(path).removeAndRelease(path);
            continue;
        }
        if (endsWith(name, kLockSuffix)) {
            // For "x.txt.lock" this looks up "x.txt". The list is not updated during the loop, so
            // a record handled earlier in it still counts as present.
            if (!names.count(name.substr(0, name.size() - std::strlen(kLockSuffix))))
                FileLock::take(path).removeAndRelease(path);
            continue;
        }
        if (!endsWith(name, ".txt"))
            continue;

        const std::string lockPath = path + kLockSuffix;
        FileLock lock = FileLock::take(lockPath);
        if (!lock.held())
            continue;  // a running program's, or one whose lock was taken away
        const std::string directory = lockedPath(lockPath);
        if (directory != store.workingDirectory()) {
            // Another directory's record stays for the programs started there. It goes only when
            // that directory is gone and the record is also past the limit.
            if (!isDirectory(directory) && isOlderThan(path, limit)) {
                ::unlink(path.c_str());
                lock.removeAndRelease(lockPath);
            }
            continue;
        }
        const std::string kindName = kindInName(name, store.namePrefix());
        const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                       [&](const Kind& k) { return k.name == kindName; });
        // A kind that the caller did not name is left untouched, with its lock file, for a program
        // that knows it.
        if (kind == kinds.end())
            continue;

        // Nothing comes back for a file above the kind's cap, which then ends up as ".bad" below.
        const std::optional<std::string> bytes = readWholeFile(path, kind->cap);
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0)
            continue;  // gone since the folder was read
        std::string text = bytes ? cp932::decode(*bytes) : std::string();
        RecordReader reader(text);
        // Every record ends with its line end, so a file cut short anywhere is not whole.
        if (!bytes || !endsWith(*bytes, "\r\n") || !kind->readable(reader)) {
            setAside(path, kBadSuffix, lock);
            continue;
        }
        Leftover leftover(kind->name, path, info.st_mtime, std::move(text), std::move(lock));
        // Whole seconds would tie two files written in quick succession: 2 s and 5 ns become
        // 2000000005, just above 2000000004. The path settles an exact tie.
        leftover.order_ =
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        found[kind->name].push_back(std::move(leftover));
    }

    std::vector<Leftover> offered;
    for (const Kind& kind : kinds) {
        auto it = found.find(kind.name);
        if (it == found.end())
            continue;
        std::vector<Leftover>& files = it->second;
        std::sort(files.begin(), files.end(), [](const Leftover& a, const Leftover& b) {
            return a.order_ != b.order_ ? a.order_ > b.order_ : a.path_ > b.path_;
        });
        // Of files written at 10, 12 and 11 seconds, the one at 12 comes first and is offered;
        // those at 11 and 10 become ".old".
        for (std::size_t i = 1; i < files.size(); ++i)
            setAside(files[i].path_, kOldSuffix, files[i].lock_);
        offered.push_back(std::move(files.front()));
    }
    return offered;
}

}  // namespace recovery
