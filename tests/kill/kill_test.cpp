// Kills a program at random moments while it saves, 200 times for each file kind, and
// checks each time that every file holds its old or its new bytes, whole, and that at most
// one temporary file of it was left, which the next save removes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/safe_file.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKills = 200;

struct Kind {
    const char* name;                // the save_loop argument
    std::vector<std::string> files;  // what it writes
};

const Kind kKinds[] = {
    {"bracket", {"%Kill Cup.txt"}},
    {"entrants", {"vornak.txt", "topt.txt"}},
    {"results",
     {"#11\xe6\x9c\x88"
      "24\xe6\x97\xa5"
      "ABC.txt"}},
    {"card", {"$2001.11.24ABC.txt"}},
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// Starts save_loop in the working directory, its standard output on a pipe.
pid_t startSaveLoop(const std::vector<std::string>& args, int* out) {
    return startWithOutputPipe(SAVE_LOOP, args, out);
}

// Runs save_loop to its end; returns its exit status.
int runToEnd(const std::vector<std::string>& args) {
    int out = -1;
    const pid_t pid = startSaveLoop(args, &out);
    ::close(out);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class KillDuringSave : public InTempDir, public ::testing::WithParamInterface<Kind> {
  protected:
    // The bytes each file holds after one version is saved into an empty directory.
    std::map<std::string, std::string> versionBytes(int version) {
        for (const auto& e : fs::directory_iterator("."))
            fs::remove_all(e.path());
        EXPECT_EQ(runToEnd({GetParam().name, std::to_string(version)}), 0);
        std::map<std::string, std::string> bytes;
        for (const std::string& f : GetParam().files)
            bytes[f] = readBytes(f);
        return bytes;
    }

    // Names in the directory that are not the kind's files.
    std::vector<std::string> leftovers() {
        std::vector<std::string> names;
        for (const std::string& n : listing()) {
            const auto& files = GetParam().files;
            if (std::find(files.begin(), files.end(), n) == files.end())
                names.push_back(n);
        }
        return names;
    }
};

TEST_P(KillDuringSave, OldOrNewBytesAndOneTemporaryFileAtMost) {
    const Kind& kind = GetParam();
    const auto v0 = versionBytes(0);
    const auto v1 = versionBytes(1);
    for (const std::string& f : kind.files)
        ASSERT_FALSE(v0.at(f).empty()) << f;
    ASSERT_NE(v0, v1);

    std::mt19937 random(20240607);
    std::uniform_int_distribution<int> delayMicros(0, 20000);
    int held = 0, leftTemporary = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        for (const auto& [f, bytes] : v0)
            writeBytes(f, bytes);
        int out = -1;
        const pid_t pid = startSaveLoop({kind.name}, &out);
        ASSERT_GT(pid, 0);
        char ready = 0;
        const bool started = ::read(out, &ready, 1) == 1;
        ::close(out);
        if (started)
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(started) << "save_loop ended before its first save";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        bool whole = true;
        for (const std::string& f : kind.files) {
            const std::string now = readBytes(f);
            const bool oldOrNew = now == v0.at(f) || now == v1.at(f);
            EXPECT_TRUE(oldOrNew) << f << " holds " << now.size() << " bytes that are neither";
            whole = whole && oldOrNew;
        }
        held += whole;

        const std::vector<std::string> left = leftovers();
        EXPECT_LE(left.size(), 1u);
        std::set<std::string> temporaries;
        for (const std::string& f : kind.files)
            temporaries.insert(temporaryFileName(f));
        for (const std::string& n : left)
            EXPECT_TRUE(temporaries.count(n)) << "left behind: " << n;
        leftTemporary += !left.empty();

        // The next save of each file removes what the killed one left.
        for (const std::string& f : kind.files)
            ASSERT_TRUE(replaceFile(f, readBytes(f)));
        EXPECT_TRUE(leftovers().empty());
        if (HasFatalFailure() || HasFailure())
            break;
    }
    std::cout << kind.name << ": held " << held << " of " << kKills << "; " << leftTemporary
              << " kills left a temporary file, removed by the next save\n";
    EXPECT_EQ(held, kKills);
}

INSTANTIATE_TEST_SUITE_P(, KillDuringSave, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
