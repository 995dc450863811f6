// Key strokes of one window: turns the presses and releases the window system delivers into the
// releases that count, one for each physical press and release of a key.
#pragma once

#include <QSet>

#include <optional>
#include <string>
#include <vector>

class QKeyEvent;

namespace rt {

class KeyStrokes {
public:
    // How long a release waits for an auto-repeat press that would show it to be none.
    static constexpr int holdMs = 10;

    // repeatsDetectable: the window system reports a held key as presses with one release at the
    // end, so every release it sends is a real one.
    explicit KeyStrokes(bool repeatsDetectable) : detectable_(repeatsDetectable) {}

    // Each returns the targets of the strokes that end now, in order.
    std::vector<std::string> press(const QKeyEvent& e);
    std::vector<std::string> release(const QKeyEvent& e, const std::string& target);
    std::vector<std::string> expire();  // the hold has run out: the held release is real
    bool holding() const { return held_.has_value(); }

private:
    struct Held {
        quint64 key;
        quint64 time;
        std::string target;
    };
    std::vector<std::string> takeHeld();

    bool detectable_;
    QSet<quint64> down_;  // keys pressed here and not yet released
    std::optional<Held> held_;
};

// Asks the X server to report held keys without releases for this program's connection; true
// when it does. False on other window systems.
bool askForDetectableAutoRepeat();

} // namespace rt
