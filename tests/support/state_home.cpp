/*
 * Gives a test its own state folder and UTC as local time, and reads back the recovery records
 * that programs leave there. SetUp keeps the old variable and zone before it replaces them, and
 * TearDown puts them back before the folders go. The readers build on each other: recoveryFiles
 * lists the folder, records filters that list, and recordOf and stampRecords work on the filtered
 * names.
 */
#include "tests/support/state_home.h"

#include <algorithm>
#include <chrono>

#include "tests/support/environment.h"

namespace fs = std::filesystem;

namespace {

void setTime(const std::string& path, std::time_t when) {
    // file_clock may count from another epoch than the system clock, hence the conversion. A
    // failure is dropped, so a missing file is passed over silently.
    std::error_code ignored;
    fs::last_write_time(
        path, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(when)),
        ignored);
}

}  // namespace

void InTempDirWithState::SetUp() {
    InTempDir::SetUp();
    stateHome_ = makeTempFolder("forms-state-");
    ASSERT_FALSE(stateHome_.empty());
    previousState_ = variable(kStateHomeVariable);
    previousZone_ = timeZone();
    setVariable(kStateHomeVariable, stateHome_.string());
    useTimeZone("UTC");
}

void InTempDirWithState::TearDown() {
    setVariable(kStateHomeVariable, previousState_);
    useTimeZone(previousZone_);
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
    // With an error code, a folder that cannot be opened yields an end iterator instead of an
    // exception, so the loop does not run.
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
    // The kind is matched between hyphens, as in "-board-41.txt". With several records of one kind
    // the first in text order wins, so process 10 comes before process 9.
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
    // The days are widened to time_t before multiplying; 3 days give 259200 seconds.
    setTime(path, std::time(nullptr) - static_cast<std::time_t>(days) * 24 * 60 * 60);
}
