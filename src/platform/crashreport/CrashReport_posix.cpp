#include "platform/crashreport/CrashReport.h"

#include <execinfo.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace platform {

namespace {

constexpr int kDeepestFrames = 64;
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// A stack that overflowed leaves no room to report on, so the report has its own.
constexpr std::size_t kReportStackSize = 64 * 1024;
alignas(16) char reportStack[kReportStackSize];

// strsignal may allocate or look at the locale; these are constants.
const char* nameOf(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV (segmentation fault)";
        case SIGBUS:
            return "SIGBUS (bus error)";
        case SIGILL:
            return "SIGILL (illegal instruction)";
        case SIGFPE:
            return "SIGFPE (arithmetic error)";
        case SIGABRT:
            return "SIGABRT (aborted)";
        default:
            return "a fatal signal";
    }
}

void say(const char* text) {
    const std::size_t length = std::strlen(text);
    (void)!write(STDERR_FILENO, text, length);
}

// Only what may run in a signal handler: write(2), and backtrace with its symbols written
// straight to the descriptor, with no memory allocated (the unwinder was loaded at set-up).
void reportAndDie(int signal) {
    say("Tessorin crashed: ");
    say(nameOf(signal));
    say("\n");
    void* frames[kDeepestFrames];
    const int depth = backtrace(frames, kDeepestFrames);
    backtrace_symbols_fd(frames, depth, STDERR_FILENO);
    say("End of the crash report.\n");
    // The handler was reset as it ran: the signal now ends the program as it would have.
    raise(signal);
}

}  // namespace

bool reportCrashesOnStandardError() {
// The sanitizers catch these signals themselves, with a better report.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
    return false;
#endif
#endif
    // The first backtrace loads the unwinder, which allocates: done now, not in the crash.
    void* warmUp[1];
    backtrace(warmUp, 1);

    stack_t stack{};
    stack.ss_sp = reportStack;
    stack.ss_size = sizeof reportStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = reportAndDie;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) {
        sigaction(signal, &action, nullptr);
    }
    return true;
}

}  // namespace platform
