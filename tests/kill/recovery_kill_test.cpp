// Kills a program at random moments while the recovery store keeps its window, 50 times for
// each window kind, and at the store's rename, once just before it and once just after, at
// several writes; then starts the program again in the same folder and answers OK. What comes
// back must be the last state whose write was reported done before the kill (or the one being
// written when the kill fell inside a write), whole, and no temporary file may be left.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/state_home.h"

namespace fs = std::filesystem;

namespace {

constexpr int kTrials = 50;

struct Kind {
    const char* name;
    const char* program;
    std::vector<std::string> windows;  // the program's window kinds
};
const Kind kKinds[] = {
    {"board", "vornak", {"entry", "board"}},
    {"entry", "vornak", {"entry", "board"}},
    {"results", "zelbrin", {"results", "card"}},
    {"card", "zelbrin", {"results", "card"}},
};
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

// Starts recovery_loop in the working directory, its standard output on a pipe.
pid_t startLoop(const std::vector<std::string>& args, int* out) {
    return startWithOutputPipe(RECOVERY_LOOP, args, out);
}

// Reads what is there within the time, whole lines only; false at the end of the output.
bool readLines(int fd, std::string& pending, std::vector<std::string>& lines, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return true;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
        lines.push_back(pending.substr(0, end));
        pending.erase(0, end + 1);
    }
    return true;
}

int waitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// What the reports say each window kind's file holds: the state written last, none, and the
// state of a write or removal under way.
struct Expected {
    std::string done = "none";
    std::optional<std::string> underWay;
};

std::map<std::string, Expected> expectedFrom(const std::vector<std::string>& lines) {
    std::map<std::string, Expected> kinds;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string event, kind, hash;
        words >> event >> kind >> hash;
        Expected& e = kinds[kind];
        if (event == "W")
            e.underWay = hash;
        else if (event == "D")
            e.done = hash, e.underWay.reset();
        else if (event == "R")
            e.underWay = "none";
        else if (event == "X")
            e.done = "none", e.underWay.reset();
    }
    return kinds;
}

class KillWhileKept : public InTempDirWithState, public ::testing::WithParamInterface<Kind> {
  protected:
    // A fresh working directory and store for one trial; the program starts there.
    void freshFolders() {
        fs::current_path(dir_);
        for (const fs::path& p : {dir_ / "work", stateHome_})
            fs::remove_all(p);
        fs::create_directories(dir_ / "work");
        fs::create_directories(stateHome_);
        fs::current_path(dir_ / "work");
    }

    // Runs the driver to its kill; returns its reports.
    std::vector<std::string> drive(const std::vector<std::string>& args, std::mt19937* random) {
        int out = -1;
        const pid_t pid = startLoop(args, &out);
        EXPECT_GT(pid, 0);
        std::vector<std::string> lines;
        std::string pending;
        bool open = true;
        // killed only once a write has been reported done
        const auto done = [&] {
            for (const std::string& l : lines)
                if (l.starts_with("D "))
                    return true;
            return false;
        };
        while (open && !done())
            open = readLines(out, pending, lines, 5000);
        if (random && open) {
            const auto until =
                std::chrono::steady_clock::now() +
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(*random));
            while (open && std::chrono::steady_clock::now() < until)
                open = readLines(out, pending, lines, 1);
            ::kill(pid, SIGKILL);
        }
        while (readLines(out, pending, lines, 5000)) {
        }
        ::close(out);
        const int status = waitFor(pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the driver ended by itself, status " << status;
        return lines;
    }

    // Starts the program again, OK to every question; the state each window kind shows.
    std::map<std::string, std::string> recover() {
        int out = -1;
        const pid_t pid = startLoop({"recover", GetParam().name}, &out);
        std::vector<std::string> lines;
        std::string pending;
        while (readLines(out, pending, lines, 10000)) {
        }
        ::close(out);
        const int status = waitFor(pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        std::map<std::string, std::string> shown;
        for (const std::string& line : lines) {
            std::istringstream words(line);
            std::string s, kind, hash;
            words >> s >> kind >> hash;
            if (s == "S")
                shown[kind] = hash;
        }
        return shown;
    }

    // Nothing torn, nothing temporary: what is left is the files the new program took over.
    void checkFolder(const std::map<std::string, std::string>& shown) {
        std::size_t taken = 0;
        for (const auto& [kind, hash] : shown)
            taken += hash != "none";
        std::size_t records = 0;
        for (const std::string& name : recoveryFiles(GetParam().program)) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << "left behind: " << name;
            EXPECT_FALSE(name.ends_with(".bad")) << "unreadable: " << name;
            EXPECT_FALSE(name.ends_with(".old")) << name;
            records += name.ends_with(".txt");
        }
        EXPECT_EQ(records, taken);
    }
};

TEST_P(KillWhileKept, TheLastReportedStateComesBackWhole) {
    const Kind& kind = GetParam();
    std::mt19937 random(20261220);
    int exact = 0, underWay = 0, othersKeptNothing = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        freshFolders();
        const std::vector<std::string> lines =
            drive({"drive", kind.name, std::to_string(random())}, &random);
        for (const std::string& l : lines)
            ASSERT_NE(l, "F") << "a write of the store failed";
        const std::map<std::string, Expected> expected = expectedFrom(lines);
        const std::map<std::string, std::string> shown = recover();
        for (const std::string& window : kind.windows) {
            const auto it = expected.find(window);
            const Expected e = it == expected.end() ? Expected{} : it->second;
            const std::string got = shown.count(window) ? shown.at(window) : "(not told)";
            const bool driven = window == kind.name;
            if (got == e.done) {
                exact += driven;
                othersKeptNothing += !driven && got == "none";
            } else if (e.underWay && got == *e.underWay) {
                underWay += driven;
            } else {
                ADD_FAILURE() << window << " shows " << got << ", last reported " << e.done;
            }
        }
        checkFolder(shown);
        if (HasFailure())
            break;
    }
    std::cout << "recovery, " << kind.name << ": " << kTrials << " kills: " << exact
              << " showed the last state reported done, " << underWay
              << " the state of the write under way at the kill; the program's other window "
              << "showed nothing kept " << othersKeptNothing << " times\n";
}

TEST_P(KillWhileKept, AtTheRenameTheOldOrTheNewStateComesBack) {
    const Kind& kind = GetParam();
    int kills = 0;
    for (const bool before : {true, false}) {
        for (const int at : {1, 2, 7}) {
            SCOPED_TRACE((before ? "before rename " : "after rename ") + std::to_string(at));
            freshFolders();
            const std::vector<std::string> lines =
                drive({"drive", kind.name, std::to_string(at * 7919), before ? "before" : "after",
                       std::to_string(at)},
                      nullptr);
            const std::map<std::string, Expected> expected = expectedFrom(lines);
            const std::map<std::string, std::string> shown = recover();
            ASSERT_FALSE(lines.empty());
            std::istringstream last(lines.back());
            std::string event, window;
            last >> event >> window;
            ASSERT_EQ(event, "W") << "killed inside the write it began";
            const Expected& e = expected.at(window);
            ASSERT_TRUE(e.underWay);
            EXPECT_EQ(shown.at(window), before ? e.done : *e.underWay);
            checkFolder(shown);
            ++kills;
        }
    }
    std::cout << "recovery, " << kind.name << ": " << kills
              << " kills at the store's rename: " << kills / 2
              << " just before it showed the state written before, " << kills / 2
              << " just after it the state it wrote\n";
}

INSTANTIATE_TEST_SUITE_P(, KillWhileKept, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
