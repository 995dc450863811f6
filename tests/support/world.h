// A fresh world for each test: a project, a manual clock, scripted message boxes and a host that
// turns `End` and runtime errors into exceptions; plus mouse and key input at twip positions,
// sent through the same Qt event handlers the real windows use.
#pragma once

#include "keys.h"
#include "manual_clock.h"
#include "message_box.h"
#include "runtime.h"
#include "throwing_host.h"

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QRegion>
#include <QSize>

#include <functional>
#include <vector>

namespace support {

class ScriptedBoxes : public rt::MessageBoxes {
public:
    struct Box {
        QString text;
        rt::BoxStyle style;
        QString title;
        QWidget* within;
    };
    int show(const QString& text, rt::BoxStyle style, const QString& title, QWidget& within) override;

    std::vector<Box> shown;                      // every box opened so far, in order
    int open = 0;                                // boxes open right now
    std::function<void(const Box&)> whileOpen;   // runs while a box is open; OK follows
    std::function<void()> onFront;               // runs each time a form comes to the front
    void raiseOpenBoxes() override
    {
        if (onFront) onFront();
    }
};

// How the world's window system reports a held key.
enum class HeldKeys {
    Flagged,     // no X server: Qt flags the repeats it makes
    Detectable,  // an X server that sends presses with one release at the end
    Paired,      // an X server that sends release/press pairs, seen by ServerKeys
};

// The X server's side of a world with paired held keys: the test feeds what the connection reads
// and says when the markers the program asked for come back.
class FakeServerKeys : public rt::ServerKeys {
public:
    int markersOut() const { return out_; }
    void returnMarker();
    void returnMarkers();

protected:
    void askForMarker() override { ++out_; }

private:
    int out_ = 0;
};

struct World {
    explicit World(rt::Project p, QSize screen = {1024, 768}, HeldKeys keys = HeldKeys::Flagged);

    rt::Form& form(std::string_view name) { return runtime.form(name); }
    void advance(rt::Millis ms) { clock.advance(ms); }

    ManualClock clock;
    ScriptedBoxes boxes;
    ThrowingHost host;
    FakeServerKeys server;
    rt::Runtime runtime;
};

// A runtime with a clock and message boxes of the test's choosing, on the offscreen screen.
template <class Clock, class Boxes>
struct RuntimeWith {
    explicit RuntimeWith(rt::Project p, QSize screen = {1024, 768})
        : runtime(std::move(p), {.clock = clock, .boxes = boxes, .host = host, .screen = screen, .headless = true})
    {
    }

    Clock clock;
    Boxes boxes;
    ThrowingHost host;
    rt::Runtime runtime;
};

// A world whose message boxes are the program's own, drawn in its full-screen window.
using DrawnBoxWorld = RuntimeWith<ManualClock, rt::DrawnMessageBoxes>;

// The drawn box that stands in front, if any.
rt::MessageBox* frontBox();

void click(rt::Form& form, rt::Twips x, rt::Twips y);
void doubleClick(rt::Form& form, rt::Twips x, rt::Twips y);
void moveTo(rt::Form& form, rt::Twips x, rt::Twips y);
// A key event as the X server sends it, with the key's X keycode as native scan code and the
// server time in milliseconds: read from the connection, then delivered by Qt to the focused
// control of the form or to the form itself.
void sendKey(rt::Form& form, QEvent::Type type, Qt::Key key, quint64 time, bool autoRepeat = false);
// The two halves of sendKey, for Qt delivering later than it reads.
void serverSends(rt::Form& form, QEvent::Type type, Qt::Key key, quint64 time);
void qtDelivers(rt::Form& form, QEvent::Type type, Qt::Key key, quint64 time, bool autoRepeat = false);
// Returns every marker asked for and lets the windows act on what they learn; throws when a key
// release is still held back after that.
void settleKeys(rt::Form& form);
// A key stroke (press, then release) at the present time, settled.
void releaseKey(rt::Form& form, Qt::Key key = Qt::Key_A, bool autoRepeat = false);
// Pixel of the form's rendered window at twip position.
QRgb pixelAt(rt::Form& form, rt::Twips x, rt::Twips y);
// A picture built into the program, by its path below assets/.
QImage builtInPicture(const char* file);
// No channel more than one apart: smooth scaling may round a channel by one.
bool nearlyEqual(QRgb a, QRgb b);

// Watches what a shown form's window repaints.
class Repaints : public QObject {
public:
    explicit Repaints(rt::Form& form);
    // Waits for the repaint that is due; returns the area painted since the last call. Repaints
    // are merged until they are delivered, so the area also shows what was asked for before.
    // Throws when none comes.
    QRegion next();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QRegion painted_;
};

} // namespace support
