/*
 * Answers questions about the process and the user's surroundings through the Windows API and the
 * C runtime. Failure comes back as an empty value, never as an error code, and no state is kept
 * between calls.
 */
#include "common/platform/system.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "common/platform/files.h"
#include "common/platform/windows/wide.h"

namespace platform {

long long processId() {
    return ::GetCurrentProcessId();
}

std::optional<std::tm> localTime(std::time_t when) {
    std::tm local{};
    if (::localtime_s(&local, &when) != 0)
        return std::nullopt;
    return local;
}

std::string stateHome() {
    // Asked without a buffer, the call counts the ending null; the second call does not. So n >=
    // size means that the variable grew in between.
    const DWORD size = ::GetEnvironmentVariableW(L"LOCALAPPDATA", nullptr, 0);
    if (size == 0)
        return {};
    std::wstring value(size, L'\0');
    const DWORD n = ::GetEnvironmentVariableW(L"LOCALAPPDATA", value.data(), size);
    if (n == 0 || n >= size)
        return {};
    value.resize(n);
    std::string base = narrowPath(value);
    if (!isAbsolute(base))
        return {};
    // Trailing slashes go, but the part counted by rootLength stays whole.
    while (base.size() > rootLength(base) && base.back() == '/')
        base.pop_back();
    return base;
}

void ignoreFileSizeSignal() {
    // Windows has no file size limit that ends a program.
}

std::string usableStem(std::string stem) {
    // The system takes such a name, before any extension, for its device.
    static constexpr std::array<std::string_view, 22> kDevices = {
        "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
        "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
    // Without a dot, find gives npos and min makes that the whole length. "con .txt" has its dot
    // at 4, the space moves end to 3, and the result is "con_ .txt".
    std::size_t end = std::min(stem.find('.'), stem.size());
    while (end > 0 && stem[end - 1] == ' ')
        --end;
    std::string name = stem.substr(0, end);
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    if (std::find(kDevices.begin(), kDevices.end(), name) != kDevices.end())
        return stem.substr(0, end) + "_" + stem.substr(end);
    return stem;
}

}  // namespace platform
