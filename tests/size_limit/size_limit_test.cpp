// Each program, started as a shell starts it under a file size limit (ulimit -f), saves a
// file that the limit cuts short. The program must live on, say that the file was not
// written, keep the old file and leave no temporary file.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "tests/support/state_home.h"

namespace {

using Lines = std::vector<std::string>;

struct Program {
    const char* name;
    const char* driven;  // the program's main() with its person, see driver.h
    rlim_t limit;
    std::string file;  // the file the limit cuts short
    std::string old;
    Lines output;      // what the person saw and heard from the program
    Lines afterwards;  // the working directory once it has ended
};

void PrintTo(const Program& p, std::ostream* out) {
    *out << p.name;
}

// 25 names of 48 bytes each: 1,200 bytes.
std::string namesOver1KiB() {
    std::string names;
    for (int i = 10; i < 35; ++i)
        names += "\"Entrant " + std::to_string(i) + " " + std::string(33, 'n') + "\"\r\n";
    return names;
}

const Program kPrograms[] = {
    {"Vornak",
     VORNAK_DRIVEN,
     1024,
     "vornak.txt",
     namesOver1KiB(),
     {"box: vornak.txtを書き込めませんでした。", "entries shown: 26", "alive"},
     {"topt.txt", "vornak.txt"}},
    {"Zelbrin",
     ZELBRIN_DRIVEN,
     64,
     "#.txt",
     "\"\"\r\n",
     {"box: #.txtを書き込めませんでした。", "alive"},
     {"#.txt"}},
};

struct Ended {
    int status = 0;
    std::string output;
};

// Starts the program as a shell would under `ulimit -f`: the signal at its default, the limit
// set, standard output on a pipe. Killed after 30 s.
Ended runUnderLimit(const char* program, rlim_t limit) {
    int out[2];
    EXPECT_EQ(::pipe(out), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit size{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
            ::_exit(126);
        ::execl(program, program, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    Ended ended;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        pollfd ready{out[0], POLLIN, 0};
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ADD_FAILURE() << program << " still running after 30 s";
            break;
        }
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        ended.output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    ::waitpid(pid, &ended.status, 0);
    return ended;
}

Lines linesOf(const std::string& text) {
    Lines lines;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
        end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
    }
    return lines;
}

// The program's recovery store is a folder of the test's own (XDG_STATE_HOME).
class UnderSizeLimit : public InTempDirWithState, public ::testing::WithParamInterface<Program> {};

TEST_P(UnderSizeLimit, AFileCutShortIsToldAndTheProgramLivesOn) {
    const Program& p = GetParam();
    writeBytes(p.file, p.old);
    const Ended ended = runUnderLimit(p.driven, p.limit);
    EXPECT_FALSE(WIFSIGNALED(ended.status))
        << p.name << " killed by signal " << WTERMSIG(ended.status) << "; it printed:\n"
        << ended.output;
    EXPECT_EQ(WEXITSTATUS(ended.status), 0);
    // The recovery store keeps what the window holds. Under the same limit its write fails too,
    // and it says so once, when the program lives long enough to write.
    Lines output = linesOf(ended.output);
    const std::string stored = "box: 自動保存できませんでした。";
    EXPECT_LE(std::count(output.begin(), output.end(), stored), 1);
    std::erase(output, stored);
    EXPECT_EQ(output, p.output);
    EXPECT_EQ(readBytes(p.file), p.old);
    EXPECT_EQ(listing(), p.afterwards) << "nothing else is written or left behind";
}

INSTANTIATE_TEST_SUITE_P(, UnderSizeLimit, ::testing::ValuesIn(kPrograms),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
