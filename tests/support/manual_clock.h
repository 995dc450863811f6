// A clock for tests: time moves only when a test advances it.
#pragma once

#include "clock.h"

namespace support {

// Every due tick fires at its own moment, in order, and nested advances (from inside a scripted
// message box) work the same way.
class ManualClock : public rt::Clock {
public:
    rt::Millis now() const override { return now_; }
    void advance(rt::Millis ms);
    // One wake-up that comes `late` ms after the next deadline, as on a busy machine: time jumps
    // there and the scheduler runs once, with every deadline passed meanwhile behind it.
    void wakeLate(rt::Millis late);

private:
    rt::Millis now_ = 0;
};

} // namespace support
