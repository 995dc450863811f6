// Qt's own German texts for what the toolkit shows by itself: context menus, standard buttons.
#pragma once

class QCoreApplication;

namespace app {

// Installs the built-in German catalogue of Qt's base module; false if it cannot be loaded.
bool installToolkitTranslation(QCoreApplication& app);

} // namespace app
