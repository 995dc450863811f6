// The project description the entry hands to the runtime: forms, start-up form, event bindings.
#pragma once

#include "definitions.h"

#include <functional>
#include <string_view>
#include <vector>

namespace rt {

class Runtime;

enum class Event { Load, Unload, Click, DblClick, MouseMove, KeyUp, Timer };

// Every handler ignores its event's arguments, so one signature serves all events.
using Handler = std::function<void(Runtime&)>;

struct Binding {
    std::string_view form;
    std::string_view control;  // empty: the form itself
    Event event;
    Handler handler;
};

struct Metadata {
    std::string_view productName;
    std::string_view internalName;
    std::string_view version;
    std::string_view icon;  // a picture below assets/
};

struct Project {
    std::vector<FormDef> forms;
    std::string_view startupForm;
    std::vector<Binding> bindings;
    Metadata metadata;
};

} // namespace rt
