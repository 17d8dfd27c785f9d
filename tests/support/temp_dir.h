#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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
