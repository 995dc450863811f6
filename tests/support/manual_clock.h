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

private:
    rt::Millis now_ = 0;
};

} // namespace support
