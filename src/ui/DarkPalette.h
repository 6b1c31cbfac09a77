#pragma once

#include <QPalette>

// The colours the windows take while the desktop asks for dark and Qt's own palette is
// light: Fusion's greys and blue, dark, so that a window beside Qt's own dark ones (KDE's,
// Windows') looks the same.
QPalette darkPalette();

// Whether a palette already draws windows dark, whoever made it.
bool isDark(const QPalette& palette);
