// What the runtime needs from its surroundings besides time: message boxes and the way out.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

#include <vector>

namespace rt {

enum class BoxStyle { Critical = 16, Exclamation = 48, Information = 64 };

constexpr int vbOK = 1;

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Modal: returns when the user has closed the box; events go on being dispatched meanwhile.
    // It lies in front of `over` (none: of nothing in particular), which may go away meanwhile.
    virtual int show(const QString& text, BoxStyle style, const QString& title, QWidget* over) = 0;
    // A form came to the front: open boxes must stay above it.
    virtual void raiseOpenBoxes() {}
};

class Host {
public:
    virtual ~Host() = default;
    [[noreturn]] virtual void end() = 0;                         // `End`: exit code 0, at once
    [[noreturn]] virtual void fail(const QString& message) = 0;  // a runtime error
};

// Real message boxes: parentless, so unloading the form that opened one cannot delete it.
class QtMessageBoxes : public MessageBoxes {
public:
    int show(const QString& text, BoxStyle style, const QString& title, QWidget* over) override;
    void raiseOpenBoxes() override;

private:
    std::vector<QMessageBox*> open_;
};

// Ends the process at once, from any depth of nested loops.
class ProcessHost : public Host {
public:
    [[noreturn]] void end() override;
    [[noreturn]] void fail(const QString& message) override;
};

} // namespace rt
