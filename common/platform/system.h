#pragma once

#include <ctime>
#include <optional>
#include <string>

// What a program learns from the operating system, other than files.
namespace platform {

long long processId();

// The time in the local time zone.
std::optional<std::tm> localTime(std::time_t when);

// The folder under which a program keeps its state, with no trailing '/' unless it is the root:
// by XDG_STATE_HOME, else ~/.local/state, on POSIX; %LOCALAPPDATA% on Windows. Empty when none
// is given as an absolute path.
std::string stateHome();

// A write past the file size limit fails like any other failed write, instead of ending the
// program, where systems have such a limit.
void ignoreFileSizeSignal();

// The stem of a file name proposed to the person, changed where the system reserves it: on
// Windows a device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9) gets "_" appended.
std::string usableStem(std::string stem);

}  // namespace platform
