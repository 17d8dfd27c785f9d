#include "tests/support/child_process.h"

// Windows has no fork: the body runs in this process, and the time limit that ctest sets on the
// whole test program stops a body that hangs.
::testing::AssertionResult finishesInChild(unsigned, const std::function<void()>& body) {
    const bool failedBefore = ::testing::Test::HasFailure();
    body();
    if (!failedBefore && ::testing::Test::HasFailure())
        return ::testing::AssertionFailure() << "the body failed";
    return ::testing::AssertionSuccess();
}
