#pragma once

#include <QObject>

namespace platform {

enum class ColourPreference { None, Dark, Light };

// The light or dark choice the person made for the whole desktop, as the desktop publishes
// it for every program, whatever toolkit or platform theme the program runs with. The first
// answer comes a moment after construction, never blocking the window: until then, and
// where the desktop publishes nothing, the preference is None.
class DesktopColourScheme final : public QObject {
    Q_OBJECT

  public:
    explicit DesktopColourScheme(QObject* parent = nullptr);

    [[nodiscard]] ColourPreference preference() const { return preference_; }

  signals:
    void changed();

  private:
    void take(ColourPreference preference);

    ColourPreference preference_ = ColourPreference::None;
};

}  // namespace platform
