// What the runtime needs from its surroundings besides time: message boxes and the way out.
#pragma once

#include <QString>

class QWidget;

namespace rt {

enum class BoxStyle { Critical = 16, Exclamation = 48, Information = 64 };

constexpr int vbOK = 1;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal: returns when the user has closed the box; events go on being dispatched meanwhile.
    // The box is drawn within the program's full-screen window, in front of all it holds.
    virtual int show(const QString& text, BoxStyle style, const QString& title, QWidget& within) = 0;
    // A form came to the front: open boxes must stay above it and keep the keys.
    virtual void raiseOpenBoxes() {}
};

class Host {
public:
    virtual ~Host() = default;
    [[noreturn]] virtual void end() = 0;                         // `End`: exit code 0, at once
    [[noreturn]] virtual void fail(const QString& message) = 0;  // a runtime error
};

// Ends the process at once, from any depth of nested loops.
class ProcessHost : public Host {
public:
    [[noreturn]] void end() override;
    [[noreturn]] void fail(const QString& message) override;
};

} // namespace rt
