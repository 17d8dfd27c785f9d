#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// The fuzzers that drive windows read real files: each runs in a directory of its own,
// removed when the fuzzer ends.
inline void enterScratchDirectory() {
    static std::string dir = (std::filesystem::temp_directory_path() / "fuzz-XXXXXX").string();
    if (!::mkdtemp(dir.data()) || ::chdir(dir.c_str()) != 0) {
        std::perror("fuzz: no scratch directory");
        std::abort();
    }
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    });
}

inline void putFile(const char* name, const std::string& bytes) {
    std::FILE* f = std::fopen(name, "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f))
        std::abort();
}

inline void check(bool condition) {
    if (!condition)
        std::abort();
}
