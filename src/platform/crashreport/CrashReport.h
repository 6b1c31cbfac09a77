#pragma once

namespace platform {

// From here on, a crash of the program writes the signal and the calls that led to it to
// standard error before the program dies of it as before (a core, where the system keeps
// one). A desktop's launcher logs standard error, so a crash that cannot be repeated
// still leaves its stack behind; on Windows, Windows' own error reporting does that.
// False where crashes are left to what reports them already (Windows, the sanitizers).
bool reportCrashesOnStandardError();

}  // namespace platform
