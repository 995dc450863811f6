// A host for tests: `End` and runtime errors unwind as exceptions to the test.
#pragma once

#include "services.h"

#include <functional>
#include <stdexcept>

namespace support {

struct ProgramEnded {};
struct RuntimeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ThrowingHost : public rt::Host {
public:
    [[noreturn]] void end() override { throw ProgramEnded{}; }
    [[noreturn]] void fail(const QString& message) override
    {
        if (onFail) onFail();
        throw RuntimeError(message.toStdString());
    }

    std::function<void()> onFail;  // runs where the real host would show the error box
};

} // namespace support
