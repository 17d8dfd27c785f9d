/*
 * Runs test bodies and programs in child processes. finishesInChild forks, waits and turns the
 * exit status into a GoogleTest result; a skip travels as its own exit status plus a text on a
 * pipe. The outcome of the last call stays in file-level variables, so childSkipped must be asked
 * before the next finishesInChild.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Must differ from 0 and 1, the statuses a finished body gives.
constexpr int kSkipped = 77;

bool lastSkipped = false;
std::string lastReason;
int skipPipe = -1;

}  // namespace

::testing::AssertionResult finishesInChild(unsigned seconds, const std::function<void()>& body) {
    lastSkipped = false;
    lastReason.clear();
    int reasons[2];
    // Close-on-exec keeps a program started by the body from holding the pipe open, which would
    // keep the read below waiting for its end.
    if (::pipe2(reasons, O_CLOEXEC) != 0)
        return ::testing::AssertionFailure() << "no pipe: " << std::strerror(errno);
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return ::testing::AssertionFailure() << "no fork: " << std::strerror(errno);
    if (pid == 0) {
        ::close(reasons[0]);
        skipPipe = reasons[1];
        ::signal(SIGALRM, SIG_DFL);
        ::alarm(seconds);
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    ::close(reasons[1]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    char buffer[512];
    ssize_t n;
    while ((n = ::read(reasons[0], buffer, sizeof buffer)) > 0)
        lastReason.append(buffer, static_cast<std::size_t>(n));
    ::close(reasons[0]);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return ::testing::AssertionFailure() << "still running after " << seconds << " s";
    if (WIFSIGNALED(status))
        return ::testing::AssertionFailure() << "killed by signal " << WTERMSIG(status);
    // Tested before the general non-zero case, which would report the skip as a failure.
    if (WEXITSTATUS(status) == kSkipped) {
        lastSkipped = true;
        return ::testing::AssertionSuccess();
    }
    if (WEXITSTATUS(status) != 0)
        return ::testing::AssertionFailure() << "the child recorded failures (see above)";
    return ::testing::AssertionSuccess();
}

void skipChild(const char* reason) {
    if (skipPipe >= 0)
        (void)!::write(skipPipe, reason, std::strlen(reason));
    std::fflush(nullptr);
    ::_exit(kSkipped);
}

bool childSkipped(std::string* reason) {
    if (reason)
        *reason = lastReason;
    return lastSkipped;
}

bool runAsUnprivilegedUser() {
    if (::geteuid() != 0)
        return true;
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody)
        return false;
    // Groups go first and the user last, since changing groups needs the root rights that setuid
    // gives up for good.
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody->pw_gid) == 0 &&
           ::setuid(nobody->pw_uid) == 0 && ::geteuid() != 0;
}

// The caller closes *out and waits for the process. An execv that fails shows as exit status 127.
pid_t startWithOutputPipe(const char* program, const std::vector<std::string>& args, int* out) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program, argv.data());
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        return -1;
    }
    *out = pipeFds[0];
    return pid;
}
