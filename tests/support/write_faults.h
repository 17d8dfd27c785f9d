#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>
#include <ostream>
#include <string>

// Saves that fail part-way or cannot start: a file size limit below the new file's size, a
// read-only target, a read-only working directory. Each save runs in a child process
// (finishesInChild), so the limit and the dropped privileges stay there.
enum class Fault { ShortWrite, ReadOnlyTarget, ReadOnlyDirectory };
inline constexpr Fault kFaults[] = {Fault::ShortWrite, Fault::ReadOnlyTarget,
                                    Fault::ReadOnlyDirectory};

std::string faultName(Fault fault);
void PrintTo(Fault fault, std::ostream* out);

// Runs the save in a child under the fault: the target, or the working directory, made
// read-only first; in the child, the file size limit with SIGXFSZ ignored as the programs ignore
// it, or an unprivileged user for the read-only directory (the child is skipped when there is none,
// as root ignores modes, and childSkipped tells so). The directory is writable again after.
::testing::AssertionResult savesUnder(Fault fault, const std::string& target, rlim_t sizeLimit,
                                      const std::function<void()>& save);
