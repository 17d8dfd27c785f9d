#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Runs the body in a forked child that is killed by SIGALRM after the given seconds, so a
// body that hangs fails instead of stopping the suite. Failures the body records in the
// child make it exit non-zero; the child's own failure lines go to the same output. On Windows,
// the only one of these that there is: the body runs in the test program itself.
::testing::AssertionResult finishesInChild(unsigned seconds, const std::function<void()>& body);

// Called in a child: GTEST_SKIP does not reach the parent, so a child that cannot run its
// case exits with this code and finishesInChild reports it as skipped.
[[noreturn]] void skipChild(const char* reason);

// True when the last finishesInChild call ended by skipChild; the reason is its text.
bool childSkipped(std::string* reason = nullptr);

// Makes the calling process (a child) an unprivileged user when it runs as root, so that
// file modes apply to it. False when that is impossible.
bool runAsUnprivilegedUser();

// Starts the program with these arguments in the working directory, its standard output on a
// pipe whose reading end goes to *out. -1 when it cannot be started.
pid_t startWithOutputPipe(const char* program, const std::vector<std::string>& args, int* out);
