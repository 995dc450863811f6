// Time for the runtime's timers: the seam a clock fills, and the real clock of the program.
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

} // namespace rt
