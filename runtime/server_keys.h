// What the X server says about held keys: whether it reports them without releases, and, where it
// does not, which releases were auto-repeat, told from the order in which it sent its events.
#pragma once

#include <QObject>

#include <deque>
#include <memory>
#include <optional>

namespace rt {

// The key events of an X connection in the order the server sent them, where a held key comes
// as release/press pairs. A release is an auto-repeat exactly when the next key event the server
// sent is the press of that key at that server time. The server makes the two together, so what
// it answers to a request sent after the release was read comes after such a press: once that
// marker is back, a release no press has followed is a real one. Qt delivers its key events
// later than they are seen here, in the same order.
class ServerKeys : public QObject {
    Q_OBJECT
public:
    enum class Release { Real, Repeat, Undecided };

    void pressed(quint32 keycode, quint64 time);
    void released(quint32 keycode, quint64 time);
    void markerReturned();

    // What a release Qt delivers was; one never seen here (made up by the program) is real.
    Release release(quint32 keycode, quint64 time);

signals:
    void decided();  // the release that was undecided is decided now

protected:
    // Sends the request whose answer comes back as markerReturned().
    virtual void askForMarker() = 0;

private:
    struct Stamp {
        quint32 keycode;
        quint64 time;
        bool operator==(const Stamp&) const = default;
    };
    void decide(bool repeat);

    std::optional<Stamp> open_;  // the last release, while no key event and no marker has followed it
    quint64 asked_ = 0;
    quint64 returned_ = 0;
    quint64 openMarker_ = 0;      // the marker asked for after the open release
    std::deque<Stamp> repeats_;  // repeat releases Qt has yet to deliver, oldest first
};

// ServerKeys on Qt's X connection; nullptr without one.
std::unique_ptr<ServerKeys> watchServerKeys();

// Asks the X server to report held keys without releases for this program's connection; true
// when it does. False on other window systems.
bool askForDetectableAutoRepeat();

} // namespace rt
