// Time for the runtime's timers: the real clock for the program, a manual one for tests.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <limits>

namespace rt {

using Millis = std::int64_t;
constexpr Millis never = std::numeric_limits<Millis>::max();

// What a clock drives: the runtime's timer scheduler.
class TickSource {
public:
    virtual ~TickSource() = default;
    virtual Millis nextDue() const = 0;  // `never` when no timer runs
    virtual void fireDue() = 0;          // fires every tick due at or before now
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Millis now() const = 0;
    void attach(TickSource* source) { source_ = source; }
    // The scheduler's next deadline changed.
    virtual void rearm() {}

protected:
    TickSource* source_ = nullptr;
};

// Wakes on the earliest deadline with a precise Qt timer. The timer is started afresh before the
// ticks run, so a message box opened by a handler keeps receiving every tick in its own loop.
class RealClock : public Clock {
public:
    RealClock();
    Millis now() const override;
    void rearm() override;

private:
    QElapsedTimer elapsed_;
    QTimer wake_;
};

// Time moves only when a test advances it; every due tick fires at its own moment, in order,
// and nested advances (from inside a scripted message box) work the same way.
class ManualClock : public Clock {
public:
    Millis now() const override { return now_; }
    void advance(Millis ms);

private:
    Millis now_ = 0;
};

} // namespace rt
