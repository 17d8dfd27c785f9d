#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A path from its UTF-8 name, and back: a std::string is not UTF-8 to every system's library.
std::filesystem::path utf8Path(const std::string& name);
std::string utf8Name(const std::filesystem::path& path);
// The path as the programs hold one, and as a file dialog gives it: UTF-8 with '/'.
std::string programPath(const std::filesystem::path& path);

// A new, empty folder, only for this user, in the system's temporary folder.
std::filesystem::path makeTempFolder(const std::string& stem);

// Runs each test in a fresh, empty working directory that is removed afterwards.
class InTempDir : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    static void writeBytes(const std::string& name, const std::string& bytes);
    static std::string readBytes(const std::string& name);
    static bool exists(const std::string& name);
    // Names in the working directory, sorted, hidden files included.
    static std::vector<std::string> listing();

    std::filesystem::path dir_;

  private:
    std::filesystem::path previous_;
};
