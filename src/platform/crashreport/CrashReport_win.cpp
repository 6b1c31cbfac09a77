#include "platform/crashreport/CrashReport.h"

namespace platform {

// Windows Error Reporting keeps a crash's dump and module list already.
bool reportCrashesOnStandardError() {
    return false;
}

}  // namespace platform
