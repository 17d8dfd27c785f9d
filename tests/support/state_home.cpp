#include "tests/support/state_home.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace fs = std::filesystem;

void InTempDirWithState::SetUp() {
    InTempDir::SetUp();
    std::string templ = (fs::temp_directory_path() / "forms-state-XXXXXX").string();
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    stateHome_ = templ;
    if (const char* previous = std::getenv("XDG_STATE_HOME"))
        previousState_ = previous;
    ::setenv("XDG_STATE_HOME", templ.c_str(), 1);
}

void InTempDirWithState::TearDown() {
    if (previousState_)
        ::setenv("XDG_STATE_HOME", previousState_->c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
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
    for (const auto& e : fs::directory_iterator(recoveryFolder(program), missing))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void backdate(const std::string& path, int days) {
    const timespec then{std::time(nullptr) - static_cast<std::time_t>(days) * 24 * 60 * 60, 0};
    const timespec times[2] = {then, then};
    ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
}
