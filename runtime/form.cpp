// Loading, showing, hiding and unloading a default form instance.
#include "form.h"

#include "qt_convert.h"
#include "runtime.h"
#include "stage.h"
#include "taskbar.h"
#include "window.h"

#include <QPointer>

#include <cstdint>

namespace rt {

// Everything a loaded form owns. load makes a fresh one and unload moves it into unloaded_, so a
// form that is loaded again gets new controls and a new window while the old set waits for
// release.
struct Form::Loaded {
    QImage picture;
    std::vector<std::unique_ptr<Control>> controls;
    QPointer<FormWindow> window;
    bool visible = false;
    bool timersLive = false;

    // The QPointer is null once the window has been destroyed, so only a live window is orphaned
    // and queued.
    ~Loaded()
    {
        // A handler of the window may still be on the stack.
        if (window) {
            window->orphan();
            // Deletion is deferred to the event loop. Runtime's destructor flushes these deferred
            // deletions before it resets the stage.
            window->deleteLater();
        }
    }
};

// variables_ is a copy of the definition's initial variables and is kept across unloads. def_ is a
// reference into the runtime's project, so that project must outlive the form.
Form::Form(Runtime& runtime, const FormDef& def) : runtime_(runtime), def_(def), variables_(def.variables) {}

Form::~Form() = default;

// A form that is not loaded, including one after unload, reads as hidden.
bool Form::visible() const { return loaded_ && loaded_->visible; }

// timersLive turns true only after Load returns, so Runtime::timerStarted ignores timers enabled
// during Load. load starts the enabled ones afterwards.
bool Form::timersLive() const { return loaded_ && loaded_->timersLive; }

// Runtime::collectGarbage calls this once no handler is on the stack, and only then are the
// windows and controls set aside by unload destroyed.
void Form::releaseUnloaded(Badge<Runtime>) { unloaded_.clear(); }

// Precondition: the form is loaded, because loaded_ is dereferenced unchecked. Runtime::activate
// calls this only for a visible form with a window.
void Form::activateWindow(Badge<Runtime>)
{
    toFront();
    // The control that had the keys in this form has them again.
    FormWindow* w = loaded_->window;
    // focusWidget is the child that last had focus in this window. When there is none, the window
    // itself takes focus.
    QWidget* focus = w->focusWidget();
    (focus ? focus : w)->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::toFront()
{
    FormWindow* w = loaded_->window;
    // Offscreen windows of their own cannot be raised.
    if (!w->isWindow() || !runtime_.headless()) w->raise();
    // window() is the top-level widget, which is the stage once the form is adopted, so that
    // window is the one activated.
    w->window()->activateWindow();
}

FormWindow* Form::window() const { return loaded_ ? loaded_->window.data() : nullptr; }

QImage Form::picture() const { return loaded_ ? loaded_->picture : QImage(); }

// The controls exist before the window and before Load is raised, so a Load handler can already
// reach them through operator[].
void Form::load()
{
    loaded_ = std::make_unique<Loaded>();
    // An empty picture name gives a null image, and an unreadable one fails the run.
    loaded_->picture = runtime_.loadPicture(def_.picture);
    for (const ControlDef& c : def_.controls)
        loaded_->controls.push_back(std::make_unique<Control>(*this, c));
    loaded_->window = new FormWindow(*this);
    // raise returns at once when no Load binding exists or the runtime is failing.
    runtime_.raise(*this, {}, Event::Load);
    if (!loaded_) return;  // the Load handler unloaded the form again
    loaded_->timersLive = true;
    // Only enabled timers start here. timerStarted also skips an interval of zero or less and a
    // timer that is already scheduled.
    for (auto& c : loaded_->controls)
        if (c->kind() == Kind::Timer && c->enabled()) runtime_.timerStarted(*c);
}

void Form::show()
{
    if (!loaded_) load();
    // This check covers a Load handler that unloaded the form, and it makes a repeated show do
    // nothing.
    if (!loaded_ || loaded_->visible) return;
    loaded_->visible = true;
    FormWindow* w = loaded_->window;
    QRect screen = runtime_.screenRect();
    // Once a stage exists, every form shown is adopted into it and placed against the stage's
    // rectangle instead of the screen.
    if (Stage* stage = runtime_.stageFor(*this)) {
        stage->adopt(*w);
        screen = stage->rect();
    } else if (!w->testAttribute(Qt::WA_WState_Created)) {
        keepOutOfTaskbar(w);
    }
    if (def_.windowState == WindowState::Maximized) {
        w->setGeometry(screen);
    } else {
        const QSize size(pixels(def_.width), pixels(def_.height));
        // The form is centred. Example: a 4800 by 3600 twip form is 320 by 240 pixels, and on a
        // 1280 by 1024 screen its top-left lands at (480, 392).
        w->setGeometry(QRect(screen.topLeft() + QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2), size));
    }
    w->show();
    toFront();
    // Focus goes to the lowest tabIndex among windowed, visible controls with an enabled widget.
    // On a tie, strict less-than keeps the earliest in definition order. With no candidate, the
    // window keeps focus.
    QWidget* focus = w;
    int best = INT32_MAX;
    for (auto& c : loaded_->controls)
        if (c->windowed() && c->visible() && c->widget() && c->widget()->isEnabled() && c->tabIndex() < best) {
            best = c->tabIndex();
            focus = c->widget();
        }
    focus->setFocus(Qt::ActiveWindowFocusReason);
    // ownerFor is evaluated before formShown adds this form to the front list.
    runtime_.formShown({}, *this, runtime_.ownerFor(*this));
}

void Form::hide()
{
    // Only the window hides. Controls and timers remain.
    if (!loaded_ || !loaded_->visible) return;
    loaded_->visible = false;
    loaded_->window->hide();
    runtime_.formGone({}, *this);
}

void Form::unload()
{
    if (!loaded_) return;
    // Unload runs while everything still exists. The handler may itself unload the form, leaving
    // loaded_ null, and then the rest is skipped.
    runtime_.raise(*this, {}, Event::Unload);
    if (!loaded_) return;
    // Every timer is stopped whether enabled or not. timerStopped copes with one that was never
    // scheduled.
    for (auto& c : loaded_->controls)
        if (c->kind() == Kind::Timer) runtime_.timerStopped(*c);
    if (loaded_->window) loaded_->window->hide();
    runtime_.formGone({}, *this);
    // Handlers of this form may still be on the stack: the controls go when they have returned.
    unloaded_.push_back(std::move(loaded_));
}

// Controls are searched by name in definition order, so with duplicate names the first wins. fail
// ends in std::terminate, so neither failure path reaches the end of the function.
Control& Form::operator[](std::string_view control)
{
    if (!loaded_)
        runtime_.fail(QStringLiteral("Formular %1 ist nicht geladen").arg(qstr(def_.name)));
    for (auto& c : loaded_->controls)
        if (c->name() == control) return *c;
    runtime_.fail(QStringLiteral("Steuerelement %1 gibt es auf %2 nicht")
                      .arg(qstr(control), qstr(def_.name)));
}

// The pointers stay valid only until an unloaded set is released by collectGarbage.
std::vector<Control*> Form::controls()
{
    std::vector<Control*> all;
    if (loaded_)
        for (auto& c : loaded_->controls) all.push_back(c.get());
    return all;
}

QImage Form::render() const
{
    FormWindow* w = window();
    // The image is in RGB32, the format loadPicture also returns. A form without a window gives a
    // null image.
    return w ? w->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

// vars calls this when the variables hold another type or nothing.
void Form::failNoVariables() const
{
    runtime_.fail(QStringLiteral("Formular %1 hat keine solchen Variablen").arg(qstr(def_.name)));
}

} // namespace rt
