// The manual clock's advance and its late wake-up.
#include "manual_clock.h"

#include <algorithm>
#include <stdexcept>

namespace support {

void ManualClock::advance(rt::Millis ms)
{
    const rt::Millis target = now_ + ms;
    while (source_) {
        const rt::Millis due = source_->nextDue();
        if (due == rt::never || due > target) break;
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
