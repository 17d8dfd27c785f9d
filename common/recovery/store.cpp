/*
 * Works out where a program's recovery files live and what they are called, and creates that
 * folder on demand. The constructor fixes folder, working directory and name prefix once; an empty
 * folder or directory makes fileFor return an empty path, which callers take as no store.
 */
#include "common/recovery/store.h"

#include <cstdint>
#include <cstdio>

#include "common/forms/desktop.h"
#include "common/platform/files.h"
#include "common/platform/system.h"

namespace recovery {

std::string stateFolder(const std::string& program) {
    const std::string base = platform::stateHome();
    if (base.empty())
        return {};
    // A root ("/", "C:/") ends with its slash already.
    return base + (base.ends_with('/') ? "" : "/") + program + "/recovery";
}

std::string hashOf(const std::string& text) {
    // FNV-1a
    std::uint64_t hash = 14695981039346656037u;
    for (char c : text) {
        // Without the cast, bytes from 0x80 up could be sign-extended and alter the upper bits of
        // the hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211u;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

// prefix_ is hashed from workingDirectory_, which must stay declared before it.
Store::Store(forms::Desktop& desktop, const std::string& program)
    : desktop_(desktop),
      folder_(stateFolder(program)),
      workingDirectory_(platform::canonicalPath(".")),
      prefix_(hashOf(workingDirectory_) + "-") {}

std::string Store::fileFor(const std::string& kind) const {
    if (folder_.empty() || workingDirectory_.empty())
        return {};
    return folder_ + "/" + prefix_ + kind + "-" + std::to_string(platform::processId()) + ".txt";
}

bool Store::makeFolder() const {
    if (folder_.empty())
        return false;
    // Each folder on the way, after the root.
    const std::size_t root = platform::rootLength(folder_);
    // For "/a/b/recovery" with a root of length 1, this makes "/a", "/a/b" and, once no slash is
    // left, the whole path.
    for (std::size_t slash = folder_.find('/', root);; slash = folder_.find('/', slash + 1)) {
        if (slash == root)
            continue;
        if (!platform::makeFolder(folder_.substr(0, slash)))
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

void Store::writeFailed() {
    if (told_)
        return;
    told_ = true;
    desktop_.messageBox("自動保存できませんでした。", forms::Buttons::Ok);
}

}  // namespace recovery
