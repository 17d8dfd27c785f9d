#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

// A fresh working directory, and a fresh state folder outside it named by XDG_STATE_HOME; both
// go afterwards and the variable is as it was.
class InTempDirWithState : public InTempDir {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The program's recovery folder, which the store makes when it first writes.
    std::string recoveryFolder(const std::string& program) const;
    // The names in it, sorted; none while it does not exist.
    std::vector<std::string> recoveryFiles(const std::string& program) const;

    std::filesystem::path stateHome_;

  private:
    std::optional<std::string> previousState_;
};

// Sets the time a file last changed to that many days before now.
void backdate(const std::string& path, int days);
