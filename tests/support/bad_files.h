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

// What may stand where a file is expected and cannot be opened.
enum class NotAFile { Directory, Fifo, LinkToEndlessDevice, Unreadable, TooLarge };
inline constexpr NotAFile kNotAFile[] = {NotAFile::Directory, NotAFile::Fifo,
                                         NotAFile::LinkToEndlessDevice, NotAFile::Unreadable,
                                         NotAFile::TooLarge};
const char* describe(NotAFile kind);

// Replaces whatever is at the name with that thing; TooLarge is one byte over `cap`, sparse.
// Unreadable needs an unprivileged user.
void putInPlace(NotAFile kind, const std::string& name, std::uintmax_t cap);

// True when what stands at the name is that thing, as putInPlace left it.
bool isInPlace(NotAFile kind, const std::string& name, std::uintmax_t cap);
