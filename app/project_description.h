// The project description: every form, the start-up form and the one table of event bindings.
#pragma once

#include "project.h"

namespace app {

rt::Project project();

} // namespace app
