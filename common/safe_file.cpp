#include "common/safe_file.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/system.h"

namespace {

using platform::File;

// The folder part of a path with its '/', or nothing for a bare name.
std::string prefixOf(const std::string& name) {
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? "" : name.substr(0, slash + 1);
}

// The folder that a prefixOf names, as the calls that take a folder want it.
std::string folderOf(const std::string& prefix) {
    if (prefix.empty())
        return ".";
    if (prefix.size() <= platform::rootLength(prefix))
        return prefix;
    return prefix.substr(0, prefix.size() - 1);
}

// The lock of a temporary file marks it as being written. A regular file whose lock nobody
// holds was left by a save that died; it is removed, and the caller tries again. Anything
// else at the name is left as it is.
enum class Stale { Removed, Held, Failed };
Stale removeIfStale(const std::string& temp) {
    File file = platform::open(temp, {.access = platform::Access::Read, .followLinks = false});
    if (!file.valid() && platform::lastFailure() == platform::Failure::Denied)
        file = platform::open(temp, {.access = platform::Access::Write, .followLinks = false});
    if (!file.valid())
        return platform::lastFailure() == platform::Failure::Missing ? Stale::Removed : Stale::Held;
    const auto kind = platform::infoOf(file);
    if (!kind || kind->kind != platform::Kind::Regular || !platform::tryLock(file))
        return Stale::Held;
    // Holding the lock, the name cannot change hands; it may already be gone or be new.
    if (platform::isSameFile(file, temp) && !platform::remove(temp))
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
    for (const platform::Entry& entry : platform::listFolder(folderOf(prefix)))
        if (isTemporaryOf(entry.name, base))
            (void)removeIfStale(prefix + entry.name);
}

// Creates the temporary file and locks it; none when it cannot. `held` tells that something
// else holds the name: another program's live save, or anything that is not a regular file.
File createLockedTemporary(const std::string& temp, unsigned mode, bool& held) {
    held = false;
    for (int attempt = 0; attempt < 8; ++attempt) {
        File file = platform::open(temp, {.access = platform::Access::Write,
                                          .create = platform::Create::Only,
                                          .followLinks = false,
                                          .mode = mode});
        if (file.valid()) {
            if (platform::tryLock(file) && platform::isSameFile(file, temp))
                return file;
            continue;
        }
        // Some systems refuse a new file over a folder or a link without saying that it exists.
        if (platform::lastFailure() != platform::Failure::Exists && !platform::infoAt(temp, false))
            return {};
        const Stale stale = removeIfStale(temp);
        if (stale != Stale::Removed) {
            held = stale == Stale::Held;
            return {};
        }
    }
    return {};
}

// Process ids have at most this many digits.
constexpr std::size_t kPidDigits = std::numeric_limits<std::int32_t>::digits10 + 1;

std::string temporaryNameWith(const std::string& prefix, const std::string& base,
                              const std::string& pid) {
    return prefix + "." + base + (pid.empty() ? "" : "." + pid) + ".tmp";
}

// Writes the bytes to disk, the file still locked; on failure the file is removed.
bool writeTemporary(const std::string& temp, File& file, bool keepMode, unsigned mode,
                    std::string_view bytes) {
    // The umask applies to new files only; a replaced file keeps its own mode.
    if ((!keepMode || platform::setMode(file, mode)) && platform::writeAll(file, bytes) &&
        platform::commit(file))
        return true;
    platform::remove(temp);
    return false;
}

}  // namespace

std::string temporaryFileName(const std::string& target) {
    const std::string prefix = prefixOf(target);
    return temporaryNameWith(prefix, target.substr(prefix.size()), "");
}

bool fitsAsFileName(const std::string& name) {
    const std::string prefix = prefixOf(name);
    const std::string longest =
        temporaryNameWith(prefix, name.substr(prefix.size()), std::string(kPidDigits, '9'));
    return longest.size() - prefix.size() <= platform::longestName(folderOf(prefix)) &&
           platform::pathFits(longest);
}

bool replaceFile(const std::string& requested, std::string_view bytes, Links links) {
    std::string name = requested;
    const auto link = platform::infoAt(name, false);
    const bool atLink = link && link->kind == platform::Kind::Link;
    if (atLink && links == Links::Follow) {
        // The file a link names takes the new bytes and the link stays; renaming over the
        // link would leave that file as it was.
        name = platform::canonicalPath(name);
        if (name.empty())
            return false;
    }
    unsigned mode = 0644;
    // A link refused is renamed over like a missing file.
    std::optional<platform::FileInfo> target;
    if (!atLink || links == Links::Follow) {
        target = platform::infoAt(name, links == Links::Follow);
        if (target) {
            if (target->kind != platform::Kind::Regular || !platform::mayWrite(name, *target))
                return false;
            mode = target->mode;
        } else if (platform::lastFailure() != platform::Failure::Missing) {
            return false;
        }
    }

    if (!fitsAsFileName(name))
        return false;
    const std::string prefix = prefixOf(name);
    const std::string base = name.substr(prefix.size());
    removeStaleTemporaries(prefix, base);
    std::string temp = temporaryFileName(name);
    bool held = false;
    File file = createLockedTemporary(temp, mode, held);
    if (!file.valid() && held) {
        temp = temporaryNameWith(prefix, base, std::to_string(platform::processId()));
        file = createLockedTemporary(temp, mode, held);
    }
    if (!file.valid() || !writeTemporary(temp, file, target.has_value(), mode, bytes))
        return false;
    if (!platform::moveReplacing(temp, name)) {
        platform::remove(temp);
        return false;
    }
    file.close();
    // The new bytes are in place; syncing the directory only makes the rename durable.
    platform::syncFolder(folderOf(prefix));
    return true;
}

namespace {

// The size of a regular file of at most `cap` bytes; nothing for anything else.
std::optional<std::uintmax_t> readableSize(const File& file, std::uintmax_t cap) {
    const auto info = platform::infoOf(file);
    if (!info || info->kind != platform::Kind::Regular || info->size > cap)
        return std::nullopt;
    return info->size;
}

}  // namespace

Readable readableAt(const std::string& name, std::uintmax_t cap) {
    const File file = platform::open(name);
    if (!file.valid())
        return platform::lastFailure() == platform::Failure::Missing ? Readable::Missing
                                                                     : Readable::No;
    return readableSize(file, cap) ? Readable::Yes : Readable::No;
}

std::optional<std::string> keepAsBackup(const std::string& name) {
    for (int n = 1; n < 10000; ++n) {
        std::string backup = name + ".bak";
        if (n > 1) {
            backup += '.';
            backup += std::to_string(n);
        }
        if (platform::moveWithoutReplacing(name, backup))
            return backup;
        if (platform::lastFailure() != platform::Failure::Exists)
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> readWholeFile(const std::string& name, std::uintmax_t cap, Links links) {
    File file = platform::open(name, {.followLinks = links == Links::Follow});
    const std::optional<std::uintmax_t> size =
        file.valid() ? readableSize(file, cap) : std::nullopt;
    if (!size)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(*size));
    char buffer[65536];
    for (;;) {
        const long long n = platform::read(file, buffer, sizeof buffer);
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
    return platform::remove(name);
}

void ignoreFileSizeSignal() {
    platform::ignoreFileSizeSignal();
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
