#pragma once

#include <optional>
#include <string>

// The environment of the test program, with a half for each kind of system.

// The variable that names the folder the recovery store is kept under: XDG_STATE_HOME on POSIX,
// LOCALAPPDATA on Windows.
extern const char* const kStateHomeVariable;

std::optional<std::string> variable(const char* name);
// Sets the variable, or removes it for nothing.
void setVariable(const char* name, const std::optional<std::string>& value);

// Local time becomes UTC, or the system's own again for nothing.
void useTimeZone(const std::optional<std::string>& zone);
// The zone as useTimeZone takes it back.
std::optional<std::string> timeZone();
