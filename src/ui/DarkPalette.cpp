/*
 * Builds one dark palette from a few fixed colours, deriving shades with lighter and darker, and
 * judges darkness by the window colour's lightness.
 */
#include "ui/DarkPalette.h"

#include <QColor>

namespace {

const QColor kWindow(0x32, 0x32, 0x32);
// Edit boxes and lists sit a step deeper than the window around them.
const QColor kBase(0x24, 0x24, 0x24);
const QColor kText(0xf0, 0xf0, 0xf0);
const QColor kDisabledText(0x82, 0x82, 0x82);
const QColor kHighlight(0x30, 0x8c, 0xc6);
const QColor kLink(0x5a, 0xb4, 0xf0);

// HSL lightness runs 0 to 255; kWindow's grey at 50 counts as dark, a light grey near 240 does
// not.
constexpr int kDarkestLightWindow = 128;

}  // namespace

QPalette darkPalette() {
    // Arguments run window text, button, light, dark, mid, text, bright text, base, window; with
    // kWindow's value 50, lighter(150) gives 75 and darker(150) about 33.
    QPalette palette(kText, kWindow, kWindow.lighter(150), kWindow.darker(150), kWindow.darker(130),
                     kText, kText, kBase, kWindow);
    palette.setColor(QPalette::Midlight, kWindow.lighter(120));
    palette.setColor(QPalette::Shadow, kWindow.darker(200));
    palette.setColor(QPalette::AlternateBase, kWindow);
    palette.setColor(QPalette::Highlight, kHighlight);
    palette.setColor(QPalette::HighlightedText, kText);
    palette.setColor(QPalette::Link, kLink);
    palette.setColor(QPalette::LinkVisited, kLink.darker(130));
    palette.setColor(QPalette::ToolTipBase, kWindow.lighter(150));
    palette.setColor(QPalette::ToolTipText, kText);
    QColor placeholder = kText;
    placeholder.setAlpha(128);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Disabled, role, kDisabledText);
    }
    // Disabled edit boxes take the window colour, so they read as flat.
    palette.setColor(QPalette::Disabled, QPalette::Base, kWindow);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, kWindow.lighter(160));
    return palette;
}

bool isDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < kDarkestLightWindow;
}
