#include <gtest/gtest.h>

#include <csignal>

#include "platform/crashreport/CrashReport.h"

namespace {

// The signal a stray pointer would bring, sent the way no optimiser can remove.
[[gnu::noinline]] void crashHere() {
    std::raise(SIGSEGV);
}

}  // namespace

// The crash is reported with its stack (frames of this test program among it), and the
// program still dies of the signal, so a core is kept and whoever started it sees the
// crash as before.
TEST(CrashReport, WritesTheSignalAndTheStackThenDiesOfTheSignal) {
    if (!platform::reportCrashesOnStandardError()) {
        GTEST_SKIP() << "the sanitizers report crashes themselves";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(crashHere(), testing::KilledBySignal(SIGSEGV),
                "Tessorin crashed: SIGSEGV.*test_platform.*End of the crash report");
}
