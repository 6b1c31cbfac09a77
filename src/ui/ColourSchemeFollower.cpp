/*
 * Decides whether the person's choice is dark from Qt's style hints and the desktop's own scheme,
 * and on each change from either, queued, runs follow, which adjusts the application's style and
 * then its palette. replacedStyle_ and darkPaletteOurs_ record what was changed, so a light choice
 * undoes only that.
 */
#include "ui/ColourSchemeFollower.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleHints>
#include <QtGlobal>

#include "ui/DarkPalette.h"

namespace {

// Debug messages are off by default; warnings and above stay on.
Q_LOGGING_CATEGORY(lcLook, "tessorin.look", QtWarningMsg)

using platform::ColourPreference;

const QString kStyleWithoutDark = QStringLiteral("windowsvista");
const QString kStyleForDark = QStringLiteral("fusion");

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
ColourPreference qtsChoice() {
    switch (QGuiApplication::styleHints()->colorScheme()) {
        case Qt::ColorScheme::Dark:
            return ColourPreference::Dark;
        case Qt::ColorScheme::Light:
            return ColourPreference::Light;
        // Any other value, such as an unknown scheme, says nothing either way.
        default:
            return ColourPreference::None;
    }
}
#else
// Qt 6.4 reads no light or dark choice at all.
ColourPreference qtsChoice() {
    return ColourPreference::None;
}
#endif

// A style dressed by a proxy is still the style underneath it.
QString styleName() {
    const QStyle* style = QApplication::style();
    // Unwrapping the proxy lets the Vista comparison see the real style.
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
        style = proxy->baseStyle();
    }
    return style->name();
}

}  // namespace

ColourSchemeFollower::ColourSchemeFollower(QObject* parent) : QObject(parent) {
    // Runs once at construction, so the starting choice applies before any change arrives.
    follow();
    // Queued: the style and palette change after Qt has finished handing its own round.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this,
            &ColourSchemeFollower::follow, Qt::QueuedConnection);
#endif
    connect(&desktop_, &platform::DesktopColourScheme::changed, this, &ColourSchemeFollower::follow,
            Qt::QueuedConnection);
}

bool ColourSchemeFollower::choiceIsDark() const {
    // Either voice saying dark wins: Qt light with desktop dark still gives true.
    return qtsChoice() == ColourPreference::Dark || desktop_.preference() == ColourPreference::Dark;
}

const char* ColourSchemeFollower::choiceName() const {
    if (choiceIsDark()) {
        return "dark";
    }
    const bool light =
        qtsChoice() == ColourPreference::Light || desktop_.preference() == ColourPreference::Light;
    return light ? "light" : "unknown";
}

void ColourSchemeFollower::follow() {
    const bool dark = choiceIsDark();
    followWithStyle(dark);
    followWithPalette(dark);
    qCDebug(lcLook, "style %s, colour scheme %s, palette %s", qUtf8Printable(styleName()),
            choiceName(), darkPaletteOurs_ ? "ours" : "Qt's");
}

void ColourSchemeFollower::followWithStyle(bool dark) {
    const QString style = styleName();
    // Only the Vista style, in any case of its name, is swapped, and its name kept to restore
    // later.
    if (dark && style.compare(kStyleWithoutDark, Qt::CaseInsensitive) == 0) {
        replacedStyle_ = style;
        QApplication::setStyle(kStyleForDark);
    } else if (!dark && !replacedStyle_.isEmpty()) {
        QApplication::setStyle(replacedStyle_);
        replacedStyle_.clear();
    }
}

void ColourSchemeFollower::followWithPalette(bool dark) {
    // Our palette goes on only once, and never over a palette that is already dark.
    if (dark && !darkPaletteOurs_ && !isDark(QApplication::palette())) {
        QApplication::setPalette(darkPalette());
        darkPaletteOurs_ = true;
    } else if (!dark && darkPaletteOurs_) {
        // A palette that sets no colour gives every window Qt's own again.
        QApplication::setPalette(QPalette());
        darkPaletteOurs_ = false;
    }
}
