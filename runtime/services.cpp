// The program's process host.
#include "services.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace rt {

void ProcessHost::end()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void ProcessHost::fail(const QString& message)
{
    std::fprintf(stderr, "tesvirk: Laufzeitfehler: %s\n", qPrintable(message));
    // The error stands alone: a full-screen window of the program may not cover it.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QMessageBox::critical(nullptr, QStringLiteral("Laufzeitfehler"), message);
    std::fflush(nullptr);
    std::_Exit(1);
}

} // namespace rt
