#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QLoggingCategory>
#include <functional>
#include <utility>

#include "platform/appearance/DesktopColourScheme.h"

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcPortal, "tessorin.look", QtWarningMsg)

// GNOME, KDE and the other freedesktop desktops publish the choice through the settings
// portal (xdg-desktop-portal), which every program may read, sandboxed or not.
const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColourScheme = QStringLiteral("color-scheme");

// The portal's numbers: 0 no preference, 1 prefer dark, 2 prefer light; anything else
// is a newer meaning we do not know, so no preference.
ColourPreference fromPortal(QVariant value) {
    // Read wraps the value in a variant of its own (ReadOne, of newer portals, does not);
    // unwrapping every layer reads both.
    while (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    bool isNumber = false;
    const uint number = value.toUInt(&isNumber);
    if (!isNumber) {
        return ColourPreference::None;
    }
    switch (number) {
        case 1:
            return ColourPreference::Dark;
        case 2:
            return ColourPreference::Light;
        default:
            return ColourPreference::None;
    }
}

const char* nameOf(ColourPreference preference) {
    switch (preference) {
        case ColourPreference::Dark:
            return "dark";
        case ColourPreference::Light:
            return "light";
        default:
            return "no preference";
    }
}

// Hands a preference the portal told to the one who asked.
using Take = std::function<void(ColourPreference)>;

// Receives the portal's SettingChanged signal, which Qt D-Bus delivers only to a slot. It
// takes the whole message: Qt 6.4 will not connect a slot that names a variant argument.
class PortalSettingsListener final : public QObject {
    Q_OBJECT

  public:
    PortalSettingsListener(Take take, QObject* parent) : QObject(parent), take_(std::move(take)) {}

  public slots:
    void settingChanged(const QDBusMessage& message) {
        const QVariantList arguments = message.arguments();
        if (arguments.size() == 3 && arguments.at(0).toString() == kAppearance &&
            arguments.at(1).toString() == kColourScheme) {
            take_(fromPortal(arguments.at(2)));
        }
    }

  private:
    Take take_;
};

void listenForChanges(QDBusConnection& bus, QObject* owner, Take take) {
    auto* listener = new PortalSettingsListener(std::move(take), owner);
    bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"),
                listener, SLOT(settingChanged(QDBusMessage)));
}

// Asked without waiting: a portal that is slow to start must not hold the window back.
void askOnce(QDBusConnection& bus, QObject* owner, Take take) {
    QDBusMessage read = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                       kSettingsInterface, QStringLiteral("Read"));
    read << kAppearance << kColourScheme;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(read), owner);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, owner,
                     [take = std::move(take)](QDBusPendingCallWatcher* answered) {
                         const QDBusPendingReply<QDBusVariant> reply = *answered;
                         if (reply.isError()) {
                             qCDebug(lcPortal, "no colour scheme from the settings portal: %s",
                                     qUtf8Printable(reply.error().message()));
                         } else {
                             take(fromPortal(reply.value().variant()));
                         }
                         answered->deleteLater();
                     });
}

}  // namespace

DesktopColourScheme::DesktopColourScheme(QObject* parent) : QObject(parent) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;  // no desktop session: nothing publishes a choice
    }
    const Take take = [this](ColourPreference preference) { this->take(preference); };
    // Listening before asking, so that a change between the two is not missed.
    listenForChanges(bus, this, take);
    askOnce(bus, this, take);
}

void DesktopColourScheme::take(ColourPreference preference) {
    qCDebug(lcPortal, "the desktop's colour scheme: %s", nameOf(preference));
    if (preference == preference_) {
        return;
    }
    preference_ = preference;
    emit changed();
}

}  // namespace platform

#include "DesktopColourScheme_posix.moc"
