#pragma once

#include <sys/resource.h>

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

// In the test, before the child starts: the target, or the working directory, made read-only.
void prepareFault(Fault fault, const std::string& target);
// In the child: the file size limit with SIGXFSZ ignored, or an unprivileged user for the
// read-only directory (the child is skipped when there is none, as root ignores modes).
void enterFault(Fault fault, rlim_t sizeLimit);
// In the test, after the child: the working directory writable again.
void endFault();
