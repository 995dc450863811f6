// Default instances, the timer scheduler, event dispatch, the screen and the program's start.
#include "runtime.h"

#include "keys.h"
#include "message_box.h"
#include "qt_convert.h"
#include "stage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <exception>

namespace rt {
namespace {

std::string_view controlName(const ControlDef& def)
{
    // Every alternative of ControlDef has a name member.
    return std::visit([](const auto& d) { return d.name; }, def);
}

void applyLook()
{
    // The definitions name the classic families; their metric twins stand in, and the font
    // configuration must not pick another look-alike (Courier resolves to Nimbus Mono PS).
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
    // Fusion is set as the application style unless it is already the current one.
    if (QApplication::style()->name() != QStringLiteral("fusion"))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The application font is the definitions' default, Arial 8.25 points, which the substitution
    // above resolves to Liberation Sans.
    QApplication::setFont(qtFont(std::nullopt));
}

} // namespace

// ---------------------------------------------------------------- Runtime

Runtime::Runtime(Project project, Environment env) : project_(std::move(project)), env_(env)
{
    // Fonts and style are set before any form or widget is made.
    applyLook();
    // Each binding is checked at construction, so a binding to an unknown form or control fails
    // before start rather than when its event fires. An empty control name binds the form itself.
    for (const Binding& b : project_.bindings) {
        auto form = std::find_if(project_.forms.begin(), project_.forms.end(),
                                 [&](const FormDef& f) { return f.name == b.form; });
        const bool known = form != project_.forms.end() &&
                           (b.control.empty() || std::any_of(form->controls.begin(), form->controls.end(),
                                                             [&](const ControlDef& c) { return controlName(c) == b.control; }));
        if (!known)
            fail(QStringLiteral("Ereignisbindung an unbekanntes Ziel %1.%2")
                     .arg(qstr(b.form), qstr(b.control)));
        // With two bindings for the same form, control and event, the later one replaces the
        // earlier. The stored pointer points into project_.bindings, which is not changed
        // afterwards.
        bindings_[{b.form, b.control, b.event}] = &b.handler;
    }
    env_.clock.attach(this);
}

// Teardown runs in this order. The clock is detached so no tick arrives. Timers go, because they
// point into controls. The pointer comes back. The forms are destroyed, which queues their windows
// for deferred deletion. Those deletions are flushed before the stage goes.
Runtime::~Runtime()
{
    env_.clock.attach(nullptr);
    timers_.clear();
    givePointerBack();
    instances_.clear();
    // No window outlives the form it draws.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stage_.reset();
}

void Runtime::start() { form(project_.startupForm).show(); }

// A form is created lazily on its first reference and stays in instances_ until the runtime is
// destroyed.
Form& Runtime::form(std::string_view name)
{
    if (auto it = instances_.find(name); it != instances_.end()) return *it->second;
    for (const FormDef& def : project_.forms)
        if (def.name == name)
            return *instances_.emplace(std::string(name), std::make_unique<Form>(*this, def)).first->second;
    fail(QStringLiteral("Formular %1 gibt es nicht").arg(qstr(name)));
}

bool Runtime::hasInstance(std::string_view name) const { return instances_.find(name) != instances_.end(); }

int Runtime::msgBox(const QString& text, BoxStyle style, const QString& title)
{
    // A form shown while the box stood lies in front and takes the keyboard; otherwise it goes
    // back to the window the user was in, unless the box outlived it.
    Form* before = active_;
    const unsigned long showsBefore = shows_;
    // boxesOpen_ counts nested boxes, so activate keeps raising them above any form it brings
    // forward.
    ++boxesOpen_;
    // When no maximized form has made a stage yet, the box makes one titled with the product name.
    if (!stage_) makeStage(qstr(project_.metadata.productName));
    const int result = env_.boxes.show(text, style, title, *stage_);
    --boxesOpen_;
    // Search from the newest entry for a form shown while the box stood, that is, one whose serial
    // is above the snapshot.
    const auto newer = std::find_if(front_.rbegin(), front_.rend(), [&](const Shown& s) { return s.serial > showsBefore; });
    if (newer != front_.rend()) activate(*newer->form);
    else if (before && before->visible()) activate(*before);
    else activateFront();
    return result;
}

void Runtime::end()
{
    env_.host.end();
    std::terminate();  // a host's end never returns
}

void Runtime::fail(const QString& message)
{
    // The error box's own loop must not run the failing handler again and again.
    failing_ = true;
    // Timers are cleared and the clock detached, so no tick starts a handler while the error box
    // stands.
    timers_.clear();
    env_.clock.attach(nullptr);
    // The error box is closed with the pointer, also where a scene hid it.
    givePointerBack();
    env_.host.fail(message);
    std::terminate();
}

QRect Runtime::screenRect() const
{
    // A screen size given in the environment wins over the primary screen, with its origin at 0,0.
    if (env_.screen) return QRect(QPoint(0, 0), *env_.screen);
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QSize Runtime::screenPixels() const { return screenRect().size(); }

// Example: 1280 pixels give 1280 × 15 = 19200 twips.
Twips Runtime::screenWidth() const { return Twips(screenPixels().width()) * twipsPerPixel; }
Twips Runtime::screenHeight() const { return Twips(screenPixels().height()) * twipsPerPixel; }

// The pointer shows while the counter is zero or more, and the blank cursor is pushed only on the
// crossing. Example: two hides give −2 with one override pushed. The first show leaves −1, still
// hidden, and the second show reaches 0 and restores it.
int Runtime::showCursor(bool show)
{
    const bool wasShown = cursorCounter_ >= 0;
    cursorCounter_ += show ? 1 : -1;
    const bool shown = cursorCounter_ >= 0;
    if (wasShown && !shown) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    if (!wasShown && shown) QGuiApplication::restoreOverrideCursor();
    return cursorCounter_;
}

void Runtime::givePointerBack()
{
    // One restore is enough, because a hidden pointer has exactly one override pushed.
    if (cursorCounter_ < 0) QGuiApplication::restoreOverrideCursor();
    cursorCounter_ = 0;
}

void Runtime::raise(Form& form, std::string_view control, Event event)
{
    if (failing_) return;
    auto it = bindings_.find({form.name(), control, event});
    if (it == bindings_.end()) return;
    // depth_ counts nested handlers. Unloaded controls are released only when the outermost
    // handler returns, so a handler that unloads its own form still runs on live controls.
    struct Depth {
        Runtime& r;
        explicit Depth(Runtime& rt) : r(rt) { ++r.depth_; }
        ~Depth()
        {
            if (--r.depth_ == 0) r.collectGarbage();
        }
    } depth(*this);
    (*it->second)(*this);
}

void Runtime::collectGarbage()
{
    for (auto& [name, form] : instances_) form->releaseUnloaded({});
}

void Runtime::timerStarted(Control& timer)
{
    // A timer is ignored before Load has returned or with an interval of zero or less. A timer
    // already in the list keeps its current deadline.
    if (!timer.form().timersLive() || timer.interval() <= 0) return;
    if (std::find(timers_.begin(), timers_.end(), &timer) != timers_.end()) return;
    timer.scheduleFrom(env_.clock.now());
    timers_.push_back(&timer);
    env_.clock.rearm();
}

void Runtime::timerStopped(Control& timer)
{
    timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
    timer.unschedule();
    env_.clock.rearm();
}

Millis Runtime::nextDue() const
{
    // With no timers running, the result is never.
    Millis due = never;
    for (const Control* t : timers_) due = std::min(due, t->nextDue());
    return due;
}

void Runtime::fireDue()
{
    // Each pass fires one timer, the one with the earliest deadline, with ties going to list
    // order. The clock is read again and the list scanned again each pass, because a handler can
    // start, stop or unload timers.
    for (;;) {
        const Millis now = env_.clock.now();
        Control* due = nullptr;
        for (Control* t : timers_)
            if (t->nextDue() <= now && (!due || t->nextDue() < due->nextDue())) due = t;
        if (!due) break;
        due->stepDeadline(now);
        // Armed before the handler runs, so a message box it opens keeps the ticks coming.
        env_.clock.rearm();
        Form& form = due->form();
        const std::string name = due->name();
        raise(form, name, Event::Timer);
    }
    env_.clock.rearm();
}

Stage* Runtime::stageFor(const Form& form)
{
    // The first maximized form shown makes the stage, titled with its caption. From then on every
    // form is shown inside it.
    if (!stage_ && form.definition().windowState == WindowState::Maximized) makeStage(qstr(form.definition().caption));
    return stage_.get();
}

void Runtime::makeStage(const QString& title)
{
    stage_ = std::make_unique<Stage>(screenRect(), title, !env_.headless);
}

Form* Runtime::ownerFor(const Form& form) const
{
    // The owner is the first maximized form in the front list other than this one. The result is
    // null when there is none.
    for (const Shown& s : front_)
        if (s.form != &form && s.form->definition().windowState == WindowState::Maximized) return s.form;
    return nullptr;
}

void Runtime::formShown(Badge<Form>, Form& form, Form* owner)
{
    // The form moves to the back, which is the front-most place, with a fresh serial. Open boxes
    // are raised again so they stay above it.
    std::erase_if(front_, [&](const Shown& s) { return s.form == &form; });
    front_.push_back({&form, owner, ++shows_});
    active_ = &form;
    env_.boxes.raiseOpenBoxes();
}

void Runtime::formGone(Badge<Form>, Form& form)
{
    std::erase_if(front_, [&](const Shown& s) { return s.form == &form; });
    activateFront();
}

Form* Runtime::frontOwnedBy(const Form& owner) const
{
    // The newest form shown over the given owner wins, so activating a maximized owner hands the
    // keys to the form that lies on it.
    const auto it = std::find_if(front_.rbegin(), front_.rend(), [&](const Shown& s) { return s.owner == &owner; });
    return it == front_.rend() ? nullptr : it->form;
}

void Runtime::activate(Form& form)
{
    Form* owned = frontOwnedBy(form);
    Form& target = owned ? *owned : form;
    // An unloaded or hidden target is left alone.
    if (!target.window() || !target.visible()) return;
    // The chosen form comes to the front, the order in which the keys go back later.
    const auto chosen = std::find_if(front_.begin(), front_.end(), [&](const Shown& s) { return s.form == &target; });
    // rotate moves the chosen entry to the back and keeps the rest in order. Example: choosing A
    // in [A, B, C] gives [B, C, A].
    if (chosen != front_.end()) std::rotate(chosen, chosen + 1, front_.end());
    target.activateWindow({});
    active_ = &target;
    // A box that stands keeps the front and the keys; its closing decides where they go.
    if (boxesOpen_ > 0) env_.boxes.raiseOpenBoxes();
}

void Runtime::activateFront()
{
    // Nobody else hands the keyboard on when a form goes away.
    active_ = nullptr;
    // The front-most form is the last entry.
    if (!front_.empty()) activate(*front_.back().form);
}

QImage Runtime::loadPicture(std::string_view file)
{
    // An empty name gives a null image. A picture that cannot be loaded from the resources fails
    // the run.
    if (file.empty()) return {};
    const QString path = QStringLiteral(":/assets/") + qstr(file);
    QImage image(path);
    if (image.isNull()) fail(QStringLiteral("Bild %1 kann nicht geladen werden").arg(path));
    return image.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------- run

void run(Project project)
{
    // Closing windows does not quit the application, and the program ends through the host.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(qstr(project.metadata.productName));
    QApplication::setApplicationVersion(qstr(project.metadata.version));
    QApplication::setDesktopFileName(qstr(project.metadata.internalName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/") + qstr(project.metadata.icon)));
    RealClock clock;
    DrawnMessageBoxes boxes;
    ProcessHost host;
    const bool detectable = askForDetectableAutoRepeat();
    // Server key watching is set up only when the window system cannot report held keys itself,
    // matching KeyStrokes' three modes.
    const std::unique_ptr<ServerKeys> serverKeys = detectable ? nullptr : watchServerKeys();
    // The clock, boxes, host and server keys are locals declared before runtime, so they outlive
    // it.
    Runtime runtime(std::move(project), {.clock = clock,
                                         .boxes = boxes,
                                         .host = host,
                                         .repeatsDetectable = detectable,
                                         .serverKeys = serverKeys.get()});
    runtime.start();
    QApplication::exec();
    host.end();
}

} // namespace rt
