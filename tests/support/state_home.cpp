/*
 * Gives each test a state folder of its own by pointing XDG_STATE_HOME at a new temporary folder,
 * with TZ set to UTC, and puts both variables back at the end. The queries build on one another:
 * recoveryFiles lists the folder, records filters that list, and recordOf and stampRecords work on
 * the filtered names.
 */
#include "tests/support/state_home.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// Copies the value, because later changes to the environment may invalidate getenv's pointer. An
// unset variable gives nullopt, which restore() keeps apart from one set to empty.
std::optional<std::string> variable(const char* name) {
    if (const char* value = std::getenv(name))
        return value;
    return std::nullopt;
}

void restore(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

void setTime(const std::string& path, std::time_t when) {
    const timespec times[2] = {{when, 0}, {when, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

}  // namespace

void InTempDirWithState::SetUp() {
    InTempDir::SetUp();
    // mkdtemp overwrites the six X's in place, so it needs a writable string.
    std::string templ = (fs::temp_directory_path() / "forms-state-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    stateHome_ = templ;
    // Both old values must be read before the setenv calls replace them.
    previousState_ = variable("XDG_STATE_HOME");
    previousZone_ = variable("TZ");
    ::setenv("XDG_STATE_HOME", templ.c_str(), 1);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
}

void InTempDirWithState::TearDown() {
    restore("XDG_STATE_HOME", previousState_);
    restore("TZ", previousZone_);
    ::tzset();
    std::error_code ignored;
    fs::remove_all(stateHome_, ignored);
    InTempDir::TearDown();
}

std::string InTempDirWithState::recoveryFolder(const std::string& program) const {
    return (stateHome_ / program / "recovery").string();
}

std::vector<std::string> InTempDirWithState::recoveryFiles(const std::string& program) const {
    std::vector<std::string> names;
    std::error_code missing;
    // With an error code, a folder that does not exist gives an empty loop instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(recoveryFolder(program), missing))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> InTempDirWithState::records(const std::string& program) const {
    std::vector<std::string> kept;
    for (const std::string& name : recoveryFiles(program))
        if (name.ends_with(".txt"))
            kept.push_back(name);
    return kept;
}

std::string InTempDirWithState::recordOf(const std::string& program,
                                         const std::string& kind) const {
    // The hyphens on both sides keep a kind from matching part of a longer word; the first match
    // in sorted order wins.
    for (const std::string& name : records(program))
        if (name.find("-" + kind + "-") != std::string::npos)
            return readBytes(recoveryFolder(program) + "/" + name);
    return {};
}

void InTempDirWithState::stampRecords(const std::string& program) const {
    for (const std::string& name : records(program))
        setTime(recoveryFolder(program) + "/" + name, kLastChange);
}

void backdate(const std::string& path, int days) {
    // Two days, for example, go back 172800 seconds.
    setTime(path, std::time(nullptr) - static_cast<std::time_t>(days) * 24 * 60 * 60);
}
