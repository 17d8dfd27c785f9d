#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Files are named bare and live in the working directory.

// Replaces the whole file: its temporary file, locked while it is written, fsync, rename,
// fsync of the directory. A target that exists but cannot be written is a failure and keeps
// its old bytes. Through a symbolic link the file it names is replaced; a link to nothing is
// a failure. A failure leaves no temporary file behind, and so does a name that does not fit
// (fitsAsFileName). Every temporary file of the target left by a save that died (a regular
// file whose lock nobody holds) is removed first. When something else holds the temporary
// name (another program's live save, a directory, a link), it is left alone and the save
// writes ".<target>.<pid>.tmp" instead.
// With Links::Refuse a link at the name is replaced itself, and what it names is never touched.
enum class Links { Follow, Refuse };
bool replaceFile(const std::string& name, std::string_view bytes, Links links = Links::Follow);

// The target's temporary file beside it, ".<target>.tmp": a hidden name that no file list shows.
std::string temporaryFileName(const std::string& target);

// True when every name a save of the file makes beside it fits its directory's limit (255 bytes
// on most file systems), and its whole path what the system's calls take (on Windows 259
// characters): the longest is the temporary name with the widest process id.
bool fitsAsFileName(const std::string& name);

// Every file is read through this: the whole file, or nothing when it cannot be opened or
// read. Only a regular file of at most `cap` bytes is read (each file kind has its own cap,
// kMaxReadSize at most); a FIFO, a directory or a device counts as a file that cannot be
// opened, and the open never blocks.
inline constexpr std::uintmax_t kMaxReadSize = 64u << 20;
// With Links::Refuse a link at the name reads as a file that cannot be opened.
std::optional<std::string> readWholeFile(const std::string& name, std::uintmax_t cap = kMaxReadSize,
                                         Links links = Links::Follow);

// What readWholeFile would find at the name, without reading it: nothing (a link to nothing
// counts as nothing), a file it reads, or something that exists but that it cannot read.
enum class Readable { Missing, Yes, No };
Readable readableAt(const std::string& name, std::uintmax_t cap);

// Renames the file, or whatever stands at the name, to name + ".bak", or ".bak.2", ".bak.3"
// and so on when that is taken; what is there already is never replaced. The name it took,
// or nothing when it could not.
std::optional<std::string> keepAsBackup(const std::string& name);

bool removeFile(const std::string& name);

// Each program calls this first: a write past the file size limit (ulimit -f) then fails like
// any other failed write, instead of ending the program with SIGXFSZ. Windows has no such limit.
void ignoreFileSizeSignal();

// A name built from user text may be used only when it holds no path separator,
// no control character and none of \ / : * ? " < > |.
bool isSafeFileName(std::string_view utf8Name);
// The text with each character that a file name cannot hold replaced by "_".
std::string fileNameFrom(std::string_view utf8Text);
