// Key input as the X server sends it: each physical press and release counts once, whatever the
// auto-repeat flag says; and handlers may unload their form from any event.
#include "project_description.h"
#include "window.h"
#include "world.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using namespace rt;
using support::World;

namespace {

struct Counts {
    int keys = 0;
};

// One form that takes the keys itself, one whose text box takes them.
Project typing()
{
    auto count = [](Runtime& r) { ++r.form("bare").vars<Counts>().keys; };
    return {
        .forms = {FormDef{.name = "bare", .caption = "Bare", .width = 1500, .height = 750, .variables = Counts{}},
                  FormDef{.name = "boxed", .caption = "Boxed", .width = 1500, .height = 750,
                          .controls = {TextBoxDef{.name = "box", .left = 0, .top = 0, .width = 1500, .height = 285,
                                                  .text = "Text", .locked = true}}}},
        .startupForm = "bare",
        .bindings = {{"bare", "", Event::KeyUp, count}, {"boxed", "box", Event::KeyUp, count}},
    };
}

struct KeyEvent {
    QEvent::Type type;
    Qt::Key key;
    quint64 time;
    bool autoRepeat = false;
};

constexpr auto P = QEvent::KeyPress;
constexpr auto R = QEvent::KeyRelease;

struct Case {
    const char* name;
    bool repeatsDetectable;
    std::vector<KeyEvent> events;
    int counts;
};

const std::vector<Case> cases = {
    // Qt flags a repeat only when it has already read the press that follows the release.
    {"held key, repeats unflagged", false,
     {{P, Qt::Key_A, 1000}, {R, Qt::Key_A, 1500}, {P, Qt::Key_A, 1500}, {R, Qt::Key_A, 1540},
      {P, Qt::Key_A, 1540}, {R, Qt::Key_A, 1580}, {P, Qt::Key_A, 1580}, {R, Qt::Key_A, 1700}},
     1},
    {"held key, repeats flagged", false,
     {{P, Qt::Key_A, 1000}, {R, Qt::Key_A, 1500, true}, {P, Qt::Key_A, 1500, true}, {R, Qt::Key_A, 1540, true},
      {P, Qt::Key_A, 1540, true}, {R, Qt::Key_A, 1700}},
     1},
    {"held key, some repeats flagged", false,
     {{P, Qt::Key_A, 1000}, {R, Qt::Key_A, 1500}, {P, Qt::Key_A, 1500}, {R, Qt::Key_A, 1540, true},
      {P, Qt::Key_A, 1540, true}, {R, Qt::Key_A, 1700}},
     1},
    {"held key, repeats detectable", true,
     {{P, Qt::Key_A, 1000}, {P, Qt::Key_A, 1500}, {P, Qt::Key_A, 1540}, {R, Qt::Key_A, 1700}},
     1},
    // The press comes as '!', its release as '1'.
    {"Shift released first", false,
     {{P, Qt::Key_Shift, 1000}, {P, Qt::Key_Exclam, 1100}, {R, Qt::Key_Shift, 1200}, {R, Qt::Key_1, 1300}},
     2},
    {"Shift released first, repeats detectable", true,
     {{P, Qt::Key_Shift, 1000}, {P, Qt::Key_Exclam, 1100}, {R, Qt::Key_Shift, 1200}, {R, Qt::Key_1, 1300}},
     2},
    {"two keys overlapping", false,
     {{P, Qt::Key_A, 1000}, {P, Qt::Key_B, 1050}, {R, Qt::Key_A, 1100}, {R, Qt::Key_B, 1150}},
     2},
    {"a key held while another is tapped", false,
     {{P, Qt::Key_A, 1000}, {R, Qt::Key_A, 1500}, {P, Qt::Key_A, 1500}, {P, Qt::Key_B, 1510},
      {R, Qt::Key_B, 1530}, {R, Qt::Key_A, 1540}, {P, Qt::Key_A, 1540}, {R, Qt::Key_A, 1600}},
     2},
    {"fast double tap", false,
     {{P, Qt::Key_A, 1000}, {R, Qt::Key_A, 1030}, {P, Qt::Key_A, 1031}, {R, Qt::Key_A, 1060}},
     2},
    {"a release whose press went elsewhere", false, {{R, Qt::Key_Return, 1000}, {P, Qt::Key_A, 1100}}, 0},
};

TEST(Keys, EachPhysicalPressAndReleaseCountsOnce)
{
    for (const Case& c : cases)
        for (const char* form : {"bare", "boxed"}) {
            SCOPED_TRACE(testing::Message() << c.name << " on " << form);
            World w(typing(), {1024, 768}, c.repeatsDetectable);
            Form& f = w.form(form);
            f.show();
            for (const KeyEvent& e : c.events) support::sendKey(f, e.type, e.key, e.time, e.autoRepeat);
            support::settleKeys(f);
            EXPECT_EQ(w.form("bare").vars<Counts>().keys, c.counts);
        }
}

TEST(Keys, ARealReleaseCountsWithoutWaitingForAnotherKey)
{
    World w(typing());
    Form& f = w.form("bare");
    f.show();
    support::sendKey(f, P, Qt::Key_A, 1000);
    support::sendKey(f, R, Qt::Key_A, 1100);
    EXPECT_TRUE(f.window()->holdsKeyRelease());
    support::settleKeys(f);
    EXPECT_EQ(f.vars<Counts>().keys, 1);
}

// Each handler unloads its own form; nothing of the form may be read after it returns.
Project selfUnloading()
{
    auto unload = [](const char* form) { return [form](Runtime& r) { r.form(form).unload(); }; };
    auto plain = [](const char* name, std::vector<ControlDef> controls = {}) {
        return FormDef{.name = name, .caption = "Form", .width = 3000, .height = 1500, .controls = std::move(controls)};
    };
    return {
        .forms = {plain("typed", {TextBoxDef{.name = "box", .left = 0, .top = 0, .width = 1500, .height = 285,
                                             .text = "Text", .locked = true}}),
                  plain("bare"), plain("clicked"), plain("moved"),
                  plain("pushed", {CommandButtonDef{.name = "ok", .left = 0, .top = 0, .width = 1200, .height = 375,
                                                    .caption = "OK"}}),
                  plain("timed", {TimerDef{.name = "t", .interval = 100}}), plain("loading")},
        .startupForm = "bare",
        .bindings = {{"typed", "box", Event::KeyUp, unload("typed")},
                     {"bare", "", Event::KeyUp, unload("bare")},
                     {"clicked", "", Event::DblClick, unload("clicked")},
                     {"moved", "", Event::MouseMove, unload("moved")},
                     {"pushed", "ok", Event::Click, unload("pushed")},
                     {"timed", "t", Event::Timer, unload("timed")},
                     {"loading", "", Event::Load, unload("loading")}},
    };
}

TEST(Keys, EveryEventSurvivesItsHandlerUnloadingTheForm)
{
    struct Trigger {
        const char* form;
        std::function<void(World&, Form&)> fire;
    };
    const std::vector<Trigger> triggers = {
        {"typed", [](World&, Form& f) { support::releaseKey(f, Qt::Key_A); }},
        {"bare", [](World&, Form& f) { support::releaseKey(f, Qt::Key_Return); }},
        // The closing release of the double-click reaches the unloaded form's lingering window.
        {"clicked", [](World&, Form& f) { QTest::mouseDClick(f.window(), Qt::LeftButton, {}, QPoint(100, 50)); }},
        {"moved", [](World&, Form& f) { support::moveTo(f, 1500, 750); }},
        {"pushed", [](World&, Form& f) { support::releaseKey(f, Qt::Key_Space); }},
        {"pushed", [](World&, Form& f) { support::click(f, 300, 150); }},
        {"timed", [](World& w, Form&) { w.advance(100); }},
        {"loading", [](World&, Form&) {}},
    };
    for (const bool repeatsDetectable : {false, true})
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(testing::Message() << t.form << (repeatsDetectable ? ", repeats detectable" : ""));
        World w(selfUnloading(), {1024, 768}, repeatsDetectable);
        Form& f = w.form(t.form);
        f.show();
        const QPointer<QWidget> window = f.window();
        t.fire(w, f);
        EXPECT_FALSE(f.loaded());
        if (window) {  // its window lingers until the loop deletes it; input to it does nothing
            QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 38, 0, 0);
            QApplication::sendEvent(window, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, 38, 0, 0);
            QApplication::sendEvent(window, &release);
        }
        QTest::qWait(2 * KeyStrokes::holdMs);
        EXPECT_TRUE(window.isNull());
        f.show();  // loads afresh
        EXPECT_TRUE(f.loaded() || std::string_view(t.form) == "loading");
    }
}

} // namespace
