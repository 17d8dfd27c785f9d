#include <windows.h>

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "tests/support/environment.h"

const char* const kStateHomeVariable = "LOCALAPPDATA";

namespace {

std::wstring wide(std::string_view text) {
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size);
    return out;
}

}  // namespace

std::optional<std::string> variable(const char* name) {
    if (const char* value = std::getenv(name))
        return value;
    return std::nullopt;
}

// Both the C library's copy, which getenv and the time zone read, and the system's, which the
// wide calls read.
void setVariable(const char* name, const std::optional<std::string>& value) {
    ::_putenv_s(name, value ? value->c_str() : "");
    ::SetEnvironmentVariableW(wide(name).c_str(), value ? wide(*value).c_str() : nullptr);
}

void useTimeZone(const std::optional<std::string>& zone) {
    // The C library reads "UTC0": a name and the hours west of UTC.
    setVariable("TZ", zone == "UTC" ? std::optional<std::string>("UTC0") : zone);
    ::_tzset();
}

std::optional<std::string> timeZone() {
    const std::optional<std::string> zone = variable("TZ");
    return zone == "UTC0" ? std::optional<std::string>("UTC") : zone;
}
