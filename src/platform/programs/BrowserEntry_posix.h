#pragma once

namespace platform {

// Whether the menu entry of the desktop's default web browser says the browser does not
// tell the desktop when its window is up (StartupNotify=false). The programs we start are
// that browser, or the helper that runs its entry. An entry that does not say either way
// counts as telling: GTK and Qt programs answer the startup id they are handed whatever
// their entry says.
bool defaultBrowserKeepsQuietAboutItsWindow();

}  // namespace platform
