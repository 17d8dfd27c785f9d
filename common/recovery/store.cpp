/*
 * Works out where a program's recovery files live and what they are called, and creates the folder
 * on demand. The constructor fixes the folder, the working directory and its hash once, so later
 * changes of directory or environment do not move the files. An empty folder or directory marks
 * the store as unusable, which fileFor passes on as an empty path.
 */
#include "common/recovery/store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/forms/desktop.h"

namespace recovery {

namespace {

std::string canonicalWorkingDirectory() {
    char* path = ::realpath(".", nullptr);
    if (!path)
        return {};
    std::string canonical = path;
    std::free(path);
    return canonical;
}

bool isAbsolute(const char* path) {
    return path && path[0] == '/';
}

}  // namespace

std::string stateFolder(const std::string& program) {
    std::string base;
    if (const char* state = std::getenv("XDG_STATE_HOME"); isAbsolute(state)) {
        base = state;
    } else if (const char* home = std::getenv("HOME"); isAbsolute(home)) {
        base = std::string(home) + "/.local/state";
    } else {
        return {};
    }
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    return base + "/" + program + "/recovery";
}

std::string hashOf(const std::string& text) {
    // FNV-1a
    std::uint64_t hash = 14695981039346656037u;
    for (char c : text) {
        // Without the cast a signed char above 0x7F would flip the upper bits too, and the digits
        // would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// prefix_ is computed from workingDirectory_, so it must stay declared after it.
Store::Store(forms::Desktop& desktop, const std::string& program)
    : desktop_(desktop),
      folder_(stateFolder(program)),
      workingDirectory_(canonicalWorkingDirectory()),
      prefix_(hashOf(workingDirectory_) + "-") {}

std::string Store::fileFor(const std::string& kind) const {
    if (folder_.empty() || workingDirectory_.empty())
        return {};
    return folder_ + "/" + prefix_ + kind + "-" + std::to_string(::getpid()) + ".txt";
}

bool Store::makeFolder() const {
    if (folder_.empty())
        return false;
    // Creates each level in turn: "/a/b" gives "/a", then the whole path. Starting at 1 skips the
    // leading slash.
    for (std::size_t slash = folder_.find('/', 1);; slash = folder_.find('/', slash + 1)) {
        const std::string part = folder_.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    // EEXIST also arises for a plain file, so the last level is checked to be a directory.
    struct stat kind {};
    return ::stat(folder_.c_str(), &kind) == 0 && S_ISDIR(kind.st_mode);
}

void Store::writeFailed() {
    if (told_)
        return;
    // Set before the box opens, so a failure while it is showing does not open another.
    told_ = true;
    desktop_.messageBox("自動保存できませんでした。", forms::Buttons::Ok);
}

}  // namespace recovery
