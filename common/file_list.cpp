#include "common/file_list.h"

#include <algorithm>
#include <filesystem>

namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// ASCII letters folded to lower case, then by code point (the order of the UTF-8 bytes);
// names that differ only in case in the order of their exact bytes.
bool listedBefore(const std::string& a, const std::string& b) {
    const auto foldedLess = [](char x, char y) {
        return static_cast<unsigned char>(lowerAscii(x)) <
               static_cast<unsigned char>(lowerAscii(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), foldedLess))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), foldedLess))
        return false;
    return a < b;
}

}  // namespace

void FileListPanel::refresh() {
    names_.clear();
    std::error_code error;
    std::filesystem::directory_iterator it(".", error);
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        if (!it->is_regular_file(kindError))
            continue;
        std::string name = it->path().filename().string();
        if (matches(pattern_, name))
            names_.push_back(std::move(name));
    }
    std::sort(names_.begin(), names_.end(), listedBefore);
}

bool FileListPanel::matches(const std::string& pattern, const std::string& name) {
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
