// The start-up splash: its progress line tick by tick, the hand-over to the desktop at tick 188,
// and the hidden splash that goes on ticking for the whole run.
#include "project_description.h"
#include "splash.h"
#include "window.h"
#include "world.h"

#include <gtest/gtest.h>

#include <vector>

using support::World;

namespace {

// The splash timer's period. Each advance by it runs one tick, which adds 25 to the counter and
// sets the line's width.
constexpr rt::Millis tick = 15;

struct Started {
    // The member w is built before this body runs, so the runtime started here belongs to the
    // world declared below.
    Started() { w.runtime.start(); }

    rt::Form& load() { return w.form("load"); }
    int counter() { return load().vars<app::SplashVars>().counter; }
    float progress() { return load()["progress"].width(); }
    // Checked for an instance first, so the desktop counts as shown only once it exists and is
    // visible.
    bool desktopShown() { return w.runtime.hasInstance("deskt") && w.form("deskt").visible(); }

    World w{app::project()};
};

} // namespace

TEST(Splash, ProgressLineFollowsTheCounterAndOnlyTick188ShowsTheDesktop)
{
    struct Row {
        int tick;
        int counter;
        float width;
        bool splashShown, desktopShown;
    };
    // Before any tick the line has its designed width, 4665. At each multiple of 188 the counter
    // goes back to 0 while the line shows the full 188 × 25 = 4700, and the next tick starts again
    // at 25.
    const std::vector<Row> rows = {
        {0, 0, 4665, true, false},
        {1, 25, 25, true, false},
        {2, 50, 50, true, false},
        {185, 4625, 4625, true, false},
        {186, 4650, 4650, true, false},
        {187, 4675, 4675, true, false},
        {188, 0, 4700, false, true},
        {189, 25, 25, false, true},
        {375, 4675, 4675, false, true},
        {376, 0, 4700, false, true},
        {377, 25, 25, false, true},
    };
    Started s;
    int done = 0;
    for (const Row& r : rows) {
        for (; done < r.tick; ++done) {
            s.w.advance(tick);
            // Between the rows: the width is 25 x n, the desktop appears at 188 and not before.
            const int n = (done + 1) % 188;
            if (n != 0) {
                ASSERT_EQ(s.progress(), 25.0f * float(n)) << "tick " << done + 1;
                ASSERT_EQ(s.desktopShown(), done + 1 > 188) << "tick " << done + 1;
            }
        }
        EXPECT_EQ(s.counter(), r.counter) << "tick " << r.tick;
        EXPECT_EQ(s.progress(), r.width) << "tick " << r.tick;
        EXPECT_EQ(s.load().visible(), r.splashShown) << "tick " << r.tick;
        EXPECT_EQ(s.desktopShown(), r.desktopShown) << "tick " << r.tick;
        // The splash is only hidden, never unloaded.
        EXPECT_TRUE(s.load().loaded()) << "tick " << r.tick;
    }
}

TEST(Splash, TicksComeEvery15Milliseconds)
{
    Started s;
    // At 14 ms no tick has run yet, so the line keeps its design width.
    s.w.advance(14);
    EXPECT_EQ(s.progress(), 4665.0f);
    s.w.advance(1);
    EXPECT_EQ(s.progress(), 25.0f);
    // The second tick comes 15 ms after the first, so 25 becomes 50 at 30 ms.
    s.w.advance(14);
    EXPECT_EQ(s.counter(), 25);
    s.w.advance(1);
    EXPECT_EQ(s.counter(), 50);
}

TEST(Splash, TheDesktopIsShownBeforeTheSplashHides)
{
    World w(app::project());
    struct Front {
        bool splashShown, desktopShown;
    };
    std::vector<Front> fronts;
    // Each time a window is brought to the front, records whether the splash and the desktop are
    // showing.
    w.boxes.onFront = [&] {
        fronts.push_back({w.form("load").visible(), w.runtime.hasInstance("deskt") && w.form("deskt").visible()});
    };
    w.runtime.start();
    w.advance(188 * tick);
    // There are two fronts: the splash at start, and the desktop at tick 188 while the splash
    // still shows. The splash hides only after that.
    ASSERT_EQ(fronts.size(), 2u);
    EXPECT_TRUE(fronts[0].splashShown);
    EXPECT_FALSE(fronts[0].desktopShown);
    EXPECT_TRUE(fronts[1].splashShown);
    EXPECT_TRUE(fronts[1].desktopShown);
    EXPECT_FALSE(w.form("load").visible());

    // The later hand-overs bring nothing to the front.
    w.advance(3 * 188 * tick);
    EXPECT_EQ(fronts.size(), 2u);
}

TEST(Splash, LaterHandOversChangeNothingOnTheDesktop)
{
    Started s;
    s.w.advance(188 * tick);
    rt::Form& deskt = s.w.form("deskt");
    const rt::FormWindow* window = deskt.window();
    deskt["bar1"].setTop(77);  // a new Load would put it back above the bottom edge
    // Three further cycles of 188 ticks, each ending in a hand-over with the counter back at 0.
    for (int round = 0; round < 3; ++round) {
        s.w.advance(188 * tick);
        EXPECT_EQ(s.counter(), 0);
        EXPECT_TRUE(deskt.visible());
        EXPECT_EQ(deskt.window(), window);
        // The moved bar stays where it was, so the desktop was not loaded again.
        EXPECT_EQ(deskt["bar1"].top(), 77.0f);
        EXPECT_TRUE(s.load().loaded());
        EXPECT_FALSE(s.load().visible());
    }
}

TEST(Splash, ClicksKeysAndMovesOverTheSplashDoNothing)
{
    struct Point {
        rt::Twips x, y;
    };
    // Label1, the progress line, Label2 and the bare picture.
    const std::vector<Point> points = {{500, 300}, {2000, 2290}, {1000, 2600}, {4000, 1500}};
    // Runs once before any tick and once after 50 ticks, with the counter and the line at 1250.
    for (int ticksBefore : {0, 50}) {
        Started s;
        s.w.advance(ticksBefore * tick);
        const int counter = s.counter();
        const float width = s.progress();
        rt::Form& load = s.load();
        for (const Point& p : points) {
            support::moveTo(load, p.x, p.y);
            // The hourglass shows at each point.
            EXPECT_EQ(load.window()->cursor().shape(), Qt::WaitCursor);
            support::click(load, p.x, p.y);
            support::doubleClick(load, p.x, p.y);
            support::releaseKey(load, Qt::Key_Space);
            support::releaseKey(load, Qt::Key_Escape);
        }
        EXPECT_EQ(s.counter(), counter);
        EXPECT_EQ(s.progress(), width);
        EXPECT_TRUE(load.visible());
        // No tick passes during the input, so no hand-over can have happened.
        EXPECT_FALSE(s.w.runtime.hasInstance("deskt"));
        EXPECT_TRUE(s.w.boxes.shown.empty());
        EXPECT_EQ(load["Label1"].caption(), "Morvane wird geladen...");
    }
}
