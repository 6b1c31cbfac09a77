// GLib names a struct member `signals`, which Qt defines as a macro: GIO comes first.
#include "platform/gio/GioLibrary_posix.h"

#include "platform/programs/BrowserEntry_posix.h"

namespace platform {

bool defaultBrowserKeepsQuietAboutItsWindow() {
    const GioFunctions* functions = gio();
    if (functions == nullptr) {
        return false;
    }
    GAppInfo* handler = functions->defaultForUriScheme("http");
    if (handler == nullptr) {
        return false;
    }
    const std::optional<bool> notifies = functions->entryFlagIfSet(handler, "StartupNotify");
    functions->unref(handler);
    return notifies.has_value() && !*notifies;
}

}  // namespace platform
