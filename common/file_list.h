#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names of the files in the working directory that match prefix + "*.txt".
class FileListPanel {
  public:
    // A pattern such as "%*.txt"; '*' matches any run of characters, letter case is ignored.
    void setPattern(std::string pattern) { pattern_ = std::move(pattern); }
    const std::string& pattern() const { return pattern_; }

    // Reads the working directory again: regular files only, sorted with ASCII letters
    // folded to one case, then by code point, names equal but for case by the exact name.
    void refresh();

    const std::vector<std::string>& names() const { return names_; }

    static bool matches(std::string_view pattern, std::string_view name);

  private:
    std::string pattern_;
    std::vector<std::string> names_;
};
