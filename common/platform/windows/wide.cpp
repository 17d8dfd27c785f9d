/*
 * Turns paths from UTF-8 to UTF-16 and back, swapping the separators, and repeats file operations
 * that fail for a moment. Each conversion calls the system twice, first for the size and then for
 * the text.
 */
#include "common/platform/windows/wide.h"

#include <windows.h>

#include <algorithm>

namespace platform {

std::wstring widePath(std::string_view path) {
    if (path.empty())
        return {};
    // The flag makes malformed text fail with 0 instead of yielding replacement characters. The
    // length is passed, so no ending null is counted in the size.
    const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(),
                                           static_cast<int>(path.size()), nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()),
                          wide.data(), size);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

std::string narrowPath(std::wstring_view path) {
    if (path.empty())
        return {};
    const int size =
        ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path.data(),
                              static_cast<int>(path.size()), nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string narrow(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, path.data(), static_cast<int>(path.size()),
                          narrow.data(), size, nullptr, nullptr);
    std::replace(narrow.begin(), narrow.end(), '\\', '/');
    return narrow;
}

bool retried(const std::function<bool()>& attempt) {
    constexpr int kTries = 10;
    constexpr DWORD kPause = 100;  // milliseconds
    for (int tries = 1;; ++tries) {
        if (attempt())
            return true;
        // Read before Sleep can change it, and put back after the pause.
        const DWORD error = ::GetLastError();
        const bool momentary = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
                               error == ERROR_LOCK_VIOLATION;
        // The tenth failure returns without a pause, so there are at most nine pauses, 900 ms.
        if (tries == kTries || !momentary)
            return false;
        ::Sleep(kPause);
        ::SetLastError(error);
    }
}

}  // namespace platform
