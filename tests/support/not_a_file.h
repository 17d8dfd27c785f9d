#pragma once

#include <cstdint>
#include <string>

// POSIX only: things that stand at a name and are not a file (FIFOs, links to devices, modes).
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
