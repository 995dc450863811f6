// The manual clock's advance.
#include "manual_clock.h"

#include <algorithm>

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

} // namespace support
