/*
 * Answers the program's questions about its process, the local time and its state folder with
 * POSIX calls and environment variables.
 */
#include "common/platform/system.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "common/platform/files.h"

namespace platform {

namespace {

// An unset, empty or relative value counts as not given, so stateHome goes on to its next choice.
const char* absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && isAbsolute(value) ? value : nullptr;
}

}  // namespace

long long processId() {
    return ::getpid();
}

std::optional<std::tm> localTime(std::time_t when) {
    std::tm local{};
    if (!::localtime_r(&when, &local))
        return std::nullopt;
    return local;
}

std::string stateHome() {
    std::string base;
    if (const char* state = absoluteVariable("XDG_STATE_HOME"))
        base = state;
    else if (const char* home = absoluteVariable("HOME"))
        base = std::string(home) + "/.local/state";
    else
        return {};
    // "/var//" becomes "/var", while "/" alone stays.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base;
}

void ignoreFileSizeSignal() {
    // The write then fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string usableStem(std::string stem) {
    return stem;
}

}  // namespace platform
