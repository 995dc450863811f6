// The real clock under the runtime: timers keep their grid and keep ticking while a handler waits
// in a nested event loop, as it does inside a message box.
#include "world.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

using namespace rt;

namespace {

constexpr int interval = 5;
constexpr int slowInterval = 20;
constexpr int nestedFor = 1200;  // ms the first tick's handler waits in its own loop
constexpr int runFor = 1500;

struct Ticks {
    int fast = 0;
    int slow = 0;
    int fastNested = 0;
    int slowNested = 0;
    bool nested = false;
    Millis firstDue = 0;  // the fast timer's next deadline after its first tick
};

} // namespace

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
                 if (t.fast != 1) return;
                 t.firstDue = r.form("main")["fast"].nextDue();
                 t.nested = true;
                 QEventLoop loop;
                 QTimer::singleShot(nestedFor, Qt::PreciseTimer, &loop, &QEventLoop::quit);
                 loop.exec();
                 t.nested = false;
             }},
            {"main", "slow", Event::Timer,
             [&](Runtime&) {
                 ++t.slow;
                 t.slowNested += t.nested;
             }},
        }};
    RealClock clock;
    support::ScriptedBoxes boxes;
    support::ThrowingHost host;
    Runtime runtime(project, {.clock = clock, .boxes = boxes, .host = host, .screen = QSize(1024, 768), .headless = true});
    QElapsedTimer elapsed;
    elapsed.start();
    runtime.start();
    QEventLoop run;
    QTimer::singleShot(runFor, Qt::PreciseTimer, &run, &QEventLoop::quit);
    run.exec();
    const double ran = double(elapsed.elapsed());

    // A loaded machine may coalesce late ticks, so only a lower share is required; more ticks than
    // the time allows would be ticks early.
    EXPECT_GE(t.fastNested, nestedFor / interval / 2);
    EXPECT_GE(t.slowNested, nestedFor / slowInterval / 2);
    EXPECT_GE(t.fast, ran / interval / 2);
    EXPECT_LE(t.fast, ran / interval + 1);
    EXPECT_GE(t.slow, ran / slowInterval / 2);
    EXPECT_LE(t.slow, ran / slowInterval + 1);
    // Deadlines stay on the grid of the first one, however late a tick came.
    const Millis due = runtime.form("main")["fast"].nextDue();
    EXPECT_EQ((due - t.firstDue) % interval, 0);
}
