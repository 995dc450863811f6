// The internet prank: the dial-up window's timeline and hand-over, the browser's 35-tick script,
// its fleeing download link, the closing error box, a replay, and how both windows are drawn.
#include "internet/internet.h"
#include "project_description.h"
#include "qt_convert.h"
#include "window.h"
#include "world.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace rt;
using scenes::internet::BrowserVars;
using scenes::internet::DialUpVars;
using support::World;

namespace {

// One tick of the scenes' timers in milliseconds, as advance counts time: for example, 9 * second
// moves the clock through nine ticks.
constexpr Millis second = 1000;

// Reads the dial-up list's entries so the tests can compare them with leading slices of
// statusLines.
QStringList items(Form& ie1) { return ie1["List1"].items(); }

// The five lines the dial-up list fills in this order; statusLines.mid(0, n) is what the list
// should hold after its n-th line has arrived.
const QStringList statusLines = {"Verbindung wird hergestellt...", "Wähle 0900 666666...",
                                 "Überprüfung von Benutzername", "und Kennwort...",
                                 "Kennwortüberprüfung erfolgreich..."};

// ---- Dial-up window --------------------------------------------------------------------------

TEST(DialUp, StatusLinesArriveAtTicksOneThreeSixAndNine)
{
    World w(app::project());
    Form& ie1 = w.form("ie1");
    ie1.show();
    // One millisecond short of the first tick, so the list must still be empty here.
    w.advance(second - 1);
    EXPECT_TRUE(items(ie1).isEmpty());
    // Lines in the list after each tick.
    const int expected[] = {1, 1, 2, 2, 2, 4, 4, 4, 5};
    for (int tick = 1; tick <= 9; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        // The first step adds the missing millisecond, and each later step adds a full tick, so
        // the loop index always equals the ticks that have passed.
        w.advance(tick == 1 ? 1 : second);
        EXPECT_EQ(ie1.vars<DialUpVars>().counter, tick);
        // expected[tick - 1] is the line count: for example, at tick 6 expected[5] is 4, so the
        // list holds the first four lines.
        EXPECT_EQ(items(ie1), statusLines.mid(0, expected[tick - 1]));
        // The browser must not be loaded before tick ten; hasInstance is checked first, so a
        // browser never created counts as not loaded.
        EXPECT_FALSE(w.runtime.hasInstance("ie2") && w.form("ie2").loaded());
    }
}

TEST(DialUp, AllFiveLinesShowAtOnceWithoutAScrollBar)
{
    World w(app::project());
    Form& ie1 = w.form("ie1");
    ie1.show();
    // Nine ticks bring in all five lines.
    w.advance(9 * second);
    auto* list = qobject_cast<QListWidget*>(ie1["List1"].widget());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 5);
    // Forces the pending item layout so the scroll bar's visibility and the item rectangles
    // reflect all five rows now.
    list->doItemsLayout();
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    // The fifth row's bottom pixel must lie inside the viewport, which means it is shown whole
    // without scrolling.
    EXPECT_LE(list->visualItemRect(list->item(4)).bottom(), list->viewport()->height() - 1);
    EXPECT_TRUE(list->selectedItems().isEmpty());
}

TEST(DialUp, TickTenShowsTheBrowserFirstThenUnloadsAndTicksNoMore)
{
    rt::Project project = app::project();
    std::optional<bool> dialUpLoadedWhenBrowserLoads;
    // Wraps the browser's Load handler so that it records whether the dial-up window is still
    // loaded, then runs the original; the original handler is captured by value because b.handler
    // is replaced.
    for (Binding& b : project.bindings)
        if (b.form == "ie2" && b.control.empty() && b.event == Event::Load)
            b.handler = [&, original = b.handler](Runtime& r) {
                dialUpLoadedWhenBrowserLoads = r.form("ie1").loaded();
                original(r);
            };
    World w(project);
    Form& ie1 = w.form("ie1");
    ie1.show();
    // One millisecond before tick ten the dial-up window still stands.
    w.advance(10 * second - 1);
    EXPECT_TRUE(ie1.visible());
    w.advance(1);
    // The dial-up window was loaded while the browser's Load ran, so the hand-over shows the
    // browser before the dial-up unloads.
    EXPECT_EQ(dialUpLoadedWhenBrowserLoads, true);
    EXPECT_FALSE(ie1.loaded());
    EXPECT_TRUE(w.form("ie2").visible());
    // Five more ticks leave the counter at 10, so no timer event reaches the unloaded window.
    w.advance(5 * second);
    EXPECT_EQ(ie1.vars<DialUpVars>().counter, 10);
}

TEST(DialUp, ClicksAnywhereRunNoScript)
{
    World w(app::project());
    Form& ie1 = w.form("ie1");
    ie1.show();
    // Three ticks in: the counter is 3 and two lines stand, which the checks below expect
    // unchanged.
    w.advance(3 * second);
    EXPECT_FALSE(ie1["Command1"].widget()->isEnabled());
    // Buttons, the list, the painted close button, the banner, the instruction, the background.
    const Twips places[][2] = {{3600, 2300}, {3600, 2760}, {3600, 3120}, {600, 2400},
                               {4200, 200}, {1500, 900}, {1000, 1800}, {2000, 1620}};
    // Every place gets a click, a double click, a move and a key release; none of them may touch
    // the counter, the list or the window.
    for (const auto& p : places) {
        support::click(ie1, p[0], p[1]);
        support::doubleClick(ie1, p[0], p[1]);
        support::moveTo(ie1, p[0], p[1]);
        support::releaseKey(ie1);
    }
    EXPECT_EQ(ie1.vars<DialUpVars>().counter, 3);
    EXPECT_EQ(items(ie1), statusLines.mid(0, 2));
    EXPECT_TRUE(ie1.visible());
    // The remaining seven ticks still reach tick ten and the hand-over, so the input did not stop
    // the timeline.
    w.advance(7 * second);
    EXPECT_TRUE(w.form("ie2").visible());
}

TEST(DialUp, ShowingItAgainWhileShownChangesNothing)
{
    World w(app::project());
    Form& ie1 = w.form("ie1");
    ie1.show();
    // 3500 ms lies halfway between ticks three and four.
    w.advance(3500);
    // A second show must keep the counter, the list and the timer's phase.
    ie1.show();
    EXPECT_EQ(ie1.vars<DialUpVars>().counter, 3);
    EXPECT_EQ(items(ie1).size(), 2);
    // 500 ms more reaches 4000 ms, and tick four arrives on time.
    w.advance(500);
    EXPECT_EQ(ie1.vars<DialUpVars>().counter, 4);
}

TEST(DialUp, TitleBarFrameAndDashArePiecedAsLaidOut)
{
    World w(app::project());
    Form& ie1 = w.form("ie1");
    ie1.show();
    const QImage shot = ie1.render();
    const QImage left = support::builtInPicture("ie1/Image5.bmp");
    const QImage middle = support::builtInPicture("ie1/Image3.bmp");
    const QImage right = support::builtInPicture("ie1/Image2.bmp");
    // 292 by 244 pixels is the rendered window size that the column and row offsets below depend
    // on.
    ASSERT_EQ(shot.size(), QSize(292, 244));
    // The middle piece lies over the last 4 columns of the left end and the first of the right.
    for (int y = 0; y < 30; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        // Columns 0 to 7 come from the left end unchanged.
        for (int x = 0; x < 8; ++x) EXPECT_EQ(shot.pixel(x, y), left.pixel(x, y));
        // The listed columns run from just past the left end to the column shared with the right
        // end, and each must show the middle piece's first column.
        for (int x : {8, 11, 12, 200, 263, 264}) EXPECT_TRUE(support::nearlyEqual(shot.pixel(x, y), middle.pixel(0, y))) << x;
        // The right end starts at column 264, so, for example, column 265 shows its column 1.
        for (int x = 265; x < 292; ++x) EXPECT_EQ(shot.pixel(x, y), right.pixel(x - 264, y));
    }
    // The bottom edge lies over both side edges; the right edge shows past its end.
    const QImage bottom = support::builtInPicture("ie1/Image8.bmp");
    const QImage side = support::builtInPicture("ie1/Image7.bmp");
    // The last four rows are the bottom edge.
    for (int y = 240; y < 244; ++y) {
        EXPECT_TRUE(support::nearlyEqual(shot.pixel(2, y), bottom.pixel(0, y - 240)));
        EXPECT_TRUE(support::nearlyEqual(shot.pixel(288, y), bottom.pixel(0, y - 240)));
        // Columns 289 to 291 show the side edge's columns 1 to 3, past where the bottom edge ends.
        for (int x = 289; x < 292; ++x) EXPECT_TRUE(support::nearlyEqual(shot.pixel(x, y), side.pixel(x - 288, 0))) << x;
    }
    // Row 96, columns 232 to 235, show the dash picture's first four columns.
    for (int x = 232; x < 236; ++x) EXPECT_EQ(shot.pixel(x, 96), support::builtInPicture("ie1/Image9.bmp").pixel(x - 232, 0));
}

// ---- Browser window --------------------------------------------------------------------------

struct Page {
    // A snapshot of the browser page as read() takes it: fotobild's visibility and height, the
    // percent caption, balk's width and visibility, and Label2's caption.
    bool photo;
    Twips photoHeight;
    QString percent;
    Twips bar;
    bool barShown;
    QString status;
    bool update;  // the update page, `bild` and `download`
    // The defaulted comparison lets EXPECT_EQ compare whole snapshots; operator<< below prints
    // both sides when they differ.
    bool operator==(const Page&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Page& p)
{
    return os << "{photo " << p.photo << " " << p.photoHeight << ", " << p.percent.toStdString() << ", bar "
              << p.bar << " " << p.barShown << ", \"" << p.status.toStdString() << "\", update " << p.update << "}";
}

// Label2 shows this address from tick 0 through tick 6 of the script.
const char* const photoAddress = "http://www.fotowelt.example/see.jpg";

Page read(Form& ie2)
{
    // The update page counts as shown when microsoft is visible; bild and download must match it,
    // so all three appear and vanish together.
    const bool update = ie2["microsoft"].visible();
    EXPECT_EQ(ie2["bild"].visible(), update);
    EXPECT_EQ(ie2["download"].visible(), update);
    if (update) {
        EXPECT_EQ(QSizeF(ie2["microsoft"].width(), ie2["microsoft"].height()), QSizeF(9135, 5805));
    }
    // fotobild keeps this width at every tick; only its height and visibility change.
    EXPECT_EQ(ie2["fotobild"].width(), 5805);
    return {ie2["fotobild"].visible(), ie2["fotobild"].height(), ie2["percent"].caption(), ie2["balk"].width(),
            ie2["balk"].visible(), ie2["Label2"].caption(), update};
}

// The state after each tick that changes something; the ticks between change nothing.
const std::vector<std::pair<int, Page>> script = {
    {0, {false, 4665, "0%", 15, true, photoAddress, false}},
    {1, {true, 200, "4%", 60, true, photoAddress, false}},
    {2, {true, 800, "13%", 170, true, photoAddress, false}},
    {4, {true, 1500, "24%", 320, true, photoAddress, false}},
    {5, {true, 2300, "37%", 490, true, photoAddress, false}},
    {6, {true, 4000, "41%", 530, true, photoAddress, false}},
    {8, {true, 4665, "52%", 670, true, "Bild kann nicht richtig dargestellt werden", false}},
    {11, {true, 4665, "52%", 670, true, "fix.example auf Updates überprüfen", false}},
    {14, {true, 4665, "52%", 670, true, "Warte auf Antwort", false}},
    {17, {false, 4665, "43%", 550, true, "Lade http://dl.fix.example/jpgfix.exe", false}},
    {18, {false, 4665, "43%", 1335, true, "Lade http://dl.fix.example/jpgfix.exe", false}},
    {19, {false, 4665, "100%", 1335, false, "Fertig", true}},
};

// Walks the script and keeps the last entry whose tick is not past the given one. For example,
// tick 7 gives entry 6, any tick from 19 on gives entry 19, and a negative tick gives the first
// entry.
const Page& expectedAfter(int tick)
{
    const Page* page = &script.front().second;
    for (const auto& [t, p] : script)
        if (t <= tick) page = &p;
    return *page;
}

TEST(Browser, PlaysItsScriptTickByTick)
{
    World w(app::project());
    Form& ie2 = w.form("ie2");
    ie2.show();
    for (int tick = 0; tick <= 34; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        // Tick 0 is read right after show, before any time passes.
        if (tick > 0) w.advance(second);
        const BrowserVars& v = ie2.vars<BrowserVars>();
        EXPECT_EQ(v.counter, tick);
        // blink alternates with the tick's parity.
        EXPECT_EQ(v.blink, tick % 2);
        // bild turns opaque on even ticks after tick 0 and is transparent otherwise.
        EXPECT_EQ(ie2["bild"].backStyle(), tick > 0 && tick % 2 == 0 ? BackStyle::Opaque : BackStyle::Transparent);
        EXPECT_EQ(read(ie2), expectedAfter(tick));
        EXPECT_TRUE(ie2.visible());
    }
    // Through tick 34 no box has opened, and the link has not left its first place.
    EXPECT_TRUE(w.boxes.shown.empty());
    for (const char* link : {"down1", "down2", "down3"}) EXPECT_FALSE(ie2[link].visible());
}

TEST(Browser, StatusTextsWithAddressesOfOurOwnFitTheStatusLine)
{
    World w(app::project());
    Form& ie2 = w.form("ie2");
    ie2.show();
    Control& status = ie2["Label2"];
    // Measured with the status label's own font against its width in pixels.
    const QFontMetricsF metrics(qtFont(status.font()));
    const int room = pixelRect(status).width();
    // Tick 8's text is given word for word and is wider than the line; the others must show whole.
    int at = 0;
    // at remembers the tick reached, so each advance covers only the gap: for example, going from
    // 11 to 14 advances three ticks.
    for (int tick : {0, 11, 14, 17, 19}) {
        w.advance((tick - at) * second);
        at = tick;
        EXPECT_LE(metrics.horizontalAdvance(status.caption()), room) << "tick " << tick << ": " << status.caption().toStdString();
    }
}

// Centres of the four places of the link, in the order it runs through them.
struct Place {
    const char* name;
    Twips x, y;
};
// The run order: from download to down1, down2, down3, then back to download.
const Place places[] = {{"download", 3660, 5960}, {"down1", 6960, 2050}, {"down2", 6120, 5410}, {"down3", 8640, 5410}};

std::string visibleLinks(Form& ie2)
{
    std::string shown;
    // Names the visible places in run order, separated by spaces; the result is empty when no link
    // shows.
    for (const Place& p : places)
        if (ie2[p.name].visible()) shown += std::string(shown.empty() ? "" : " ") + p.name;
    return shown;
}

TEST(Browser, DownloadLinkFleesRoundItsFourPlaces)
{
    World w(app::project());
    Form& ie2 = w.form("ie2");
    ie2.show();
    // Tick 18: the link is still hidden.
    w.advance(18 * second);
    support::moveTo(ie2, places[0].x, places[0].y);  // hidden still: nothing reacts
    EXPECT_EQ(visibleLinks(ie2), "");
    // Tick 19 shows the update page with the link at its first place.
    w.advance(second);
    EXPECT_EQ(visibleLinks(ie2), "download");
    // Two rounds check that the run wraps from down3 back to download.
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 4; ++i) {
            const Place& from = places[i];
            // (i + 1) % 4 turns index 3, down3, back into 0, download.
            const Place& to = places[(i + 1) % 4];
            SCOPED_TRACE(std::string(from.name) + " -> " + to.name);
            // Pointing at the visible link hides it and shows it at the next place.
            support::moveTo(ie2, from.x, from.y);
            EXPECT_EQ(visibleLinks(ie2), to.name);
            // Later moves near the old place or over the page must not send the link on again.
            support::moveTo(ie2, from.x + 15, from.y);  // the place is empty now
            support::moveTo(ie2, 1500, 3000);            // the page
            EXPECT_EQ(visibleLinks(ie2), to.name);
        }
}

TEST(Browser, ErrorBoxAtTickThirtyFiveOpensOnceWhileTicksGoOn)
{
    World w(app::project());
    Form& ie2 = w.form("ie2");
    std::vector<int> counters;
    std::vector<BackStyle> looks;
    // Runs while the box stands: ten more ticks pass, so the box does not stop the timer or close
    // the window.
    w.boxes.whileOpen = [&](const auto&) {
        for (int i = 0; i < 10; ++i) {
            w.advance(second);
            counters.push_back(ie2.vars<BrowserVars>().counter);
            looks.push_back(ie2["bild"].backStyle());
            EXPECT_TRUE(ie2.visible());
        }
    };
    ie2.show();
    // 35 ticks open the error box.
    w.advance(35 * second);
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    EXPECT_EQ(w.boxes.shown[0].text, "Update fehlgeschlagen");
    EXPECT_EQ(w.boxes.shown[0].style, BoxStyle::Critical);
    EXPECT_EQ(w.boxes.shown[0].title, "Fehler");
    // The counter goes on from 35 to 45 while the box is open.
    EXPECT_EQ(counters, (std::vector<int>{36, 37, 38, 39, 40, 41, 42, 43, 44, 45}));
    for (size_t i = 0; i < looks.size(); ++i)
        EXPECT_EQ(looks[i], counters[i] % 2 == 0 ? BackStyle::Opaque : BackStyle::Transparent);
    // Once the box closes, the browser unloads and keeps the box's answer.
    EXPECT_FALSE(ie2.loaded());
    EXPECT_EQ(ie2.vars<BrowserVars>().answer, vbOK);
    // Five more ticks change nothing: the counter stays at 45 and no second box opens.
    w.advance(5 * second);
    EXPECT_EQ(ie2.vars<BrowserVars>().counter, 45);
    EXPECT_EQ(w.boxes.shown.size(), 1u);
}

TEST(Browser, UpdatePageIsCutToThePageAreaAndTheEntryBlinks)
{
    World w(app::project());
    Form& ie2 = w.form("ie2");
    ie2.show();
    const QImage browser = support::builtInPicture("ie2/ie2.gif");
    const QImage page = support::builtInPicture("ie2/microsoft.gif");
    const QRgb navy = qRgb(0, 0, 128);
    // Before the first tick the bar is a navy line one pixel wide.
    QImage shot = ie2.render();
    // 641 by 501 pixels is the size the offsets below assume.
    ASSERT_EQ(shot.size(), QSize(641, 501));
    // Before the first tick only column 264 of row 488 is bar; column 265 still shows the window
    // picture.
    EXPECT_EQ(shot.pixel(264, 488), navy);
    EXPECT_EQ(shot.pixel(265, 488), browser.pixel(265, 488));

    // 19 ticks bring up the update page.
    w.advance(19 * second);
    shot = ie2.render();
    // The page's top-left 609 x 387 pixels from (8, 88); the window's own picture around it.
    for (QPoint p : {QPoint(0, 0), QPoint(608, 0), QPoint(0, 386), QPoint(608, 386), QPoint(400, 50)})
        EXPECT_EQ(shot.pixel(p + QPoint(8, 88)), page.pixel(p)) << p.x() << "," << p.y();
    // These points lie just outside the page area: right, below, left, above, and in the hidden
    // bar's place. Each must show the window's own picture.
    for (QPoint p : {QPoint(617, 300), QPoint(300, 475), QPoint(7, 300), QPoint(300, 87), QPoint(270, 488)})
        EXPECT_EQ(shot.pixel(p), browser.pixel(p)) << p.x() << "," << p.y();
    // The fifth row's first column (picture 12, 303): page orange behind the transparent entry, red a tick later.
    const QPoint row5(8 + 190, 88 + 316);
    // Tick 19 is odd, so the entry is transparent and the page shows through.
    EXPECT_EQ(shot.pixel(row5), page.pixel(row5 - QPoint(8, 88)));
    w.advance(second);
    // Tick 20 is even: the entry is opaque red.
    EXPECT_EQ(ie2.render().pixel(row5), qRgb(255, 0, 0));
}

TEST(Scene, PlaysAgainWhenOpenedAfterItEnded)
{
    World w(app::project());
    Form& ie1 = w.form("ie1");
    ie1.show();
    // Ten dial-up ticks and 35 browser ticks play the whole scene to its box and unload.
    w.advance(45 * second);
    ASSERT_EQ(w.boxes.shown.size(), 1u);
    ASSERT_FALSE(w.form("ie2").loaded());

    // A new show after the end starts a fresh dial-up window with its counter at 0.
    ie1.show();
    EXPECT_EQ(ie1.vars<DialUpVars>().counter, 0);
    w.advance(second);
    EXPECT_EQ(items(ie1), statusLines.mid(0, 1));
    // Nine more ticks bring the fresh dial-up window to its tick ten and the hand-over.
    w.advance(9 * second);
    Form& ie2 = w.form("ie2");
    EXPECT_TRUE(ie2.visible());
    // The browser also starts afresh, with its counter and blink at 0.
    EXPECT_EQ(ie2.vars<BrowserVars>().counter, 0);
    EXPECT_EQ(ie2.vars<BrowserVars>().blink, 0);
    w.advance(second);
    EXPECT_EQ(read(ie2), expectedAfter(1));
    // 34 more ticks bring the browser to 35 and a second box.
    w.advance(34 * second);
    EXPECT_EQ(w.boxes.shown.size(), 2u);
    EXPECT_FALSE(ie2.loaded());
}

TEST(Scene, ReopeningTheDialUpWindowWhileTheBrowserRunsLeavesTheBrowserAlone)
{
    World w(app::project());
    w.form("ie1").show();
    // Tick ten of the dial-up window shows the browser.
    w.advance(10 * second);
    Form& ie2 = w.form("ie2");
    ASSERT_TRUE(ie2.visible());
    w.advance(5 * second);
    // The browser's window is kept so the test can later show it was never rebuilt.
    const void* window = ie2.window();

    w.form("ie1").show();  // the desktop's icon again: a fresh dial-up window counts from 0
    // The new dial-up window plays its ten ticks and unloads again.
    w.advance(10 * second);
    EXPECT_FALSE(w.form("ie1").loaded());
    EXPECT_EQ(static_cast<const void*>(ie2.window()), window);  // shown already: not loaded again
    // The browser kept counting through the second run: 5 ticks plus 10 make 15, with no reset.
    EXPECT_EQ(ie2.vars<BrowserVars>().counter, 15);
    EXPECT_EQ(read(ie2), expectedAfter(15));
}

} // namespace
