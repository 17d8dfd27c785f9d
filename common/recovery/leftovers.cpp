/*
 * Tidies the store's folder and offers the newest readable leftover of each kind asked for, with
 * its lock held. takeLeftovers lists the folder once, then for each text file takes the lock,
 * compares the directory written in the lock file, finds the kind from the name and checks the
 * content. The lock moves into the Leftover, so no other program can take up the same file while
 * it is being offered. A file passed over gives its lock back when its turn ends.
 */
#include "common/recovery/leftovers.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "common/codepage.h"
#include "common/platform/files.h"
#include "common/recovery/store.h"
#include "common/safe_file.h"

namespace recovery {

namespace {

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::time_t secondsOf(std::int64_t nanoseconds) {
    // Rounds down for times before 1970 too, where plain division would round towards zero: -1
    // gives -1, and -1500000000 gives -2.
    return static_cast<std::time_t>(nanoseconds >= 0 ? nanoseconds / 1000000000
                                                     : (nanoseconds + 1) / 1000000000 - 1);
}

bool isOlderThan(const std::string& path, std::time_t limit) {
    const auto info = platform::infoAt(path, false);
    return info && secondsOf(info->modified) < limit;
}

bool isDirectory(const std::string& path) {
    const auto info = platform::infoAt(path, true);
    return info && info->kind == platform::Kind::Directory;
}

// The kind in "<hash>-<kind>-<pid>.txt", empty when the name is not one of this form.
std::string kindInName(const std::string& name, const std::string& prefix) {
    if (!name.starts_with(prefix) || !endsWith(name, ".txt"))
        return {};
    const std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    // The last dash parts kind from pid, so a kind may hold dashes itself. With the prefix
    // "ab12-", "ab12-my-form-431.txt" leaves "my-form-431" and gives "my-form".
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
    // If the rename fails, both files stay as they are and a later start tries again.
    if (!platform::moveReplacing(path, aside))
        return;
    platform::touch(aside);
    lock.removeAndRelease(path + kLockSuffix);
}

std::string lockedPath(const std::string& lockPath) {
    // a path and its line end: 32767 UTF-16 units on Windows, in UTF-8
    constexpr std::uintmax_t cap = 3 * 32767 + 2;
    // A lock file that cannot be read gives an empty path, which matches no store, as
    // takeLeftovers turns away an empty working directory.
    std::string path = readWholeFile(lockPath, cap, Links::Refuse).value_or("");
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
        path.pop_back();
    return path;
}

}  // namespace

void Leftover::discard() {
    // The text goes first, under the lock; the other way round, another program could take up a
    // file about to vanish.
    platform::remove(path_);
    lock_.removeAndRelease(path_ + kLockSuffix);
}

FileLock Leftover::takeLock() {
    // Hands the lock to the caller; both files stay on disk.
    return std::move(lock_);
}

void Leftover::dropLock() {
    // The text file stays without a lock file, so later starts no longer offer it and remove it
    // once it is too old.
    lock_.removeAndRelease(path_ + kLockSuffix);
}

std::vector<Leftover> takeLeftovers(const Store& store, std::span<const Kind> kinds) {
    if (store.folder().empty() || store.workingDirectory().empty())
        return {};
    // A copy of the names, so that removing files does not disturb the loop and a file's partner
    // can be looked up.
    std::set<std::string> names;
    for (platform::Entry& entry : platform::listFolder(store.folder()))
        names.insert(std::move(entry.name));

    const std::string folder = store.folder() + "/";
    const std::time_t limit = std::time(nullptr) - kKeptFor;
    std::map<std::string, std::vector<Leftover>> found;
    for (const std::string& name : names) {
        const std::string path = folder + name;
        if (endsWith(name, kOldSuffix) || endsWith(name, kBadSuffix)) {
            if (isOlderThan(path, limit))
                platform::remove(path);
            continue;
        }
        if (name.starts_with(".") && endsWith(name, ".tmp")) {
            // A write that is under way holds its temporary file's lock.
            FileLock::take(path).removeAndRelease(path);
            continue;
        }
        if (endsWith(name, kLockSuffix)) {
            // A lock file without its text is removed only if its lock can be had; when a running
            // program holds it, take fails and nothing is removed.
            if (!names.count(name.substr(0, name.size() - std::strlen(kLockSuffix))))
                FileLock::take(path).removeAndRelease(path);
            continue;
        }
        if (!endsWith(name, ".txt"))
            continue;

        const std::string lockPath = path + kLockSuffix;
        // Taken before anything is read, so that two programs starting together cannot both offer
        // the file.
        FileLock lock = FileLock::take(lockPath);
        if (!lock.held()) {
            // A running program's; or one whose lock was taken away, kept for as long as a
            // file set aside.
            if (!names.count(name + kLockSuffix) && isOlderThan(path, limit))
                platform::remove(path);
            continue;
        }
        const std::string directory = lockedPath(lockPath);
        if (directory != store.workingDirectory()) {
            // Left for a program started in that directory. A missing directory is not reason
            // enough to remove the file, as it may come back; the file must be too old as well.
            if (!isDirectory(directory) && isOlderThan(path, limit)) {
                platform::remove(path);
                lock.removeAndRelease(lockPath);
            }
            continue;
        }
        const std::string kindName = kindInName(name, store.namePrefix());
        const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                       [&](const Kind& k) { return k.name == kindName; });
        // A kind not asked for is left alone, however old.
        if (kind == kinds.end())
            continue;

        const std::optional<std::string> bytes = readWholeFile(path, kind->cap, Links::Refuse);
        const auto info = platform::infoAt(path, false);
        if (!info)
            continue;  // gone since the folder was read
        std::string text = bytes ? cp932::decode(*bytes) : std::string();
        // The reader works on a copy, so the check can consume items while the text stays whole
        // for the Leftover.
        RecordReader reader(text);
        // Every record ends with its line end, so a file cut short anywhere is not whole.
        if (!bytes || !endsWith(*bytes, "\r\n") || !kind->readable(reader)) {
            setAside(path, kBadSuffix, lock);
            continue;
        }
        Leftover leftover(kind->name, path, secondsOf(info->modified), std::move(text),
                          std::move(lock));
        // Kept in nanoseconds, finer than the seconds passed above, so files written within one
        // second still sort by age.
        leftover.order_ = info->modified;
        found[kind->name].push_back(std::move(leftover));
    }

    std::vector<Leftover> offered;
    for (const Kind& kind : kinds) {
        auto it = found.find(kind.name);
        if (it == found.end())
            continue;
        std::vector<Leftover>& files = it->second;
        // Newest first; equal times fall back to the path, so the choice does not depend on
        // chance.
        std::sort(files.begin(), files.end(), [](const Leftover& a, const Leftover& b) {
            return a.order_ != b.order_ ? a.order_ > b.order_ : a.path_ > b.path_;
        });
        // The others wait, each for a start of its own, unless they are too old to wait.
        for (std::size_t i = 1; i < files.size(); ++i)
            if (secondsOf(files[i].order_) < limit)
                files[i].discard();
        // The files not chosen drop their locks when `found` goes at the return, and stay on disk
        // for later starts.
        offered.push_back(std::move(files.front()));
    }
    return offered;
}

}  // namespace recovery
