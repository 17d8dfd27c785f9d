/*
 * Makes private temporary folders, runs a test inside one, and converts between UTF-8 names and
 * paths. SetUp remembers the old working directory and moves into the new folder; TearDown goes
 * back and removes it. The file helpers take names relative to the working directory, so they
 * depend on SetUp having moved there.
 */
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

fs::path makeTempFolder(const std::string& stem) {
    static std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path dir =
            fs::temp_directory_path() / (stem + std::to_string(random() % 1000000000));
        std::error_code taken;
        // create_directory returns false for a folder that already exists, so another run's folder
        // is not taken over; the next attempt draws a new number.
        if (fs::create_directory(dir, taken)) {
            fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, taken);
            return dir;
        }
    }
    ADD_FAILURE() << "no temporary folder " << stem << "... could be made";
    return {};
}

void InTempDir::SetUp() {
    previous_ = fs::current_path();
    dir_ = makeTempFolder("forms-test-");
    ASSERT_FALSE(dir_.empty());
    fs::current_path(dir_);
}

void InTempDir::TearDown() {
    // The working directory is left first, since some systems refuse to remove a folder in use.
    fs::current_path(previous_);
    std::error_code ec;
    // Read-only files stop their removal on some systems.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (fs::recursive_directory_iterator it(dir_, ec), end; !ec && it != end; it.increment(ec))
        if (!it->is_symlink(ec))
            fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
}

fs::path utf8Path(const std::string& name) {
    // A path built from char8_t text is read as UTF-8, whatever the system's narrow encoding is.
    return fs::path(std::u8string(name.begin(), name.end()));
}

std::string utf8Name(const fs::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}

std::string programPath(const fs::path& path) {
    const std::u8string name = path.generic_u8string();
    return std::string(name.begin(), name.end());
}

void InTempDir::writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(utf8Path(name), std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string InTempDir::readBytes(const std::string& name) {
    std::ifstream in(utf8Path(name), std::ios::binary);
    std::ostringstream s;
    // A file that cannot be opened gives empty text, the same as an empty file; exists() tells
    // them apart.
    s << in.rdbuf();
    return s.str();
}

bool InTempDir::exists(const std::string& name) {
    return fs::exists(utf8Path(name));
}

std::vector<std::string> InTempDir::listing() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("."))
        names.push_back(utf8Name(e.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}
