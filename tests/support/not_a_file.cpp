/*
 * Puts things that cannot be read as an ordinary file at a given name, and checks later that they
 * still stand there. A test names the kind, calls putInPlace, runs the code it is testing and then
 * asks isInPlace whether that code left the thing alone. Both calls need the same cap, since the
 * size of the too large file is derived from it.
 */
#include "tests/support/not_a_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

const char* describe(NotAFile kind) {
    switch (kind) {
        case NotAFile::Directory:
            return "a directory";
        case NotAFile::Fifo:
            return "a FIFO";
        case NotAFile::LinkToEndlessDevice:
            return "a link to /dev/zero";
        case NotAFile::Unreadable:
            return "an unreadable file";
        case NotAFile::TooLarge:
            return "a file larger than its cap";
    }
    return "?";
}

void putInPlace(NotAFile kind, const std::string& name, std::uintmax_t cap) {
    std::error_code ignored;
    // A whole directory tree goes too. The error is dropped because a leftover directory, for one,
    // makes the create_directory below return false and fail the assertion.
    fs::remove_all(name, ignored);
    switch (kind) {
        case NotAFile::Directory:
            ASSERT_TRUE(fs::create_directory(name));
            break;
        case NotAFile::Fifo:
            ASSERT_EQ(::mkfifo(name.c_str(), 0666), 0);
            break;
        case NotAFile::LinkToEndlessDevice:
            fs::create_symlink("/dev/zero", name);
            break;
        case NotAFile::Unreadable:
            // The text is written before the mode is cleared, as an ordinary user could not open
            // the file for writing afterwards.
            std::ofstream(name) << "\"unreadable\"\r\n";
            ASSERT_EQ(::chmod(name.c_str(), 0), 0);
            break;
        case NotAFile::TooLarge:
            std::ofstream(name) << "\"too large\"\r\n";
            fs::resize_file(name, cap + 1);
            break;
    }
}

bool isInPlace(NotAFile kind, const std::string& name, std::uintmax_t cap) {
    std::error_code error;
    // symlink_status looks at the link itself; following it would report the device behind it and
    // the link case would never match.
    const fs::file_status status = fs::symlink_status(name, error);
    switch (kind) {
        case NotAFile::Directory:
            return fs::is_directory(status);
        case NotAFile::Fifo:
            return fs::is_fifo(status);
        case NotAFile::LinkToEndlessDevice:
            return fs::is_symlink(status) && fs::read_symlink(name, error) == "/dev/zero";
        case NotAFile::Unreadable:
            return fs::is_regular_file(status) && status.permissions() == fs::perms::none;
        case NotAFile::TooLarge:
            return fs::is_regular_file(status) && fs::file_size(name, error) == cap + 1;
    }
    return false;
}
