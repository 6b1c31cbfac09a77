#pragma once

#include <QObject>
#include <QString>

#include "platform/appearance/DesktopColourScheme.h"

// Keeps the windows in the person's light or dark choice, whichever of two voices says it:
// Qt's own (Windows' choice, and from Qt 6.5 some desktops') and the desktop's published
// one (the freedesktop settings portal, which Qt 6.4 never reads).
//
// Qt picks the style for the desktop and, where it can, the palette for the choice. Two
// gaps are filled here, each only while the choice is dark:
// - of the styles Qt picks, only the Windows Vista one (Qt's choice on Windows 10) cannot
//   draw dark: it gives way to Fusion, and comes back when the choice turns light;
// - where Qt knows the choice but keeps its light palette (Qt on GNOME, any desktop under
//   Qt 6.4), the windows take our dark palette, and Qt's again when the choice turns light.
// A palette that is dark already, Qt's or the desktop theme's, is left as it is.
//
// With the "tessorin.look" debug messages on (QT_LOGGING_RULES), it says which style,
// colour scheme and palette the windows have, at start-up and after each change.
class ColourSchemeFollower final : public QObject {
  public:
    explicit ColourSchemeFollower(QObject* parent = nullptr);

  private:
    void follow();
    [[nodiscard]] bool choiceIsDark() const;
    [[nodiscard]] const char* choiceName() const;
    void followWithStyle(bool dark);
    void followWithPalette(bool dark);

    platform::DesktopColourScheme desktop_;
    // The style Qt picked, while Fusion stands in for it; empty otherwise.
    QString replacedStyle_;
    // Whether the windows wear our dark palette rather than Qt's.
    bool darkPaletteOurs_ = false;
};
