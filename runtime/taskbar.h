// Keeps a window out of the taskbar. On X11 Qt sets no such state by itself, so it is put on the
// native window before the window is first mapped; elsewhere it does nothing.
#pragma once

class QWidget;

namespace rt {

void keepOutOfTaskbar(QWidget* window);

} // namespace rt
