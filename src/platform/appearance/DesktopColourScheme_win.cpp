#include "platform/appearance/DesktopColourScheme.h"

namespace platform {

// Qt reads Windows' own light or dark choice and follows its changes; there is nothing more
// to listen to.
DesktopColourScheme::DesktopColourScheme(QObject* parent) : QObject(parent) {}

void DesktopColourScheme::take(ColourPreference preference) {
    preference_ = preference;
}

}  // namespace platform
