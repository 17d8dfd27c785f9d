#pragma once

#include <functional>
#include <string>

namespace forms {
class Desktop;
}

namespace recovery {

// Where a program keeps, outside the working directory, what its windows hold and no file of
// the person's holds yet: $XDG_STATE_HOME/<program>/recovery, by default
// ~/.local/state/<program>/recovery (%LOCALAPPDATA%\<program>\recovery on Windows; see
// platform::stateHome). Each window's file is named by a hash of the working
// directory, the window's kind and the program's process id; its companion "<name>.lock",
// held while the window is open, holds the working directory's path.
class Store {
  public:
    // `program` names the folder: "vornak". The working directory is the current one.
    Store(forms::Desktop& desktop, const std::string& program);

    forms::Desktop& desktop() const { return desktop_; }
    // Empty when the system gives no absolute path for it.
    const std::string& folder() const { return folder_; }
    // Canonical; empty when it cannot be found.
    const std::string& workingDirectory() const { return workingDirectory_; }
    // This program's file for a window kind; empty when the store cannot be used.
    std::string fileFor(const std::string& kind) const;
    // The start of every file name of this working directory.
    const std::string& namePrefix() const { return prefix_; }

    // Makes the folder, mode 0700, when it is missing.
    bool makeFolder() const;

    // That a copy could not be written, told once in a run. A mirror tells it when its window
    // is next saved or closed, never while the person types.
    void writeFailed();

    // Told of each write and removal of one of the store's files, before and after; for tests.
    enum class Event { Writing, Written, Removing, Removed };
    std::function<void(Event, const std::string& path, const std::string& record)> watch;
    void report(Event event, const std::string& path, const std::string& record) const {
        if (watch)
            watch(event, path, record);
    }

  private:
    forms::Desktop& desktop_;
    std::string folder_, workingDirectory_, prefix_;
    bool told_ = false;
};

// The folder for `program` under platform::stateHome(): by XDG_STATE_HOME, or by HOME when that
// is unset, empty or not absolute (by LOCALAPPDATA on Windows); empty when none gives an
// absolute path.
std::string stateFolder(const std::string& program);

// Sixteen hexadecimal digits, the same for the same text in every run.
std::string hashOf(const std::string& text);

inline constexpr char kLockSuffix[] = ".lock";
inline constexpr char kOldSuffix[] = ".old";
inline constexpr char kBadSuffix[] = ".bad";

}  // namespace recovery
