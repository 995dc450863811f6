// The manual clock's advance and its late wake-up.
#include "manual_clock.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace support {

void ManualClock::advance(rt::Millis ms)
{
    const rt::Millis target = now_ + ms;
    // A scheduler that leaves a due tick unfired would keep this loop at one moment for good.
    rt::Millis last = -1;
    int rounds = 0;
    while (source_) {
        const rt::Millis due = source_->nextDue();
        if (due == rt::never || due > target) break;
        rounds = due == last ? rounds + 1 : 0;
        last = due;
        if (rounds == 1000) throw std::logic_error("the tick due at " + std::to_string(due) + " ms does not fire");
        now_ = std::max(now_, due);
        source_->fireDue();
    }
    now_ = std::max(now_, target);
}

void ManualClock::wakeLate(rt::Millis late)
{
    if (!source_ || source_->nextDue() == rt::never) throw std::logic_error("no deadline to be late for");
    now_ = std::max(now_, source_->nextDue() + late);
    source_->fireDue();
}

} // namespace support
