/*
 * Gives a benchmark an empty folder to write bare file names into; the working directory belongs
 * to the whole process, so two of these must end in reverse order.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// Makes a fresh temporary folder the working directory while it lives.
class InScratchDir {
  public:
    InScratchDir() {
        previous_ = std::filesystem::current_path();
        // mkdtemp overwrites the six X's in place, hence a writable string.
        std::string templ = (std::filesystem::temp_directory_path() / "bench-XXXXXX").string();
        if (mkdtemp(templ.data()) == nullptr)
            throw std::runtime_error("no scratch folder");
        dir_ = templ;
        std::filesystem::current_path(dir_);
    }
    ~InScratchDir() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    InScratchDir(const InScratchDir&) = delete;
    InScratchDir& operator=(const InScratchDir&) = delete;

  private:
    std::filesystem::path previous_, dir_;
};
