// GLib names a struct member `signals`, which Qt defines as a macro: GIO comes first.
#include "platform/gio/GioLibrary_posix.h"

#include "platform/programs/BrowserEntry_posix.h"

namespace platform {

bool defaultBrowserKeepsQuietAboutItsWindow() {
    const GioAppInfo handler = defaultWebBrowser();
    if (!handler) {
        return false;
    }
    const std::optional<bool> notifies = gio()->entryFlagIfSet(handler.get(), "StartupNotify");
    return notifies.has_value() && !*notifies;
}

}  // namespace platform
