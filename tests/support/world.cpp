// Test world and simulated input.
#include "world.h"

#include "qt_convert.h"
#include "window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace support {
namespace {

QPoint at(rt::Twips x, rt::Twips y) { return {rt::pixels(x), rt::pixels(y)}; }

void mouse(rt::Form& form, QEvent::Type type, QPoint p, Qt::MouseButtons buttons)
{
    QWidget* w = form.window();
    if (!w) throw RuntimeError("input to a form that is not loaded");
    QWidget* target = w->childAt(p);
    if (!target) target = w;
    const QPoint local = target->mapFrom(w, p);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, w->mapToGlobal(p), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

} // namespace

int ScriptedBoxes::show(const QString& text, rt::BoxStyle style, const QString& title)
{
    shown.push_back({text, style, title});
    struct Open {
        int& n;
        explicit Open(int& count) : n(count) { ++n; }
        ~Open() { --n; }
    } guard(open);
    if (whileOpen) whileOpen(shown.back());
    return rt::vbOK;
}

World::World(rt::Project p, QSize screen)
    : runtime(std::move(p), {.clock = clock, .boxes = boxes, .host = host, .screen = screen, .headless = true})
{
}

void click(rt::Form& form, rt::Twips x, rt::Twips y)
{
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

void releaseKey(rt::Form& form, Qt::Key key, bool autoRepeat)
{
    QWidget* w = form.window();
    if (!w) throw RuntimeError("key to a form that is not loaded");
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &release);
}

QRgb pixelAt(rt::Form& form, rt::Twips x, rt::Twips y)
{
    const QPoint p = at(x, y);
    return form.render().pixel(p);
}

} // namespace support
