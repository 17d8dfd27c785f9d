/*
 * Runs a save in a child process under a chosen fault and returns how the child finished. File
 * modes are changed in the parent before the child starts, while the size limit and the change of
 * user are applied inside the child, just before the save.
 */
#include "tests/support/write_faults.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/safe_file.h"
#include "tests/support/child_process.h"

std::string faultName(Fault fault) {
    switch (fault) {
        case Fault::ShortWrite:
            return "ShortWrite";
        case Fault::ReadOnlyTarget:
            return "ReadOnlyTarget";
        case Fault::ReadOnlyDirectory:
            return "ReadOnlyDirectory";
    }
    return {};
}

void PrintTo(Fault fault, std::ostream* out) {
    *out << faultName(fault);
}

namespace {

void prepareFault(Fault fault, const std::string& target) {
    // ShortWrite matches neither branch, as it needs nothing prepared on disk.
    if (fault == Fault::ReadOnlyTarget) {
        ASSERT_EQ(::chmod(target.c_str(), 0444), 0) << target;
    }
    if (fault == Fault::ReadOnlyDirectory) {
        ASSERT_EQ(::chmod(".", 0555), 0);
    }
}

void enterFault(Fault fault, rlim_t sizeLimit) {
    if (fault == Fault::ShortWrite) {
        // Left at its default, SIGXFSZ would end the child; ignored, the write past the limit
        // returns an error the save can handle.
        ignoreFileSizeSignal();  // as each program does first
        const rlimit limit{sizeLimit, sizeLimit};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    if (fault == Fault::ReadOnlyDirectory && !runAsUnprivilegedUser())
        skipChild("no unprivileged user to become, and root ignores directory modes");
}

}  // namespace

::testing::AssertionResult savesUnder(Fault fault, const std::string& target, rlim_t sizeLimit,
                                      const std::function<void()>& save) {
    prepareFault(fault, target);
    // The result is held so that the directory's mode is put back before returning.
    const ::testing::AssertionResult result = finishesInChild(20, [&] {
        enterFault(fault, sizeLimit);
        save();
    });
    ::chmod(".", 0755);
    return result;
}
