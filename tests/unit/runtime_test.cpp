// The forms runtime's contract, on a small fixture project of its own.
#include "world.h"
#include "qt_convert.h"
#include "window.h"

#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QPainter>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace rt;
using support::ManualClock;
using support::ProgramEnded;
using support::RuntimeError;
using support::World;

namespace {

// Per-form variable block of the main form. The timer handlers use counter to number nested ticks,
// answer holds a message box result, and log records handler runs in order. Test 176 shows the
// block outlives an unload of the form.
struct FixtureVars {
    int counter = 0;
    int answer = 0;
    std::vector<std::string> log;
};

// Every logging handler, including the one bound to form "keys", appends to the main form's log,
// so one list shows the order of events across forms.
std::vector<std::string>& logOf(Runtime& r) { return r.form("main").vars<FixtureVars>().log; }

// Captures the entry by value, so the returned handler keeps its own copy after the caller's
// string is gone.
Handler logs(std::string entry)
{
    return [entry](Runtime& r) { logOf(r).push_back(entry); };
}

// Sizes are in twips. Repaint regions and pixel probes below imply 15 twips per pixel, so each
// 600×300 label is 40×20 pixels. front spans 0..600 and back spans 300..900, so they overlap on
// 300..600. The disabled button has tabIndex 0 and the text box has tabIndex 1. The colour ints
// have red in the low byte: front's 0x0000FF draws as qRgb(255,0,0) in test 393.
FormDef mainForm()
{
    return {
        .name = "main",
        .caption = "Main",
        .width = 3000,
        .height = 1500,
        .backColor = 0x000000,
        .controls = {
            TimerDef{.name = "tick", .interval = 100},
            TimerDef{.name = "idle", .interval = 50, .enabled = false},
            LabelDef{.name = "front", .left = 0, .top = 0, .width = 600, .height = 300, .caption = "",
                     .backColor = 0x0000FF},
            LabelDef{.name = "back", .left = 300, .top = 0, .width = 600, .height = 300, .caption = "",
                     .backColor = 0xFF0000},
            ShapeDef{.name = "cover", .left = 1500, .top = 0, .width = 600, .height = 300, .fillStyle = 0,
                     .fillColor = 0x00FF00, .borderStyle = 0},
            LabelDef{.name = "hidden", .left = 2100, .top = 0, .width = 600, .height = 300, .visible = false,
                     .caption = "", .backColor = 0xFFFFFF},
            LabelDef{.name = "clear", .left = 0, .top = 1200, .width = 600, .height = 300, .caption = "",
                     .backStyle = BackStyle::Transparent},
            CommandButtonDef{.name = "button", .left = 1500, .top = 600, .width = 1000, .height = 300,
                             .caption = "Los", .enabled = false, .tabIndex = 0},
            TextBoxDef{.name = "box", .left = 0, .top = 600, .width = 1500, .height = 285, .text = "Text",
                       .tabIndex = 1},
        },
        .variables = FixtureVars{},
    };
}

// A form with no controls. 1500×750 twips is 100×50 pixels, which test 441 centres on an 800×600
// screen.
FormDef plainForm(std::string_view name, WindowState state)
{
    return {.name = name, .caption = "Plain", .width = 1500, .height = 750, .windowState = state,
            .backColor = 0x808080};
}

// Extra bindings go after the base ones. A binding naming an unknown form or control makes World
// construction throw RuntimeError (test 283). The "keys" form's KeyUp handler also logs into
// main's log.
Project fixture(std::vector<Binding> extra = {})
{
    std::vector<Binding> bindings = {
        {"main", "", Event::Load, logs("Load")},
        {"main", "", Event::Unload, logs("Unload")},
        {"main", "", Event::Click, logs("Click form")},
        {"main", "", Event::DblClick, logs("DblClick form")},
        {"main", "", Event::MouseMove, logs("MouseMove form")},
        {"main", "", Event::KeyUp, logs("KeyUp form")},
        {"main", "front", Event::Click, logs("Click front")},
        {"main", "front", Event::DblClick, logs("DblClick front")},
        {"main", "back", Event::Click, logs("Click back")},
        {"main", "back", Event::MouseMove, logs("MouseMove back")},
        {"main", "box", Event::KeyUp, logs("KeyUp box")},
        {"keys", "", Event::KeyUp, [](Runtime& r) { logOf(r).push_back("KeyUp keys"); }},
    };
    bindings.insert(bindings.end(), extra.begin(), extra.end());
    return {.forms = {mainForm(), plainForm("keys", WindowState::Normal), plainForm("full", WindowState::Maximized)},
            .startupForm = "main",
            .bindings = bindings};
}

// Counts exact matches only.
int count(const std::vector<std::string>& log, const std::string& entry)
{
    return int(std::count(log.begin(), log.end(), entry));
}

} // namespace

TEST(Runtime, ShowLoadsOnceAndShowingAShownFormChangesNothing)
{
    World w(fixture());
    Form& f = w.form("main");
    EXPECT_FALSE(f.loaded());
    // The second show on a form that is already shown must not raise Load a second time.
    f.show();
    f.show();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(count(f.vars<FixtureVars>().log, "Load"), 1);
    // Hiding keeps the form loaded, so the later show at 122 raises no new Load.
    f.hide();
    EXPECT_TRUE(f.loaded());
    EXPECT_FALSE(f.visible());
    f.show();
    EXPECT_EQ(count(f.vars<FixtureVars>().log, "Load"), 1);
}

TEST(Runtime, ShowingAShownFormDoesNotBringItToTheFront)
{
    World w(fixture());
    int fronts = 0;
    // onFront counts the requests to bring a window to the front. main and keys each get one on
    // their first show, which makes 2.
    w.boxes.onFront = [&] { ++fronts; };
    w.form("main").show();
    w.form("keys").show();
    EXPECT_EQ(fronts, 2);
    w.form("main").show();  // already shown
    EXPECT_EQ(fronts, 2);
    w.form("main").hide();
    w.form("main").show();  // shown again after a hide: to the front
    EXPECT_EQ(fronts, 3);
}

TEST(Runtime, TimersTickOnTheirIntervalShownOrHidden)
{
    int ticks = 0;
    World w(fixture({{"main", "tick", Event::Timer, [&](Runtime&) { ++ticks; }}}));
    w.form("main").show();
    // With interval 100, the first tick falls at 100 ms: 99 ms gives none and the next 1 ms gives
    // one.
    w.advance(99);
    EXPECT_EQ(ticks, 0);
    w.advance(1);
    EXPECT_EQ(ticks, 1);
    // A hidden form's timer keeps running: 900 ms more brings ticks at 200..1000, which is 9 more,
    // 10 in all.
    w.form("main").hide();
    w.advance(900);
    EXPECT_EQ(ticks, 10);
}

TEST(Runtime, EnablingATimerStartsItsIntervalFromNow)
{
    int ticks = 0;
    World w(fixture({{"main", "idle", Event::Timer, [&](Runtime&) { ++ticks; }}}));
    Form& f = w.form("main");
    f.show();
    // "idle" starts disabled, so 1000 ms pass with no tick.
    w.advance(1000);
    EXPECT_EQ(ticks, 0);
    // Enabling at t=1000 schedules the first tick at 1050: 49 ms is too few and 1 more is enough.
    f["idle"].setEnabled(true);
    w.advance(49);
    EXPECT_EQ(ticks, 0);
    w.advance(1);
    EXPECT_EQ(ticks, 1);
    // Enabling an already enabled timer does not restart it, so the next tick still falls 50 ms
    // after the last one, at 1100.
    f["idle"].setEnabled(true);  // already enabled: the interval goes on
    w.advance(50);
    EXPECT_EQ(ticks, 2);
    f["idle"].setEnabled(false);
    w.advance(500);
    EXPECT_EQ(ticks, 2);
}

TEST(Runtime, UnloadDestroysControlsAndTimersButVariablesOutliveIt)
{
    int ticks = 0;
    World w(fixture({{"main", "tick", Event::Timer, [&](Runtime&) { ++ticks; }}}));
    Form& f = w.form("main");
    f.show();
    f["front"].setCaption("geändert");
    f.vars<FixtureVars>().counter = 7;
    // Unload raises Unload, stops the form's timers and discards control state. Only the variable
    // block survives: the caption returns to "" and counter stays 7.
    f.unload();
    EXPECT_FALSE(f.loaded());
    EXPECT_EQ(f.vars<FixtureVars>().log.back(), "Unload");
    w.advance(1000);
    EXPECT_EQ(ticks, 0);
    f.show();
    EXPECT_EQ(f["front"].caption(), "");
    EXPECT_EQ(f.vars<FixtureVars>().counter, 7);
    // The re-show after the unload is a fresh load, so Load is logged twice.
    EXPECT_EQ(count(f.vars<FixtureVars>().log, "Load"), 2);
    f.unload();
    EXPECT_THROW(f["front"], RuntimeError);  // the controls are gone
}

TEST(Runtime, AMessageBoxKeepsDeliveringTicksOfTheTimerThatOpenedIt)
{
    std::vector<int> seen;
    World w(fixture({{"main", "tick", Event::Timer, [&](Runtime& r) {
                          int& counter = r.form("main").vars<FixtureVars>().counter;
                          counter += 1;
                          seen.push_back(counter);
                          // Only the third tick opens a box. Ticks that arrive while it is open
                          // have counters above 3, so they open no second box.
                          if (counter == 3) r.msgBox("offen", BoxStyle::Information, "Info");
                      }}}));
    // While the box is open, 500 ms pass. The timer keeps ticking from inside its own unfinished
    // handler, giving ticks 4..8 after the three from the outer advance(300).
    w.boxes.whileOpen = [&](const auto&) { w.advance(500); };
    w.form("main").show();
    w.advance(300);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    // After the box closes, ticking goes on: 100 ms more brings tick 9.
    w.advance(100);
    EXPECT_EQ(seen.back(), 9);
}

TEST(Runtime, UnloadingAFormFromANestedTickOfItsOwnTimerIsSafe)
{
    World w(fixture({{"main", "tick", Event::Timer, [](Runtime& r) {
                          Form& f = r.form("main");
                          int& counter = f.vars<FixtureVars>().counter;
                          counter += 1;
                          // Tick 2, at 200 ms, opens a box. Inside it tick 3 fires at 300 ms and
                          // tick 4 fires at 400 ms and unloads the form. The outer handler then
                          // resumes and still writes the box's answer into variables that survived
                          // the unload.
                          if (counter == 2) f.vars<FixtureVars>().answer = r.msgBox("x", BoxStyle::Information, "Info");
                          else if (counter == 4) f.unload();
                      }}}));
    // 1000 ms inside the box would bring ten ticks. Because the unload at tick 4 stops the timer,
    // counter stays 4.
    w.boxes.whileOpen = [&](const auto&) {
        w.advance(1000);
        EXPECT_FALSE(w.form("main").loaded());
    };
    w.form("main").show();
    w.advance(200);
    EXPECT_EQ(w.form("main").vars<FixtureVars>().answer, vbOK);
    EXPECT_EQ(w.form("main").vars<FixtureVars>().counter, 4);
}

TEST(Runtime, EndLeavesEveryOpenBoxAndRunsNoFurtherHandlerCode)
{
    std::vector<std::string> after;
    World w(fixture({{"main", "tick", Event::Timer, [&](Runtime& r) {
                          int& counter = r.form("main").vars<FixtureVars>().counter;
                          counter += 1;
                          // Ticks 1 and 2 each open a box. The whileOpen hook advances 100 ms in
                          // each, so tick 2 runs inside box 1 and tick 3 runs inside box 2.
                          if (counter <= 2) {
                              r.msgBox("tiefer", BoxStyle::Information, "Info");
                              after.push_back("after box " + std::to_string(counter));
                          } else if (counter == 3) {
                              // end() must unwind through both open boxes as ProgramEnded. Neither
                              // "after box" line runs, and no Unload is raised.
                              r.end();
                          }
                      }}}));
    w.boxes.whileOpen = [&](const auto&) { w.advance(100); };
    w.form("main").show();
    EXPECT_THROW(w.advance(100), ProgramEnded);
    EXPECT_EQ(w.boxes.shown.size(), 2u);
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(count(w.form("main").vars<FixtureVars>().log, "Unload"), 0);
}

TEST(Runtime, SizesReadBackExactlyAsSet)
{
    World w(fixture());
    Form& f = w.form("main");
    f.show();
    // The values include 4675, 3000, fractions and a negative number, many of them not multiples
    // of 15. They must read back unchanged, so a set value is not rounded to whole pixels when
    // read.
    for (float v : {0.0f, 25.0f * 187, 4665.0f, 1350.0f + 50 * 33, 0.1f, -45.5f, 49995.0f}) {
        f["front"].setWidth(v);
        f["front"].setTop(v);
        EXPECT_EQ(f["front"].width(), v);
        EXPECT_EQ(f["front"].top(), v);
    }
}

TEST(Runtime, FailingOperationsAreRuntimeErrors)
{
    World w(fixture());
    Form& f = w.form("main");
    // Controls exist only while the form is loaded.
    EXPECT_THROW(f["front"], RuntimeError);  // not loaded
    f.show();
    EXPECT_THROW(f["nothing"], RuntimeError);
    EXPECT_THROW(w.form("nowhere"), RuntimeError);
    // The remaining lines each ask a control or form for something it lacks: a size on a timer,
    // Enabled on a label, a caption on a shape, a list item on a label, and a variable block on a
    // form that has none.
    EXPECT_THROW(f["tick"].setWidth(5), RuntimeError);
    EXPECT_THROW(f["front"].setEnabled(true), RuntimeError);
    EXPECT_THROW(f["cover"].setCaption("x"), RuntimeError);
    EXPECT_THROW(f["front"].addItem("x"), RuntimeError);
    EXPECT_THROW(w.form("keys").vars<FixtureVars>(), RuntimeError);
}

TEST(Runtime, ABindingToAnUnknownControlIsRefused)
{
    // One case names an unknown control on a known form; the other names an unknown form.
    EXPECT_THROW(World(fixture({{"main", "ghost", Event::Click, logs("x")}})), RuntimeError);
    EXPECT_THROW(World(fixture({{"ghost", "", Event::Click, logs("x")}})), RuntimeError);
}

TEST(Runtime, MouseEventsGoToTheTopmostVisibleControlThatIsNoShape)
{
    struct Case {
        Twips x, y;
        std::vector<std::string> expected;  // after a click and a move there
    };
    const std::vector<Case> cases = {
        {100, 100, {"Click front"}},  // front takes the move but handles none
        {450, 100, {"Click front"}},  // overlap: the earlier control lies in front
        {750, 100, {"Click back", "MouseMove back"}},
        {1800, 100, {"Click form", "MouseMove form"}},  // a shape takes no events
        {2400, 100, {"Click form", "MouseMove form"}},  // a hidden control takes none either
        {2900, 1400, {"Click form", "MouseMove form"}},
    };
    // Each case builds a fresh World, so nothing from an earlier case's clicks carries over.
    for (const Case& c : cases) {
        World w(fixture());
        Form& f = w.form("main");
        f.show();
        auto& log = f.vars<FixtureVars>().log;
        // Drops the "Load" entry logged by show().
        log.clear();
        support::click(f, c.x, c.y);
        support::moveTo(f, c.x, c.y);
        EXPECT_EQ(log, c.expected) << c.x << "," << c.y;
    }
}

TEST(Runtime, ADoubleClickRaisesClickThenDblClick)
{
    World w(fixture());
    Form& f = w.form("main");
    f.show();
    auto& log = f.vars<FixtureVars>().log;
    log.clear();
    // One double click logs one Click before the DblClick, not two Clicks.
    support::doubleClick(f, 100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"Click front", "DblClick front"}));
}

TEST(Runtime, KeysGoToTheFocusedControlInTabOrderAndAutoRepeatCountsOnce)
{
    World w(fixture());
    Form& f = w.form("main");
    f.show();
    // The disabled button comes first in tab order, so the text box has the focus.
    EXPECT_EQ(f.window()->focusWidget(), f["box"].widget());
    auto& log = f.vars<FixtureVars>().log;
    log.clear();
    // The third argument flags a release as auto-repeat. Of these four releases, two auto-repeat
    // releases of A, a plain A and a Shift, exactly two reach the box as KeyUp.
    support::releaseKey(f, Qt::Key_A, true);
    support::releaseKey(f, Qt::Key_A, true);
    support::releaseKey(f, Qt::Key_A);
    support::releaseKey(f, Qt::Key_Shift);
    EXPECT_EQ(log, (std::vector<std::string>{"KeyUp box", "KeyUp box"}));
    // The text is unchanged, so these releases typed nothing into the box.
    EXPECT_EQ(f["box"].text(), "Text");

    Form& keys = w.form("keys");
    keys.show();
    // "keys" has no controls, so the form takes the key itself. Its handler writes into main's
    // log.
    support::releaseKey(keys, Qt::Key_Return);
    EXPECT_EQ(log.back(), "KeyUp keys");
}

// The form itself takes the keys only when it has no control that can: neither Tab nor a click on
// its background may leave the focused text box without keys.
TEST(Runtime, TabAndClicksOnTheBackgroundLeaveTheFocusWithTheControls)
{
    World w(fixture());
    Form& f = w.form("main");
    f.show();
    // Without an active window, hasFocus() would be false even for the focus widget, and the
    // checks below would fail for that reason alone.
    QApplication::setActiveWindow(f.window());
    auto* box = qobject_cast<QLineEdit*>(f["box"].widget());
    ASSERT_TRUE(box->hasFocus());
    // Tab and Backtab, then a left click at pixel (190,90), which is twips (2850,1350): plain
    // background with no control there.
    QTest::keyClick(box, Qt::Key_Tab);
    QTest::keyClick(box, Qt::Key_Backtab);
    QTest::mouseClick(f.window(), Qt::LeftButton, Qt::NoModifier, QPoint(190, 90));
    EXPECT_TRUE(box->hasFocus());
    // Focus must not return to the box by way of a selection of its text either.
    EXPECT_FALSE(box->hasSelectedText());
    auto& log = f.vars<FixtureVars>().log;
    log.clear();
    support::releaseKey(f, Qt::Key_A);
    EXPECT_EQ(log, (std::vector<std::string>{"KeyUp box"}));

    Form& keys = w.form("keys");  // no control: the form takes them
    keys.show();
    QApplication::setActiveWindow(keys.window());
    // With nothing focusable inside, the form's window itself holds the focus.
    EXPECT_TRUE(keys.window()->hasFocus());
}

TEST(Runtime, NoWindowOutlivesItsRuntime)
{
    // Counts the top-level widgets that are form windows.
    auto formWindows = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<FormWindow*>(w) ? 1 : 0;
        return n;
    };
    {
        World w(fixture({{"main", "front", Event::Click, [](Runtime& r) { r.form("keys").unload(); }}}));
        w.form("main").show();
        w.form("keys").show();
        w.form("full").show();
        // Ends with one form unloaded directly, one unloaded from a handler and one still shown.
        // Destroying the World must then leave no form window behind in any of these cases.
        w.form("full").unload();
        support::click(w.form("main"), 100, 100);  // unloads from inside a handler
        EXPECT_FALSE(w.form("keys").loaded());
    }
    EXPECT_EQ(formWindows(), 0);
}

TEST(Runtime, DrawsInDefinitionOrderEarlierInFront)
{
    World w(fixture());
    Form& f = w.form("main");
    f.show();
    // At x=450 both labels overlap; the earlier-defined front wins, and red shows front's
    // low-byte-red colour 0x0000FF.
    EXPECT_EQ(support::pixelAt(f, 450, 150), qRgb(255, 0, 0));    // front over back
    EXPECT_EQ(support::pixelAt(f, 750, 150), qRgb(0, 0, 255));    // back
    EXPECT_EQ(support::pixelAt(f, 1800, 150), qRgb(0, 255, 0));   // shape
    EXPECT_EQ(support::pixelAt(f, 2400, 150), qRgb(0, 0, 0));     // hidden label: background
    EXPECT_EQ(support::pixelAt(f, 300, 1350), qRgb(0, 0, 0));     // transparent label
    f["front"].setVisible(false);
    // Once front is hidden, back's blue shows through the overlap.
    EXPECT_EQ(support::pixelAt(f, 450, 150), qRgb(0, 0, 255));
}

TEST(Runtime, AChangeRepaintsWhereTheControlWasAndIsAndTheSameValueAgainRepaintsNothing)
{
    struct Case {
        const char* what;
        std::function<void(Form&)> change;
        // The expected regions are in pixels at 15 twips each. Moving front from left 0 to 900
        // repaints its old 0..40 and its new 60..100. Widening back to 1200 repaints the union of
        // old and new, 20..100.
        QRegion repainted;  // pixels
    };
    const std::vector<Case> cases = {
        {"moved", [](Form& f) { f["front"].setLeft(900); }, QRegion(0, 0, 40, 20) + QRegion(60, 0, 40, 20)},
        {"widened", [](Form& f) { f["back"].setWidth(1200); }, QRegion(20, 0, 80, 20)},
        {"hidden", [](Form& f) { f["back"].setVisible(false); }, QRegion(20, 0, 40, 20)},
        {"shown", [](Form& f) { f["hidden"].setVisible(true); }, QRegion(140, 0, 40, 20)},
        {"new caption", [](Form& f) { f["front"].setCaption("A"); }, QRegion(0, 0, 40, 20)},
        {"new fill", [](Form& f) { f["cover"].setFillColor(0x0000FF); }, QRegion(100, 0, 40, 20)},
        {"same place", [](Form& f) { f["front"].setLeft(0); }, QRegion()},
        {"same caption", [](Form& f) { f["front"].setCaption(""); }, QRegion()},
        {"same colour", [](Form& f) { f["back"].setBackColor(0xFF0000); }, QRegion()},
        {"hidden again", [](Form& f) { f["hidden"].setVisible(false); }, QRegion()},
        {"moved while hidden", [](Form& f) { f["hidden"].setTop(900); }, QRegion()},
    };
    // The label "clear" sits at twips (0,1200), which is pixels (0,80). Setting its caption after
    // each change forces one repaint. The next region collected is then the change's own region
    // plus this marker, and a change that repaints nothing yields just the marker.
    const QRegion marker(0, 80, 40, 20);  // `clear`, whose repaint shows what was asked for before it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w(fixture());
        Form& f = w.form("main");
        f.show();
        support::Repaints repaints(f);
        // The first repaint after show covers the whole window.
        ASSERT_EQ(repaints.next(), QRegion(f.window()->rect()));
        c.change(f);
        f["clear"].setCaption("x");
        EXPECT_EQ(repaints.next(), c.repainted + marker);
    }
}

// The second argument is the screen size in pixels.
TEST(Runtime, FormsAreCentredOrCoverTheWholeScreen)
{
    World w(fixture(), {800, 600});
    w.form("keys").show();
    // "keys" is 100×50 pixels, so centring gives (800−100)/2 = 350 and (600−50)/2 = 275.
    EXPECT_EQ(w.form("keys").window()->geometry(), QRect(350, 275, 100, 50));
    w.form("full").show();
    EXPECT_EQ(w.form("full").window()->geometry(), QRect(0, 0, 800, 600));
    // The screen size is reported in twips: 800 × 15 = 12000 and 600 × 15 = 9000.
    EXPECT_EQ(w.runtime.screenWidth(), 12000.0f);
    EXPECT_EQ(w.runtime.screenHeight(), 9000.0f);
}

TEST(Runtime, TheFullScreenWindowAsksForTheFullScreenStateOnlyWhereAWindowManagerKeepsIt)
{
    for (bool headless : {false, true}) {
        ManualClock clock;
        support::ScriptedBoxes boxes;
        support::ThrowingHost host;
        // The Runtime is built directly, so headless can differ between the two rounds.
        Runtime runtime(fixture(), {.clock = clock, .boxes = boxes, .host = host, .screen = QSize(800, 600),
                            .headless = headless});
        runtime.form("full").show();
        QWidget* window = runtime.form("full").window()->window();
        const bool fullScreen = window->windowState() & Qt::WindowFullScreen;
        // The full-screen window state is requested only when not headless, but in both rounds the
        // geometry fills the 800×600 screen.
        EXPECT_EQ(fullScreen, !headless) << "headless " << headless;
        EXPECT_EQ(window->geometry(), QRect(0, 0, 800, 600));
        runtime.form("keys").show();
        // "keys" is shown under the same top-level widget as "full".
        EXPECT_EQ(runtime.form("keys").window()->window(), window);
    }
}

TEST(Runtime, TheClassicFamiliesAreDrawnWithTheirMetricTwins)
{
    World w(fixture());
    auto drawn = [](const QFont& font) {
        QImage image(120, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.drawText(2, 20, QStringLiteral("Wiil 0O"));
        return image;
    };
    const struct {
        std::string_view family;
        QString twin;
    } cases[] = {{"Arial", QStringLiteral("Liberation Sans")},
                 {"Times New Roman", QStringLiteral("Liberation Serif")},
                 {"Courier", QStringLiteral("Liberation Mono")}};
    for (const auto& c : cases) {
        // A size of 12 must match the twin at 16 pixels, that is 12 pt at 96 dpi. Both the
        // resolved family and the drawn pixels of the sample text must be identical.
        const QFont font = qtFont(Font{.name = c.family, .size = 12});
        QFont twin(c.twin);
        twin.setPixelSize(16);
        EXPECT_EQ(QFontInfo(font).family(), QFontInfo(twin).family()) << c.family;
        EXPECT_EQ(drawn(font), drawn(twin)) << c.family;
    }
}

TEST(Runtime, ThePointerCounterHidesThePointerBelowZero)
{
    World w(fixture());
    // showCursor returns the new counter. At −1 the pointer is hidden by a blank override cursor.
    EXPECT_EQ(w.runtime.showCursor(false), -1);
    // With no override cursor at all, the arrow counts as the shape.
    EXPECT_EQ(QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor,
              Qt::BlankCursor);
    EXPECT_EQ(w.runtime.showCursor(false), -2);
    // Going back to −1 keeps the pointer hidden. Only the return to 0 removes the override.
    EXPECT_EQ(w.runtime.showCursor(true), -1);
    EXPECT_EQ(w.runtime.showCursor(true), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Runtime, ARuntimeGoneWhileThePointerIsHiddenGivesItBack)
{
    // Pushed before the World exists, so the runtime's own override sits on top of it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // someone else's, below ours
    {
        World w(fixture());
        w.runtime.showCursor(false);
        // The counter is at −2 here. Destroying the World must still pop the runtime's override
        // only once and leave the WaitCursor underneath.
        w.runtime.showCursor(false);
        w.form("main").show();
        ASSERT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    }
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Pops the outer override so later tests start with none.
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Runtime, ARuntimeErrorShowsThePointerAgainBeforeItsBox)
{
    for (int hidden : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "hidden " << hidden << " times");
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);  // someone else's, below ours
        const auto shape = [] {
            const QCursor* c = QGuiApplication::overrideCursor();
            return c ? c->shape() : Qt::ArrowCursor;
        };
        // Starts as BlankCursor, so the check at 540 fails if onFail is never called.
        Qt::CursorShape atFail = Qt::BlankCursor;
        {
            // The first tick, at 100 ms, looks up a control that does not exist, which fails.
            World w(fixture({{"main", "tick", Event::Timer, [](Runtime& r) { r.form("main")["ghost"]; }}}));
            w.host.onFail = [&] { atFail = shape(); };
            for (int i = 0; i < hidden; ++i) w.runtime.showCursor(false);
            w.form("main").show();
            EXPECT_THROW(w.advance(100), RuntimeError);
            // When the failure is reported, the pointer is back to the WaitCursor below, whether
            // 0, 1 or 2 hides were pending.
            EXPECT_EQ(atFail, Qt::WaitCursor);
        }
        EXPECT_EQ(shape(), Qt::WaitCursor);  // and given back only once
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(Runtime, AKeyReleaseWhosePressWentElsewhereIsNoKeyUp)
{
    // The OK of a message box closes on the press; its release then reaches the form in front.
    World w(fixture());
    Form& keys = w.form("keys");
    keys.show();
    auto& log = w.form("main").vars<FixtureVars>().log;
    // A bare release with no preceding press on this form, as test 550's comment describes. It
    // must not raise KeyUp.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(keys.window(), &release);
    EXPECT_TRUE(log.empty());
    support::releaseKey(keys, Qt::Key_Return);
    EXPECT_EQ(log, (std::vector<std::string>{"KeyUp keys"}));
}

TEST(Runtime, ALabelShowsNoSliverOfALineThatDoesNotFit)
{
    // A height of 255 twips is 17 pixels, room for one line. 495 twips is 33 pixels, room for two.
    auto labelForm = [](Twips height) {
        return FormDef{
            .name = "labels", .caption = "Labels", .width = 1500, .height = 750, .backColor = 0x000000,
            .controls = {LabelDef{.name = "text", .left = 0, .top = 0, .width = 600, .height = height,
                                  .caption = "Wort Wort Wort Wort", .foreColor = 0xFFFFFF,
                                  .backStyle = BackStyle::Transparent}},
        };
    };
    // Returns the lowest row among the top 50 rows and left 40 columns holding a bright pixel, or
    // −1 if none.
    auto litRows = [](Form& f) {
        const QImage image = f.render();
        int lowest = -1;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 40; ++x)
                if (qGray(image.pixel(x, y)) > 100) lowest = y;
        return lowest;
    };
    World oneLine(Project{.forms = {labelForm(255)}, .startupForm = "labels"});
    oneLine.form("labels").show();
    World twoLines(Project{.forms = {labelForm(495)}, .startupForm = "labels"});
    twoLines.form("labels").show();
    const int first = litRows(oneLine.form("labels"));
    // The first line lies between rows 6 and 13, so no part of a wrapped second line shows in the
    // 17-pixel label.
    EXPECT_GT(first, 5);
    EXPECT_LT(first, 14);  // nothing of the second line at the foot of the 17-pixel label
    EXPECT_GT(litRows(twoLines.form("labels")), 17);  // a taller label shows it
}

TEST(Runtime, ARuntimeErrorIsReportedOnceWhileItsBoxIsOpen)
{
    // The error box's loop goes on dispatching: the failing timer must not fail again and again.
    struct CountingHost : Host {
        // fail() advances the clock 1000 ms, ten intervals of tick, before throwing. That keeps
        // timers running during the report, as the error box's loop would. The failing tick must
        // not report again, so failures stays 1.
        ManualClock* clock = nullptr;
        int failures = 0;
        [[noreturn]] void end() override { throw ProgramEnded{}; }
        [[noreturn]] void fail(const QString& message) override
        {
            ++failures;
            clock->advance(1000);
            throw RuntimeError(message.toStdString());
        }
    };
    Project p = fixture({{"main", "tick", Event::Timer, [](Runtime& r) { r.form("main")["ghost"]; }}});
    ManualClock clock;
    support::ScriptedBoxes boxes;
    CountingHost host;
    host.clock = &clock;
    Runtime runtime(std::move(p), {.clock = clock, .boxes = boxes, .host = host, .screen = QSize(1024, 768), .headless = true});
    runtime.form("main").show();
    // The failure at tick 1 leaves through clock.advance as RuntimeError.
    EXPECT_THROW(clock.advance(100), RuntimeError);
    EXPECT_EQ(host.failures, 1);
}

TEST(Runtime, AClickAfterADoubleClickWhoseReleaseWentToABoxStillCounts)
{
    World w(fixture());
    Form& f = w.form("main");
    f.show();
    auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        // Pixel (10,10) lies inside front, whose left and top edges are both 0.
        QMouseEvent e(type, QPointF(10, 10), f.window()->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(f.window(), &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    // A press and a release, then a double-click press whose release is never sent. The later
    // click must still count as a plain Click, not be swallowed or taken as part of a double
    // click.
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);  // its closing release reaches a modal box instead
    auto& log = f.vars<FixtureVars>().log;
    // Drops "Load" and any entries from the three raw events.
    log.clear();
    support::click(f, 100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"Click front"}));
}

TEST(Runtime, SpaceClicksAFocusedPushButtonAndLeavesItUp)
{
    // The button is the only control and is enabled by default, so it receives the focus on show.
    FormDef dialog{.name = "dialog", .caption = "Dialog", .width = 3000, .height = 1500,
                   .controls = {CommandButtonDef{.name = "ok", .left = 120, .top = 120, .width = 1200,
                                                 .height = 375, .caption = "OK"}}};
    int clicks = 0;
    World w(Project{.forms = {dialog}, .startupForm = "dialog",
                    .bindings = {{"dialog", "ok", Event::Click, [&](Runtime&) { ++clicks; }}}});
    Form& f = w.form("dialog");
    f.show();
    ASSERT_EQ(f.window()->focusWidget(), f["ok"].widget());
    // A Space key raises Click exactly once, and the button must not be left pressed afterwards.
    support::releaseKey(f, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(f["ok"].widget())->isDown());
}
