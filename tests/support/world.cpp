// Test world and simulated input.
#include "world.h"

#include "qt_convert.h"
#include "window.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QTimer>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace support {
namespace {

// The keycodes of a standard PC keyboard under X (evdev).
quint32 keycodeOf(Qt::Key key)
{
    // Only the keys the tests press are listed, and any other key throws invalid_argument; keys
    // that share a physical key share its code, such as 1 and !, or . and :.
    switch (key) {
    case Qt::Key_Escape: return 9;
    case Qt::Key_1: case Qt::Key_Exclam: return 10;
    case Qt::Key_Period: case Qt::Key_Colon: return 60;
    case Qt::Key_Backspace: return 22;
    case Qt::Key_Tab: return 23;
    case Qt::Key_Return: return 36;
    case Qt::Key_Control: return 37;
    case Qt::Key_A: return 38;
    case Qt::Key_F: return 41;
    case Qt::Key_Shift: return 50;
    case Qt::Key_X: return 53;
    case Qt::Key_B: return 56;
    case Qt::Key_Space: return 65;
    case Qt::Key_F1: return 67;
    case Qt::Key_Left: return 113;
    case Qt::Key_Down: return 116;
    default: throw std::invalid_argument("no keycode for this key in the test support");
    }
}

// Converts each twip coordinate to pixels with rt::pixels, so a form position lands on the
// window's pixel grid.
QPoint at(rt::Twips x, rt::Twips y) { return {rt::pixels(x), rt::pixels(y)}; }

void mouse(rt::Form& form, QEvent::Type type, QPoint p, Qt::MouseButtons buttons)
{
    // Throws when the form has no window, so input to an unloaded form fails the test instead of
    // going nowhere.
    QWidget* w = form.window();
    if (!w) throw RuntimeError("input to a form that is not loaded");
    // The event goes to the child widget under the point, or to the window itself over empty area,
    // in that widget's own coordinates.
    QWidget* target = w->childAt(p);
    if (!target) target = w;
    const QPoint local = target->mapFrom(w, p);
    // Moves carry no button, while presses, releases and double-clicks name the left one;
    // `buttons` is the state after the event, so LeftButton on a press and NoButton on a release.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
    // sendEvent delivers at once, so the handlers have run before this returns.
    QApplication::sendEvent(target, &e);
}

} // namespace

int ScriptedBoxes::show(const QString& text, rt::BoxStyle style, const QString& title, QWidget& within)
{
    // Recorded before the callback runs, so whileOpen receives this box as shown.back().
    shown.push_back({text, style, title, &within});
    // Counts the box as open while the callback runs; the destructor lowers the count again even
    // when the callback throws.
    struct Open {
        int& n;
        explicit Open(int& count) : n(count) { ++n; }
        ~Open() { --n; }
    } guard(open);
    if (whileOpen) whileOpen(shown.back());
    // Every scripted box answers OK.
    return rt::vbOK;
}

void FakeServerKeys::returnMarker()
{
    // Returning a marker that was never asked for throws logic_error.
    if (out_ == 0) throw std::logic_error("no marker was asked for");
    // The count drops before markerReturned runs.
    --out_;
    markerReturned();
}

// The loop rereads the count each round, so markers asked for while earlier ones come back are
// returned as well.
void FakeServerKeys::returnMarkers()
{
    while (out_ > 0) returnMarker();
}

// clock, boxes, host and server are declared before runtime, so they are constructed before the
// runtime receives them; only a Paired world hands over its fake server, and only a Detectable one
// sets repeatsDetectable.
World::World(rt::Project p, QSize screen, HeldKeys keys)
    : runtime(std::move(p), {.clock = clock,
                             .boxes = boxes,
                             .host = host,
                             .screen = screen,
                             .headless = true,
                             .repeatsDetectable = keys == HeldKeys::Detectable,
                             .serverKeys = keys == HeldKeys::Paired ? &server : nullptr})
{
}

rt::MessageBox* frontBox()
{
    // Stays null when no visible box exists; each visible box found replaces the one before, so
    // the last one found is returned.
    rt::MessageBox* front = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QObject* child : window->children())  // in stacking order, the front one last
            if (auto* box = qobject_cast<rt::MessageBox*>(child); box && box->isVisible()) front = box;
    return front;
}

void click(rt::Form& form, rt::Twips x, rt::Twips y)
{
    // Press and release at the same point, the press holding the left button and the release
    // holding none.
    mouse(form, QEvent::MouseButtonPress, at(x, y), Qt::LeftButton);
    mouse(form, QEvent::MouseButtonRelease, at(x, y), Qt::NoButton);
}

void doubleClick(rt::Form& form, rt::Twips x, rt::Twips y)
{
    // The order X11 delivers: press, release, double-click, release.
    mouse(form, QEvent::MouseButtonPress, at(x, y), Qt::LeftButton);
    mouse(form, QEvent::MouseButtonRelease, at(x, y), Qt::NoButton);
    mouse(form, QEvent::MouseButtonDblClick, at(x, y), Qt::LeftButton);
    mouse(form, QEvent::MouseButtonRelease, at(x, y), Qt::NoButton);
}

void moveTo(rt::Form& form, rt::Twips x, rt::Twips y) { mouse(form, QEvent::MouseMove, at(x, y), Qt::NoButton); }

void serverSends(rt::Form& form, QEvent::Type type, Qt::Key key, quint64 time)
{
    // Worlds other than Paired ones have no server keys, so nothing is read here.
    rt::ServerKeys* server = form.runtime().serverKeys();
    if (!server) return;
    if (type == QEvent::KeyPress) server->pressed(keycodeOf(key), time);
    else server->released(keycodeOf(key), time);
}

void qtDelivers(rt::Form& form, QEvent::Type type, Qt::Key key, quint64 time, bool autoRepeat)
{
    QWidget* w = form.window();
    if (!w) throw RuntimeError("key to a form that is not loaded");
    // Keys go to the window's focus widget, or to the window itself when nothing has focus.
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    // The keycode goes in as native scan code with no text, and the timestamp carries the given
    // server time.
    QKeyEvent e(type, key, Qt::NoModifier, keycodeOf(key), 0, 0, QString(), autoRepeat);
    e.setTimestamp(time);
    QApplication::sendEvent(target, &e);
}

void sendKey(rt::Form& form, QEvent::Type type, Qt::Key key, quint64 time, bool autoRepeat)
{
    // The server reads the key before Qt delivers it.
    serverSends(form, type, key, time);
    qtDelivers(form, type, key, time, autoRepeat);
}

void settleKeys(rt::Form& form)
{
    // Every runtime of the tests is a world's, whose server is a fake one.
    if (auto* server = dynamic_cast<FakeServerKeys*>(form.runtime().serverKeys())) server->returnMarkers();
    // Lets posted events, such as those the returned markers cause, run before the held-release
    // check.
    QCoreApplication::sendPostedEvents();
    // QPointer turns null if the window is destroyed meanwhile, so the check below skips a window
    // that is gone.
    const QPointer<rt::FormWindow> w = form.window();
    if (w && w->holdsKeyRelease()) throw std::runtime_error("a key release is held for good");
}

void releaseKey(rt::Form& form, Qt::Key key, bool autoRepeat)
{
    // One apart: the release is never followed by a press at its own time, as a repeat's would be.
    const auto now = quint64(form.runtime().clock().now());
    // The press is stamped with the clock's present time in milliseconds, the release 1 ms later.
    sendKey(form, QEvent::KeyPress, key, now, autoRepeat);
    sendKey(form, QEvent::KeyRelease, key, now + 1, autoRepeat);
    settleKeys(form);
}

QRgb pixelAt(rt::Form& form, rt::Twips x, rt::Twips y)
{
    const QPoint p = at(x, y);
    // Renders the whole form and reads one pixel at the converted position.
    return form.render().pixel(p);
}

QImage builtInPicture(const char* file)
{
    // Converting to RGB32 gives every loaded picture the same format for pixel comparisons.
    return QImage(QStringLiteral(":/assets/") + QString::fromUtf8(file)).convertToFormat(QImage::Format_RGB32);
}

bool nearlyEqual(QRgb a, QRgb b)
{
    // Alpha is not compared.
    return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 && std::abs(qBlue(a) - qBlue(b)) <= 1;
}

Repaints::Repaints(rt::Form& form)
{
    if (!form.window()) throw RuntimeError("repaints of a form that is not loaded");
    // The filter sees only the paint events of the form's own window.
    form.window()->installEventFilter(this);
}

QRegion Repaints::next()
{
    // A repaint comes within milliseconds even on a busy machine; one that has not come by then never will.
    constexpr int giveUpAfter = 10000;
    QTimer limit;  // also wakes the wait when nothing else happens
    limit.setSingleShot(true);
    // The single-shot timer turns inactive once it fires, and that is the loop's signal to give
    // up.
    limit.start(giveUpAfter);
    while (painted_.isEmpty()) {
        if (!limit.isActive()) throw std::runtime_error("no repaint came within " + std::to_string(giveUpAfter) + " ms");
        // Blocks until an event is processed, then checks both the painted region and the timer
        // again.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Hands back the merged region and leaves an empty one for the next call.
    return std::exchange(painted_, QRegion());
}

bool Repaints::eventFilter(QObject*, QEvent* e)
{
    // Paint regions add up until next() collects them; returning false lets the window paint as
    // usual.
    if (e->type() == QEvent::Paint) painted_ += static_cast<QPaintEvent*>(e)->region();
    return false;
}

} // namespace support
