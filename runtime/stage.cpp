// The full-screen window that holds the forms and message boxes, and keeps itself over the whole screen.
#include "stage.h"

#include "taskbar.h"

#include <QCloseEvent>

namespace rt {

Stage::Stage(const QRect& screen, const QString& title, bool managed)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), screen_(screen), managed_(managed)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(screen_);
    keepOutOfTaskbar(this);
    // With a window manager the full-screen state keeps panels below the window; the geometry is
    // what counts without one.
    if (managed_) setWindowState(Qt::WindowFullScreen);
    show();
    activateWindow();
}

void Stage::adopt(QWidget& w)
{
    if (w.parentWidget() != this) w.setParent(this, Qt::Widget);
}

bool Stage::focusNextPrevChild(bool next)
{
    // Tab moves among the controls of the window in front only, as it would in a window of its own.
    // Where the keys stay, Tab is a key like any other for the form that has them.
    QWidget* focus = focusWidget();
    QWidget* within = focus;
    while (within && within->parentWidget() != this) within = within->parentWidget();
    if (!within) return false;
    for (QWidget* w = next ? focus->nextInFocusChain() : focus->previousInFocusChain(); w != focus;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (within->isAncestorOf(w) && w->isVisibleTo(within) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void Stage::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && windowState() != Qt::WindowFullScreen) restoreLater();
}

void Stage::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    if (geometry() != screen_) restoreLater();
}

void Stage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (geometry() != screen_) restoreLater();
}

void Stage::closeEvent(QCloseEvent* e)
{
    // Only the shut-down sequence ends the program.
    e->ignore();
}

void Stage::restoreLater()
{
    if (!managed_ || restoring_) return;
    restoring_ = true;
    // After the window manager has finished with the window: put it back as the program made it.
    QMetaObject::invokeMethod(this, [this] { restore(); }, Qt::QueuedConnection);
}

void Stage::restore()
{
    restoring_ = false;
    if (windowState() != Qt::WindowFullScreen) setWindowState(Qt::WindowFullScreen);
    if (geometry() != screen_) setGeometry(screen_);
    if (!isVisible()) show();
    activateWindow();
}

} // namespace rt
