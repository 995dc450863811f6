// The forms runtime: default form instances, their controls and properties, timers, events,
// message boxes and the screen. It knows no particular form; the project description says all.
#pragma once

#include "badge.h"
#include "clock.h"
#include "control.h"
#include "definitions.h"
#include "form.h"
#include "project.h"
#include "services.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace rt {

class ServerKeys;
class Stage;

struct Environment {
    Clock& clock;
    MessageBoxes& boxes;
    Host& host;
    std::optional<QSize> screen;  // pixels; none: the primary screen
    // No window system that could change the full-screen window's state or size (the tests'
    // offscreen screens).
    bool headless = false;
    bool repeatsDetectable = false;  // held keys come as presses with one release at the end
    ServerKeys* serverKeys = nullptr;  // else, on X, the order in which the server sent the keys
};

class Runtime : private TickSource {
public:
    Runtime(Project project, Environment env);
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Loads and shows the start-up form.
    void start();

    Form& form(std::string_view name);  // the default instance; runtime error when unknown
    bool hasInstance(std::string_view name) const;

    int msgBox(const QString& text, BoxStyle style, const QString& title);
    [[noreturn]] void end();
    [[noreturn]] void fail(const QString& message);

    Twips screenWidth() const;   // Screen.Width
    Twips screenHeight() const;  // Screen.Height
    QSize screenPixels() const;
    QRect screenRect() const;  // pixels, at the primary screen's place among all screens

    // The window-system pointer display counter: False lowers it, True raises it; the pointer is
    // drawn only while it is 0 or more. Returns the new value.
    int showCursor(bool show);
    int cursorCounter() const { return cursorCounter_; }

    Clock& clock() const { return env_.clock; }
    const Project& project() const { return project_; }
    bool headless() const { return env_.headless; }
    bool repeatsDetectable() const { return env_.repeatsDetectable; }
    ServerKeys* serverKeys() const { return env_.serverKeys; }

    QImage loadPicture(std::string_view file);  // below assets/; runtime error when missing

    // Raises an event; does nothing when no handler is bound.
    void raise(Form& form, std::string_view control, Event event);

    // Timers of loaded forms.
    void timerStarted(Control& timer);
    void timerStopped(Control& timer);

    // Where a form is shown: the full-screen stage, made for the first form that covers the screen and
    // holding every form shown after it; none for a form shown before, which has a window of its own.
    Stage* stageFor(const Form& form);
    // A form shown while a maximised form stands lies in front of the first such form, its owner,
    // for good: a click on the owner does not bury it. None when no maximised form is shown.
    Form* ownerFor(const Form& form) const;
    // The order of the shown forms, for handing the keyboard back.
    void formShown(Badge<Form>, Form& form, Form* owner);
    void formGone(Badge<Form>, Form& form);  // and the keyboard to the form now in front
    // The user chose this shown form (a click): it comes to the front and takes the keyboard, unless
    // forms it owns lie in front of it; then the one of them in front takes it.
    void activate(Form& form);

private:
    struct Shown {
        Form* form;
        Form* owner;
        unsigned long serial;  // order of showing
    };
    void activateFront();
    void makeStage(const QString& title);
    Form* frontOwnedBy(const Form& owner) const;
    void givePointerBack();  // ends the hiding of the pointer, whatever the counter says
    Millis nextDue() const override;
    void fireDue() override;
    void collectGarbage();

    const Project project_;  // forms and bindings are pointed into: the runtime keeps its own
    Environment env_;
    std::map<std::string, std::unique_ptr<Form>, std::less<>> instances_;
    std::map<std::tuple<std::string_view, std::string_view, Event>, const Handler*> bindings_;
    std::vector<Control*> timers_;  // running, in start order
    std::vector<Shown> front_;  // shown forms, the one in front at the back
    unsigned long shows_ = 0;
    int boxesOpen_ = 0;
    int depth_ = 0;  // handlers on the stack
    bool failing_ = false;  // a runtime error is being reported: no handler runs any more
    int cursorCounter_ = 0;
    Form* active_ = nullptr;  // the shown form whose window has the keyboard
    std::unique_ptr<Stage> stage_;
};

// Starts the program: real clock, real boxes, the process host. Never returns.
[[noreturn]] void run(Project project);

} // namespace rt
