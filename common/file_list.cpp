#include "common/file_list.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>

namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string foldedCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded)
        c = lowerAscii(c);
    return folded;
}

// A symbolic link counts as the file it names, as does an entry of unknown type.
bool isRegularFile(DIR* dir, const dirent& entry) {
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat kind {};
    return ::fstatat(::dirfd(dir), entry.d_name, &kind, 0) == 0 && S_ISREG(kind.st_mode);
}

}  // namespace

void FileListPanel::refresh() {
    names_.clear();
    DIR* dir = ::opendir(".");
    if (!dir)
        return;
    // Sorted by ASCII letters folded to lower case, then by code point (the order of the UTF-8
    // bytes); names that differ only in case in the order of their exact bytes.
    std::vector<std::pair<std::string, std::string>> listed;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (matches(pattern_, name) && isRegularFile(dir, *entry))
            listed.emplace_back(foldedCase(name), name);
    }
    ::closedir(dir);
    std::sort(listed.begin(), listed.end());
    names_.reserve(listed.size());
    for (auto& [folded, name] : listed)
        names_.push_back(std::move(name));
}

bool FileListPanel::matches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0;
    std::size_t star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && lowerAscii(pattern[p]) == lowerAscii(name[n])) {
            ++p;
            ++n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
