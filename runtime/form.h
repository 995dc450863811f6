// A default form instance: its variables for the whole run, and while loaded its window and
// controls.
#pragma once

#include "badge.h"
#include "control.h"
#include "definitions.h"

#include <QImage>

#include <any>
#include <memory>
#include <string_view>
#include <vector>

class QWidget;

namespace rt {

class FormWindow;
class Runtime;

// A default form instance: made at first use, never destroyed; holds the form's variables,
// which outlive Unload. While loaded it also holds the window and the controls.
class Form {
public:
    Form(Runtime& runtime, const FormDef& def);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormDef& definition() const { return def_; }
    std::string_view name() const { return def_.name; }
    Runtime& runtime() const { return runtime_; }

    bool loaded() const { return loaded_ != nullptr; }
    bool visible() const;
    bool timersLive() const;  // loaded and its Load handler has returned
    void show();    // Visible = True: loads first when needed
    void hide();    // Visible = False: stays loaded, timers go on
    void unload();  // raises Unload, then destroys window, controls and timers

    Control& operator[](std::string_view control);  // runtime error when unknown or not loaded
    std::vector<Control*> controls();                // definition order; empty when not loaded

    template <class Vars>
    Vars& vars()
    {
        auto* v = std::any_cast<Vars>(&variables_);
        if (!v) failNoVariables();
        return *v;
    }

    FormWindow* window() const;
    QImage render() const;  // the window as drawn now
    QImage picture() const;

    // Unloaded windows and controls wait here until no handler is on the stack.
    void releaseUnloaded(Badge<Runtime>);
    void activateWindow(Badge<Runtime>);  // hands it the keyboard

private:
    struct Loaded;
    void load();
    void toFront();  // in front of the other forms, its window active
    [[noreturn]] void failNoVariables() const;

    Runtime& runtime_;
    const FormDef& def_;
    std::any variables_;
    std::unique_ptr<Loaded> loaded_;
    std::vector<std::unique_ptr<Loaded>> unloaded_;
};

} // namespace rt
