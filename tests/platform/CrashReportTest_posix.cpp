#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/crashreport/CrashReport.h"

namespace {

// The signal a stray pointer would bring, sent the way no optimiser can remove. No core:
// the run's crash reader would take this crash on purpose for a real one.
[[gnu::noinline]] void crashHere() {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    std::raise(SIGSEGV);
}

}  // namespace

// The crash is reported with its stack (frames of this test program among it), and the
// program still dies of the signal, so whoever started it sees the crash as before (and
// the system keeps its core, where it keeps one).
TEST(CrashReport, WritesTheSignalAndTheStackThenDiesOfTheSignal) {
    if (!platform::reportCrashesOnStandardError()) {
        GTEST_SKIP() << "the sanitizers report crashes themselves";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(crashHere(), testing::KilledBySignal(SIGSEGV),
                "Tessorin crashed: SIGSEGV.*test_platform.*End of the crash report");
}
