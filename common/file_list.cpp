#include "common/file_list.h"

#include <algorithm>
#include <utility>

#include "common/platform/files.h"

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

}  // namespace

void FileListPanel::refresh() {
    names_.clear();
    // Sorted by ASCII letters folded to lower case, then by code point (the order of the UTF-8
    // bytes); names that differ only in case in the order of their exact bytes.
    std::vector<std::pair<std::string, std::string>> listed;
    for (platform::Entry& entry : platform::listFolder("."))
        if (entry.regular && matches(pattern_, entry.name))
            listed.emplace_back(foldedCase(entry.name), std::move(entry.name));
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
