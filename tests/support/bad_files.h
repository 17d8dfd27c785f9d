#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Malformed files made from a golden file, for the bad-input table of each file kind.
struct BadFile {
    std::string name;  // what was done to the golden file
    std::string bytes;
    bool cut = false;  // the golden file cut short
};

// The golden file cut at every byte offset; random garbage; bytes code page 932 cannot
// decode; NUL bytes; LF-only and CR-only line ends; the last item (or number) made 10 MB
// long; the first record repeated to 100,000 records; numbers out of range in place of items
// and digits.
std::vector<BadFile> malformedVersions(const std::string& golden);

// The golden file with LF-only or CR-only line ends: it must read as the golden file does.
std::vector<BadFile> otherLineEnds(const std::string& golden);
