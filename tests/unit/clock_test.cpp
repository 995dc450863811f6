// Time under the runtime's timers: a tick that comes late merges the ticks it missed and keeps the
// timer on its grid; on the real clock, ticks come when a precise timer would, and timers keep
// ticking while a handler waits in a nested event loop, as it does inside a message box.
#include "world.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace rt;

namespace {

constexpr int interval = 5;
constexpr int slowInterval = 20;
// The first fast tick's handler waits in its own loop for this many ticks of each timer; then the
// test waits for more fast ticks after it returned. Counts, not times: a busy machine only takes longer.
constexpr int nestedFast = 40;
constexpr int nestedSlow = 10;
constexpr int fastAfterwards = 20;
constexpr int giveUpAfter = 30000;  // ms; only a clock that stopped ticking takes this long

struct Ticks {
    int fast = 0;
    int slow = 0;
    int fastNested = 0;
    int slowNested = 0;
    int fastAfter = 0;
    bool nested = false;
    Millis firstDue = 0;  // the fast timer's next deadline after its first tick
    QEventLoop* nestedLoop = nullptr;
    QEventLoop* run = nullptr;

    void counted()
    {
        if (nested && fastNested >= nestedFast && slowNested >= nestedSlow) nestedLoop->quit();
        if (fastAfter >= fastAfterwards) run->quit();
    }
};

// A runtime on the real clock.
using OnRealClock = support::RuntimeWith<RealClock, support::ScriptedBoxes>;

using Tick = std::pair<std::string, Millis>;  // which timer, and when it ran

struct LateCase {
    const char* what;
    int a;           // interval of timer "a", started at 0
    int b;           // interval of timer "b", started with it; 0: no such timer
    Millis late;     // how long after the first deadline the clock wakes
    Millis until;    // then on time up to here
    std::vector<Tick> ticks;
};

const LateCase lateCases[] = {
    {"less than one interval", 100, 0, 40, 400, {{"a", 140}, {"a", 200}, {"a", 300}, {"a", 400}}},
    {"exactly one interval", 100, 0, 100, 400, {{"a", 200}, {"a", 300}, {"a", 400}}},
    {"several intervals", 100, 0, 350, 600, {{"a", 450}, {"a", 500}, {"a", 600}}},
    {"two timers, between grid points", 100, 30, 85, 210,
     {{"b", 115}, {"a", 115}, {"b", 120}, {"b", 150}, {"b", 180}, {"a", 200}, {"b", 210}}},
    {"two timers, on a grid point of both", 100, 50, 50, 200,
     {{"b", 100}, {"a", 100}, {"b", 150}, {"a", 200}, {"b", 200}}},
};

} // namespace

TEST(LateTick, MissedTicksComeAsOneAndTheTimerStaysOnItsGrid)
{
    for (const LateCase& c : lateCases) {
        SCOPED_TRACE(c.what);
        std::vector<Tick> ticks;
        const auto logs = [&ticks](std::string name) {
            return [&ticks, name](Runtime& r) { ticks.emplace_back(name, r.clock().now()); };
        };
        FormDef form{.name = "main", .caption = "Main", .width = 1500, .height = 750,
                     .controls = {TimerDef{.name = "a", .interval = c.a},
                                  TimerDef{.name = "b", .interval = c.b, .enabled = c.b > 0}}};
        support::World w({.forms = {form},
                          .startupForm = "main",
                          .bindings = {{"main", "a", Event::Timer, logs("a")}, {"main", "b", Event::Timer, logs("b")}}});
        w.form("main").show();
        w.clock.wakeLate(c.late);
        w.advance(c.until - w.clock.now());
        EXPECT_EQ(ticks, c.ticks);
    }
}

TEST(RealClock, TicksGoOnInsideANestedLoopOfTheirOwnHandlerAndStayOnTheirGrid)
{
    Ticks t;
    FormDef form{.name = "main", .caption = "Main", .width = 1500, .height = 750,
                 .controls = {TimerDef{.name = "fast", .interval = interval},
                              TimerDef{.name = "slow", .interval = slowInterval}}};
    Project project{
        .forms = {form},
        .startupForm = "main",
        .bindings = {
            {"main", "fast", Event::Timer,
             [&](Runtime& r) {
                 ++t.fast;
                 t.fastNested += t.nested;
                 t.fastAfter += !t.nested && t.fast > 1;
                 t.counted();
                 if (t.fast != 1) return;
                 t.firstDue = r.form("main")["fast"].nextDue();
                 QEventLoop loop;
                 t.nestedLoop = &loop;
                 t.nested = true;
                 QTimer::singleShot(giveUpAfter, &loop, &QEventLoop::quit);
                 loop.exec();
                 t.nested = false;
             }},
            {"main", "slow", Event::Timer,
             [&](Runtime&) {
                 ++t.slow;
                 t.slowNested += t.nested;
                 t.counted();
             }},
        }};
    OnRealClock real(std::move(project));
    QEventLoop run;
    t.run = &run;
    QTimer::singleShot(2 * giveUpAfter, &run, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    real.runtime.start();
    run.exec();
    const double ran = double(elapsed.elapsed());

    EXPECT_GE(t.fastNested, nestedFast);
    EXPECT_GE(t.slowNested, nestedSlow);
    EXPECT_GE(t.fastAfter, fastAfterwards);
    // More ticks than the time allows would be ticks early.
    EXPECT_LE(t.fast, ran / interval + 1);
    EXPECT_LE(t.slow, ran / slowInterval + 1);
    // Deadlines stay on the grid of the first one, however late a tick came.
    const Millis due = real.runtime.form("main")["fast"].nextDue();
    EXPECT_EQ((due - t.firstDue) % interval, 0);
}

// A coarse timer may move a wake-up by up to 5 % of its interval, later or earlier, to a round
// moment of the second. Probes started at moments spread over the second meet such moves; each is
// measured against a precise Qt timer due at the same moment, which a busy machine delays alike.
TEST(RealClock, TicksComeWithAPreciseTimerDueAtTheSameMoment)
{
    constexpr std::size_t probes = 16;
    constexpr int probeInterval = 400;
    constexpr int gapInterval = 70;  // shifts each probe's start to another moment of the second
    constexpr Millis behind = probeInterval / 40;
    struct Probe {
        Millis ticked = -1;     // when the probe's tick ran
        Millis reference = -1;  // when the precise timer ran
    };
    std::vector<Probe> ran;
    QEventLoop run;
    const auto finished = [&] { return ran.size() == probes && ran.back().ticked >= 0 && ran.back().reference >= 0; };
    FormDef form{.name = "main", .caption = "Main", .width = 1500, .height = 750,
                 .controls = {TimerDef{.name = "gap", .interval = gapInterval},
                              TimerDef{.name = "probe", .interval = probeInterval, .enabled = false}}};
    Project project{
        .forms = {form},
        .startupForm = "main",
        .bindings = {
            {"main", "gap", Event::Timer,
             [&](Runtime& r) {
                 r.form("main")["gap"].setEnabled(false);
                 r.form("main")["probe"].setEnabled(true);
                 const std::size_t i = ran.size();
                 ran.emplace_back();
                 QTimer::singleShot(int(r.form("main")["probe"].nextDue() - r.clock().now()), Qt::PreciseTimer, &run,
                                    [&ran, &run, &finished, &clock = r.clock(), i] {
                                        ran[i].reference = clock.now();
                                        if (finished()) run.quit();
                                    });
             }},
            {"main", "probe", Event::Timer,
             [&](Runtime& r) {
                 ran.back().ticked = r.clock().now();
                 r.form("main")["probe"].setEnabled(false);
                 if (ran.size() < probes) r.form("main")["gap"].setEnabled(true);
                 if (finished()) run.quit();
             }},
        }};
    OnRealClock real(std::move(project));
    QTimer::singleShot(giveUpAfter, &run, &QEventLoop::quit);
    real.runtime.start();
    run.exec();

    ASSERT_TRUE(finished()) << "gave up after " << giveUpAfter << " ms waiting for " << probes << " probe ticks, "
                            << ran.size() << " begun";
    int late = 0;
    std::string lateness;
    for (const Probe& p : ran) {
        late += p.ticked - p.reference > behind;
        lateness += std::to_string(p.ticked - p.reference) + " ";
    }
    // One tick may lose the processor between the two timers.
    EXPECT_LE(late, 1) << "ms after the precise timer: " << lateness;
}
