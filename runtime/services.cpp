// The program's real message boxes and process host.
#include "services.h"

#include <QMessageBox>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace rt {

int QtMessageBoxes::show(const QString& text, BoxStyle style, const QString& title, QWidget* over)
{
    const QMessageBox::Icon icon = style == BoxStyle::Critical      ? QMessageBox::Critical
                                   : style == BoxStyle::Exclamation ? QMessageBox::Warning
                                                                    : QMessageBox::Information;
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    // A window manager keeps a transient in front of its window, whatever the user clicks; a box of
    // no window would sink below a focused full-screen window.
    if (over && over->windowHandle()) {
        box.winId();
        box.windowHandle()->setTransientParent(over->windowHandle());
    }
    open_.push_back(&box);
    box.exec();
    open_.erase(std::find(open_.begin(), open_.end(), &box));
    return vbOK;
}

void QtMessageBoxes::raiseOpenBoxes()
{
    for (QMessageBox* box : open_) {
        box->raise();
        box->activateWindow();
    }
}

void ProcessHost::end()
{
    std::fflush(nullptr);
    std::_Exit(0);
}

void ProcessHost::fail(const QString& message)
{
    std::fprintf(stderr, "tesvirk: Laufzeitfehler: %s\n", qPrintable(message));
    QMessageBox::critical(nullptr, QStringLiteral("Laufzeitfehler"), message);
    std::fflush(nullptr);
    std::_Exit(1);
}

} // namespace rt
