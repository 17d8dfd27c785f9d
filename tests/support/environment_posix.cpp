/*
 * Reads and changes the process's environment through the C library, with the time zone held in
 * TZ.
 */
#include <cstdlib>
#include <ctime>

#include "tests/support/environment.h"

const char* const kStateHomeVariable = "XDG_STATE_HOME";

std::optional<std::string> variable(const char* name) {
    if (const char* value = std::getenv(name))
        return value;
    return std::nullopt;
}

void setVariable(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

void useTimeZone(const std::optional<std::string>& zone) {
    // tzset rereads TZ, so it has to come after the change.
    setVariable("TZ", zone);
    ::tzset();
}

std::optional<std::string> timeZone() {
    return variable("TZ");
}
