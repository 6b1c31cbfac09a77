/*
 * Loads GIO at run time on first use, looking up each needed function by name into one table. If
 * any lookup fails, gio() returns nullptr for the rest of the process. The table lives in a
 * function-local static, so it is built once and reused. entryFlagIfSet reads a key only from a
 * desktop entry that has it; entryFlag reads an absent key as false.
 */
#include "platform/gio/GioLibrary_posix.h"

#include <QLibrary>
#include <optional>

namespace platform {

namespace {

template <typename Function>
bool resolve(QLibrary& library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<GioFunctions> loadGio() {
    // Never unloaded: GLib's type system cannot take a library away once it has run.
    static QLibrary library(QStringLiteral("gio-2.0"), 0);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    GioFunctions functions{};
    // One missing symbol makes the whole table unusable, so callers never get a partly filled one.
    if (!resolve(library, "g_app_info_get_default_for_uri_scheme", functions.defaultForUriScheme) ||
        !resolve(library, "g_app_info_get_commandline", functions.commandLine) ||
        !resolve(library, "g_object_unref", functions.unref) ||
        !resolve(library, "g_desktop_app_info_get_type", functions.desktopAppInfoType) ||
        !resolve(library, "g_type_check_instance_is_a", functions.isA) ||
        !resolve(library, "g_desktop_app_info_get_boolean", functions.desktopBoolean) ||
        !resolve(library, "g_desktop_app_info_has_key", functions.desktopHasKey)) {
        return std::nullopt;
    }
    return functions;
}

}  // namespace

bool GioFunctions::entryFlag(GAppInfo* info, const char* key) const {
    return entryFlagIfSet(info, key).value_or(false);
}

std::optional<bool> GioFunctions::entryFlagIfSet(GAppInfo* info, const char* key) const {
    // Only desktop-entry app infos carry keys; any other kind gives nothing instead of a wrong
    // cast.
    if (!isA(reinterpret_cast<GTypeInstance*>(info), desktopAppInfoType())) {
        return std::nullopt;
    }
    auto* entry = reinterpret_cast<GDesktopAppInfo*>(info);
    if (desktopHasKey(entry, key) == FALSE) {
        return std::nullopt;
    }
    return desktopBoolean(entry, key) != FALSE;
}

const GioFunctions* gio() {
    static const std::optional<GioFunctions> loaded = loadGio();
    return loaded ? &*loaded : nullptr;
}

GioAppInfo defaultWebBrowser() {
    // When GIO failed to load, the handle is empty and its deleter never runs.
    return GioAppInfo(gio() == nullptr ? nullptr : gio()->defaultForUriScheme("http"));
}

}  // namespace platform
