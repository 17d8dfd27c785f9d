/*
 * Carries out the file calls with the wide-character Windows API. Paths go through widePath on the
 * way in and narrowPath on the way out, and most openings share openAt, which allows other
 * programs every kind of sharing. Failures come back as false, an empty result or an invalid File,
 * and the reason stays in the thread's last error. lastFailure reads it there, so it has to be
 * asked before another call changes it.
 */
#include "common/platform/files.h"

#include <windows.h>

#include <algorithm>

#include "common/platform/windows/wide.h"

namespace platform {

namespace {

// Without FILE_SHARE_DELETE nobody could rename or remove the file while it is open here.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The lock's one byte, far past the end of any file: Windows locks bar reading and writing.
constexpr ULONGLONG kLockOffset = 1ull << 62;

HANDLE handleOf(const File& file) {
    return reinterpret_cast<HANDLE>(file.handle());
}

File fileOf(HANDLE handle) {
    return File(handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<std::intptr_t>(handle));
}

File openAt(const std::string& path, DWORD access, DWORD disposition, DWORD flags) {
    const std::wstring wide = widePath(path);
    // No system call has failed at this point, so the error is set by hand; lastFailure then tells
    // Failure::Missing.
    if (wide.empty()) {
        ::SetLastError(ERROR_PATH_NOT_FOUND);
        return {};
    }
    return fileOf(
        ::CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition, flags, nullptr));
}

std::int64_t unixNanoseconds(const FILETIME& time) {
    // FILETIME counts 100 ns from 1601.
    constexpr std::int64_t k1970 = 116444736000000000;
    const auto ticks = static_cast<std::int64_t>(
        (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
    // Example: 116444736010000000 is 10000000 ticks after 1970, which gives 1000000000 ns, one
    // second.
    return (ticks - k1970) * 100;
}

// A symbolic link or a junction; other reparse points (files kept in the cloud, say) are the
// files they hold.
bool isLink(HANDLE handle, DWORD attributes) {
    // Ordinary files end here and spare the second query.
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    // When the tag cannot be read, the file counts as no link.
    return ::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.ReparseTag == IO_REPARSE_TAG_SYMLINK ||
            tag.ReparseTag == IO_REPARSE_TAG_MOUNT_POINT);
}

}  // namespace

bool File::close() {
    if (handle_ == kNone)
        return true;
    const bool ok = ::CloseHandle(reinterpret_cast<HANDLE>(handle_)) != 0;
    handle_ = kNone;
    return ok;
}

// Errors outside these cases, a sharing violation among them, are told as Other.
Failure lastFailure() {
    switch (::GetLastError()) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return Failure::Missing;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return Failure::Exists;
        case ERROR_ACCESS_DENIED:
            return Failure::Denied;
        default:
            return Failure::Other;
    }
}

File open(const std::string& path, const OpenAs& how) {
    const DWORD access = how.access == Access::Read    ? GENERIC_READ
                         : how.access == Access::Write ? GENERIC_WRITE
                                                       : GENERIC_READ | GENERIC_WRITE;
    // CREATE_NEW fails when the file exists, which lastFailure tells as Failure::Exists.
    const DWORD disposition = how.create == Create::No          ? OPEN_EXISTING
                              : how.create == Create::IfMissing ? OPEN_ALWAYS
                                                                : CREATE_NEW;
    const DWORD flags =
        FILE_ATTRIBUTE_NORMAL | (how.followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    // A folder does not open this way, since FILE_FLAG_BACKUP_SEMANTICS is not passed; infoAt,
    // touch and canonicalPath pass it.
    return openAt(path, access, disposition, flags);
}

std::optional<FileInfo> infoOf(const File& file) {
    const HANDLE handle = handleOf(file);
    FileInfo info;
    // Such a handle keeps the defaults: Kind::Other, with device and index both 0. An invalid
    // handle ends here too.
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return info;  // a device, a pipe, the console
    BY_HANDLE_FILE_INFORMATION about{};
    if (!::GetFileInformationByHandle(handle, &about))
        return std::nullopt;
    // The link test comes first because a junction, or a link to a folder, carries the directory
    // attribute as well.
    info.kind = isLink(handle, about.dwFileAttributes)                ? Kind::Link
                : (about.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? Kind::Directory
                                                                      : Kind::Regular;
    // The size comes in two halves: a high part of 1 and a low part of 0 make 4294967296 bytes.
    info.size = (static_cast<std::uintmax_t>(about.nFileSizeHigh) << 32) | about.nFileSizeLow;
    info.modified = unixNanoseconds(about.ftLastWriteTime);
    info.device = about.dwVolumeSerialNumber;
    info.index = (static_cast<std::uint64_t>(about.nFileIndexHigh) << 32) | about.nFileIndexLow;
    info.readOnly = (about.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    // There are no permission bits to read, so the mode is made up from the read-only attribute.
    info.mode = info.readOnly ? 0444 : 0666;
    return info;
}

std::optional<FileInfo> infoAt(const std::string& path, bool followLinks) {
    // Asks for the attributes alone, so the content need not be readable; the backup flag lets
    // folders open too.
    const File file =
        openAt(path, FILE_READ_ATTRIBUTES, OPEN_EXISTING,
               FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT));
    if (!file.valid())
        return std::nullopt;
    return infoOf(file);
}

bool isSameFile(const File& file, const std::string& path) {
    const auto open = infoOf(file);
    const auto named = infoAt(path, false);
    // Two devices would both have device 0 and index 0 and seem the same, so Kind::Other never
    // matches.
    return open && named && open->kind != Kind::Other && open->device == named->device &&
           open->index == named->index;
}

// Looks at the read-only attribute alone; a refusal by access rights shows when the file is
// replaced.
bool mayWrite(const std::string&, const FileInfo& info) {
    return !info.readOnly;
}

long long read(File& file, char* buffer, std::size_t size) {
    DWORD n = 0;
    // ReadFile takes a 32-bit count. Uncapped, a size of 4294967296 would turn into 0, and the
    // empty read would look like the end of the file.
    const DWORD most = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    if (!::ReadFile(handleOf(file), buffer, most, &n, nullptr))
        return -1;
    return n;
}

// Writes in pieces of at most 1 GiB, as the count has 32 bits: 3 GiB take at least three calls. A
// call that writes nothing ends the loop as a failure, since it would otherwise never finish. On
// false, some of the bytes may already be in the file.
bool writeAll(File& file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD n = 0;
        const DWORD most = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!::WriteFile(handleOf(file), bytes.data(), most, &n, nullptr) || n == 0)
            return false;
        bytes.remove_prefix(n);
    }
    return true;
}

bool setMode(File&, unsigned) {
    return true;
}

// The handle stays the same, so the lock on it is not touched. It must have been opened for
// writing, or the flush fails.
bool commit(File& file) {
    return ::FlushFileBuffers(handleOf(file)) != 0;
}

bool tryLock(File& file) {
    // The offset is passed in two halves: for 1 << 62 the low one is 0 and the high one 1 << 30. A
    // range past the end of the file may be locked, and the file does not grow.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(kLockOffset);
    at.OffsetHigh = static_cast<DWORD>(kLockOffset >> 32);
    return ::LockFileEx(handleOf(file), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1,
                        0, &at) != 0;
}

bool remove(const std::string& path) {
    // Converted once, before the call that retried is given.
    const std::wstring wide = widePath(path);
    return retried([&] { return ::DeleteFileW(wide.c_str()) != 0; });
}

namespace {

// MOVEFILE_WRITE_THROUGH makes the call return only when the move is on disk, which syncFolder
// relies on. MOVEFILE_COPY_ALLOWED is left out, so a move to another volume fails instead of
// turning into a copy that others could see half done.
bool moveFile(const std::string& from, const std::string& to, DWORD flags) {
    const std::wstring source = widePath(from), target = widePath(to);
    return retried([&] {
        return ::MoveFileExW(source.c_str(), target.c_str(), flags | MOVEFILE_WRITE_THROUGH) != 0;
    });
}

}  // namespace

bool moveReplacing(const std::string& from, const std::string& to) {
    return moveFile(from, to, MOVEFILE_REPLACE_EXISTING);
}

// Without the replace flag, an existing target makes the move fail, and lastFailure tells
// Failure::Exists.
bool moveWithoutReplacing(const std::string& from, const std::string& to) {
    return moveFile(from, to, 0);
}

void syncFolder(const std::string&) {
    // The move was written through.
}

bool touch(const std::string& path) {
    // Opens a link itself, not what it names, and folders as well.
    const File file = openAt(path, FILE_WRITE_ATTRIBUTES, OPEN_EXISTING,
                             FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT);
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    // The two nulls leave the creation and access times as they are.
    return file.valid() && ::SetFileTime(handleOf(file), nullptr, nullptr, &now) != 0;
}

bool makeFolder(const std::string& path) {
    // A new folder takes the rights of the one it is in: %LOCALAPPDATA% is the user's own.
    const std::wstring wide = widePath(path);
    if (!wide.empty() && ::CreateDirectoryW(wide.c_str(), nullptr))
        return true;
    const auto info = ::GetLastError() == ERROR_ALREADY_EXISTS ? infoAt(path, true) : std::nullopt;
    // A file that has the name already gives false; a link to a folder passes, as infoAt follows
    // it.
    return info && info->kind == Kind::Directory;
}

std::vector<Entry> listFolder(const std::string& folder) {
    std::vector<Entry> entries;
    const std::wstring pattern = widePath(folder) + L"\\*";
    WIN32_FIND_DATAW found{};
    // FindExInfoBasic leaves out the short 8.3 names, which are not used here.
    const HANDLE search =
        ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                           FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return entries;
    do {
        const std::wstring_view wide = found.cFileName;
        // A name that is not valid UTF-16 could not be opened by its UTF-8 form.
        const std::string name = narrowPath(wide);
        if (wide == L"." || wide == L".." || name.empty())
            continue;
        const DWORD attributes = found.dwFileAttributes;
        bool regular = (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        // A symbolic link counts as the file it names.
        if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
            found.dwReserved0 == IO_REPARSE_TAG_SYMLINK) {
            // Only symbolic links cost this extra opening. One whose target is gone gives no info
            // and counts as not regular.
            const auto info = infoAt(folder + "/" + name, true);
            regular = info && info->kind == Kind::Regular;
        }
        entries.push_back({name, regular});
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return entries;
}

std::string canonicalPath(const std::string& path) {
    // Access 0 is enough to ask for the path. The reparse flag is not passed, so links are
    // followed to the real file.
    const File file = openAt(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (!file.valid())
        return {};
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetFinalPathNameByHandleW(handleOf(file), final.data(),
                                                    static_cast<DWORD>(final.size()),
                                                    FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (n == 0)
            return {};
        // On success n leaves out the terminator and is below the size; when the buffer is too
        // small, n is the size needed with it. A path of 300 characters first gives 301, the
        // buffer grows to that, and the next call gives 300. The loop covers a path that grows in
        // between.
        if (n < final.size()) {
            final.resize(n);
            break;
        }
        final.resize(n);
    }
    // "\\?\C:\..." or "\\?\UNC\server\share\..."
    constexpr std::wstring_view kUnc = L"\\\\?\\UNC\\", kLong = L"\\\\?\\";
    // The longer prefix is tested first, since it starts with the shorter one. A share gets its
    // two leading backslashes back, and a drive path begins with its letter again.
    if (final.starts_with(kUnc))
        final = L"\\\\" + final.substr(kUnc.size());
    else if (final.starts_with(kLong))
        final = final.substr(kLong.size());
    return narrowPath(final);
}

std::size_t rootLength(std::string_view path) {
    const auto slash = [&](std::size_t i) {
        return i < path.size() && (path[i] == '/' || path[i] == '\\');
    };
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // "C:/x" gives 3. "C:x" has no slash after the colon, depends on the drive's current folder
    // and counts as relative.
    if (path.size() >= 3 && letter(path[0]) && path[1] == ':' && slash(2))
        return 3;
    // A single leading slash, as in "/x", names no drive, so it is not a root here.
    if (!slash(0) || !slash(1))
        return 0;
    // "//server/share/"
    std::size_t i = 2;
    // Steps over the server, then the share, each with its slash: "//server/share/a" gives 15.
    // "//server" has no second part and gives 0.
    for (int part = 0; part < 2; ++part) {
        const std::size_t start = i;
        while (i < path.size() && !slash(i))
            ++i;
        if (i == start)
            return 0;
        if (i < path.size())
            ++i;
    }
    return i;
}

std::size_t longestName(const std::string&) {
    // The limit counts UTF-16 units, and a name never has more of these than UTF-8 bytes, so 255
    // bytes fit.
    return 255;
}

bool pathFits(const std::string& path) {
    // Without the "\\?\" prefix the wide calls take MAX_PATH characters with the terminator.
    const std::wstring wide = widePath(path);
    // Given no buffer, the call returns the length of the full path with its terminator, counting
    // the working directory for a relative path. A full path of 259 characters gives 260 and fits;
    // one of 260 does not. 0 is a failure and counts as not fitting.
    const DWORD full = wide.empty() ? 0 : ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    return full > 0 && full <= MAX_PATH;
}

}  // namespace platform
