// Loads the German catalogue of Qt's base module that the build puts into the program.
#include "toolkit_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace app {

bool installToolkitTranslation(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/translations/qtbase_de.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace app
