// Key input as an X server sends it, with held keys reported either way, and without one: each
// physical press and release counts once, in whatever order Qt delivers what the server sent; and
// handlers may unload their form from any event.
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
using enum support::HeldKeys;

struct Case {
    const char* name;
    std::vector<KeyEvent> events;
    std::vector<std::pair<support::HeldKeys, int>> counts;  // the window systems that send these events
};

// Qt flags a release as a repeat only when it has already read a press of that key at that time.
std::vector<KeyEvent> fastTaps()
{
    std::vector<KeyEvent> taps{{P, Qt::Key_A, 1000}};
    for (quint64 t = 1050; t <= 1600; t += 50) {
        taps.push_back({R, Qt::Key_A, t, true});
        taps.push_back({P, Qt::Key_A, t, true});
    }
    taps.push_back({R, Qt::Key_A, 1700});
    return taps;
}

const std::vector<Case> cases = {
    {"held key, repeats unflagged",
     {{P, Qt::Key_A, 1000}, {R, Qt::Key_A, 1500}, {P, Qt::Key_A, 1500}, {R, Qt::Key_A, 1540},
      {P, Qt::Key_A, 1540}, {R, Qt::Key_A, 1580}, {P, Qt::Key_A, 1580}, {R, Qt::Key_A, 1700}},
     {{Paired, 1}}},
    {"held key, repeats flagged",
     {{P, Qt::Key_A, 1000}, {R, Qt::Key_A, 1500, true}, {P, Qt::Key_A, 1500, true}, {R, Qt::Key_A, 1540, true},
      {P, Qt::Key_A, 1540, true}, {R, Qt::Key_A, 1700}},
     {{Flagged, 1}, {Paired, 1}}},
    {"held key, some repeats flagged",
     {{P, Qt::Key_A, 1000}, {R, Qt::Key_A, 1500}, {P, Qt::Key_A, 1500}, {R, Qt::Key_A, 1540, true},
      {P, Qt::Key_A, 1540, true}, {R, Qt::Key_A, 1700}},
     {{Paired, 1}}},
    {"held key, presses with one release",
     {{P, Qt::Key_A, 1000}, {P, Qt::Key_A, 1500}, {P, Qt::Key_A, 1540}, {R, Qt::Key_A, 1700}},
     {{Detectable, 1}, {Flagged, 1}}},
    // With releases of held keys withheld, each release is real, whatever Qt made of it; sent as
    // pairs, the taps look like one held key to the server as much as to Qt.
    {"fast taps, each release at the time of the next press", fastTaps(),
     {{Detectable, 13}, {Paired, 1}, {Flagged, 1}}},
    // The press comes as '!', its release as '1'.
    {"Shift released first",
     {{P, Qt::Key_Shift, 1000}, {P, Qt::Key_Exclam, 1100}, {R, Qt::Key_Shift, 1200}, {R, Qt::Key_1, 1300}},
     {{Flagged, 2}, {Detectable, 2}, {Paired, 2}}},
    {"two keys overlapping",
     {{P, Qt::Key_A, 1000}, {P, Qt::Key_B, 1050}, {R, Qt::Key_A, 1100}, {R, Qt::Key_B, 1150}},
     {{Flagged, 2}, {Detectable, 2}, {Paired, 2}}},
    {"a key held while another is tapped",
     {{P, Qt::Key_A, 1000}, {R, Qt::Key_A, 1500}, {P, Qt::Key_A, 1500}, {P, Qt::Key_B, 1510},
      {R, Qt::Key_B, 1530}, {R, Qt::Key_A, 1540}, {P, Qt::Key_A, 1540}, {R, Qt::Key_A, 1600}},
     {{Paired, 2}}},
    {"fast double tap",
     {{P, Qt::Key_A, 1000}, {R, Qt::Key_A, 1030}, {P, Qt::Key_A, 1031}, {R, Qt::Key_A, 1060}},
     {{Flagged, 2}, {Detectable, 2}, {Paired, 2}}},
    {"a release whose press went elsewhere", {{R, Qt::Key_Return, 1000}, {P, Qt::Key_A, 1100}},
     {{Flagged, 0}, {Detectable, 0}, {Paired, 0}}},
    // Return pressed here once before; then its press closes a box over the form, and only its
    // release comes here.
    {"a release whose press went elsewhere, after a stroke of that key here",
     {{P, Qt::Key_Return, 1000}, {R, Qt::Key_Return, 1100}, {R, Qt::Key_Return, 3000}},
     {{Flagged, 1}, {Detectable, 1}, {Paired, 1}}},
};

const char* nameOf(support::HeldKeys keys)
{
    return keys == Flagged ? "no X server" : keys == Detectable ? "repeats detectable" : "repeats paired";
}

TEST(Keys, EachPhysicalPressAndReleaseCountsOnce)
{
    // Qt delivers each event as soon as it is read, or only after the server's whole burst is read.
    for (const bool late : {false, true})
    for (const Case& c : cases)
    for (const auto& [keys, count] : c.counts)
    for (const char* form : {"bare", "boxed"}) {
        SCOPED_TRACE(testing::Message() << c.name << ", " << nameOf(keys) << " on " << form
                                        << (late ? ", delivered late" : ""));
        World w(typing(), {1024, 768}, keys);
        Form& f = w.form(form);
        f.show();
        for (const KeyEvent& e : c.events) {
            support::serverSends(f, e.type, e.key, e.time);
            if (!late) support::qtDelivers(f, e.type, e.key, e.time, e.autoRepeat);
        }
        if (late)
            for (const KeyEvent& e : c.events) support::qtDelivers(f, e.type, e.key, e.time, e.autoRepeat);
        support::settleKeys(f);
        EXPECT_EQ(w.form("bare").vars<Counts>().keys, count);
    }
}

// Events the program makes up carry no scan code; no server has seen them, so their flag decides.
TEST(Keys, KeysWithoutAScanCodeCountByTheirFlagWhateverTheWindowSystem)
{
    for (const support::HeldKeys keys : {Flagged, Detectable, Paired}) {
        SCOPED_TRACE(nameOf(keys));
        World w(typing(), {1024, 768}, keys);
        Form& f = w.form("bare");
        f.show();
        for (const bool autoRepeat : {true, true, false}) {
            QKeyEvent press(P, Qt::Key_A, Qt::NoModifier, QString(), autoRepeat);
            QApplication::sendEvent(f.window(), &press);
            QKeyEvent release(R, Qt::Key_A, Qt::NoModifier, QString(), autoRepeat);
            QApplication::sendEvent(f.window(), &release);
        }
        support::settleKeys(f);
        EXPECT_EQ(f.vars<Counts>().keys, 1);
    }
}

TEST(Keys, ARealReleaseCountsOnceTheServerHasAnsweredWithoutWaitingForAnotherKey)
{
    World w(typing(), {1024, 768}, Paired);
    Form& f = w.form("bare");
    f.show();
    support::sendKey(f, P, Qt::Key_A, 1000);
    support::sendKey(f, R, Qt::Key_A, 1100);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(f.window()->holdsKeyRelease()) << "decided before the server could show a repeat";
    EXPECT_EQ(f.vars<Counts>().keys, 0);
    w.server.returnMarker();
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(f.window()->holdsKeyRelease());
    EXPECT_EQ(f.vars<Counts>().keys, 1);
}

TEST(Keys, AMarkerDecidesOnlyOnReleasesReadBeforeItWasAskedFor)
{
    World w(typing(), {1024, 768}, Paired);
    Form& f = w.form("bare");
    f.show();
    const std::vector<KeyEvent> read = {{P, Qt::Key_A, 1000}, {P, Qt::Key_B, 1010}, {R, Qt::Key_B, 1500}, {R, Qt::Key_A, 1540}};
    for (const KeyEvent& e : read) support::serverSends(f, e.type, e.key, e.time);
    for (const KeyEvent& e : read) support::qtDelivers(f, e.type, e.key, e.time);
    ASSERT_EQ(w.server.markersOut(), 2);
    w.server.returnMarker();  // asked for after B's release: the press that repeats A may still come
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(f.vars<Counts>().keys, 1);
    support::sendKey(f, P, Qt::Key_A, 1540);
    support::sendKey(f, R, Qt::Key_A, 1700);
    support::settleKeys(f);
    EXPECT_EQ(f.vars<Counts>().keys, 2);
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
    for (const support::HeldKeys keys : {Flagged, Detectable, Paired})
    for (const Trigger& t : triggers) {
        SCOPED_TRACE(testing::Message() << t.form << ", " << nameOf(keys));
        World w(selfUnloading(), {1024, 768}, keys);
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
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull());
        f.show();  // loads afresh
        EXPECT_TRUE(f.loaded() || std::string_view(t.form) == "loading");
    }
}

} // namespace
