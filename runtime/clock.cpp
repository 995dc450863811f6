// The real clock.
#include "clock.h"

#include <algorithm>

namespace rt {

RealClock::RealClock()
{
    elapsed_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, [this] {
        if (source_) source_->fireDue();
    });
}

Millis RealClock::now() const { return elapsed_.elapsed(); }

void RealClock::rearm()
{
    const Millis due = source_ ? source_->nextDue() : never;
    if (due == never) {
        wake_.stop();
        return;
    }
    // A deadline already past starts the timer at 0, and the wait is capped at one day so it fits
    // an int; a deadline 40 ms away starts a 40 ms wait.
    wake_.start(int(std::clamp<Millis>(due - now(), 0, 24 * 3600 * 1000)));
}

} // namespace rt
