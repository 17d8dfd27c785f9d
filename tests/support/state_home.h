#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

// A fresh working directory, and a fresh state folder outside it named by XDG_STATE_HOME; both
// go afterwards and the variable is as it was. Local time is UTC meanwhile.
class InTempDirWithState : public InTempDir {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The program's recovery folder, which the store makes when it first writes.
    std::string recoveryFolder(const std::string& program) const;
    // The names in it, sorted; none while it does not exist.
    std::vector<std::string> recoveryFiles(const std::string& program) const;
    // Its record files only, without their locks and the like.
    std::vector<std::string> records(const std::string& program) const;
    // The bytes of the record file of that window kind; empty when there is none.
    std::string recordOf(const std::string& program, const std::string& kind) const;
    // Every record file of the program last changed at kLastChange.
    void stampRecords(const std::string& program) const;

    // 2026/12/20 18:05 UTC
    static constexpr std::time_t kLastChange = 1797789900;

    std::filesystem::path stateHome_;

  private:
    std::optional<std::string> previousState_, previousZone_;
};

// Sets the time a file last changed to that many days before now.
void backdate(const std::string& path, int days);
