// A host for tests: `End` and runtime errors unwind as exceptions to the test.
#pragma once

#include "services.h"

#include <stdexcept>

namespace support {

struct ProgramEnded {};
struct RuntimeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ThrowingHost : public rt::Host {
public:
    [[noreturn]] void end() override { throw ProgramEnded{}; }
    [[noreturn]] void fail(const QString& message) override { throw RuntimeError(message.toStdString()); }
};

} // namespace support
