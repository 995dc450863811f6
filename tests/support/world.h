// A fresh world for each test: a project, a manual clock, scripted message boxes and a host that
// turns `End` and runtime errors into exceptions; plus mouse and key input at twip positions,
// sent through the same Qt event handlers the real windows use.
#pragma once

#include "manual_clock.h"
#include "runtime.h"
#include "throwing_host.h"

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
    };
    int show(const QString& text, rt::BoxStyle style, const QString& title) override;

    std::vector<Box> shown;                      // every box opened so far, in order
    int open = 0;                                // boxes open right now
    std::function<void(const Box&)> whileOpen;   // runs while a box is open; OK follows
    std::function<void()> onFront;               // runs each time a form comes to the front
    void raiseOpenBoxes() override
    {
        if (onFront) onFront();
    }
};

struct World {
    explicit World(rt::Project p, QSize screen = {1024, 768});

    rt::Form& form(std::string_view name) { return runtime.form(name); }
    void advance(rt::Millis ms) { clock.advance(ms); }

    ManualClock clock;
    ScriptedBoxes boxes;
    ThrowingHost host;
    rt::Runtime runtime;
};

void click(rt::Form& form, rt::Twips x, rt::Twips y);
void doubleClick(rt::Form& form, rt::Twips x, rt::Twips y);
void moveTo(rt::Form& form, rt::Twips x, rt::Twips y);
// A key stroke (press, then release) to the focused control of the form, or to the form itself.
void releaseKey(rt::Form& form, Qt::Key key = Qt::Key_A, bool autoRepeat = false);
// Pixel of the form's rendered window at twip position.
QRgb pixelAt(rt::Form& form, rt::Twips x, rt::Twips y);

} // namespace support
