/*
 * Moves the whole process into a new temporary directory for each test and back out again. The
 * file helpers resolve relative names against that directory, so they belong between SetUp and
 * TearDown.
 */
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

void InTempDir::SetUp() {
    previous_ = fs::current_path();
    std::string templ = (fs::temp_directory_path() / "forms-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir_ = templ;
    fs::current_path(dir_);
}

void InTempDir::TearDown() {
    // Leaves the directory before it is removed.
    fs::current_path(previous_);
    std::error_code ec;
    // A test may have taken away the owner's write permission, without which the entries could not
    // be deleted.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
}

void InTempDir::writeBytes(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string InTempDir::readBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    // A missing file reads as an empty string, just like an empty one.
    s << in.rdbuf();
    return s.str();
}

bool InTempDir::exists(const std::string& name) {
    return fs::exists(name);
}

std::vector<std::string> InTempDir::listing() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("."))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
