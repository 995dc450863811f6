// Real and manual clocks.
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
    wake_.start(int(std::clamp<Millis>(due - now(), 0, 24 * 3600 * 1000)));
}

void ManualClock::advance(Millis ms)
{
    const Millis target = now_ + ms;
    while (source_) {
        const Millis due = source_->nextDue();
        if (due == never || due > target) break;
        now_ = std::max(now_, due);
        source_->fireDue();
    }
    now_ = std::max(now_, target);
}

} // namespace rt
