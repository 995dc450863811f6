// Default instances, controls, the timer scheduler and event dispatch.
#include "runtime.h"

#include "taskbar.h"
#include "window.h"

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

template <class... F>
struct overloaded : F... {
    using F::operator()...;
};

const char* kindName(Kind k)
{
    switch (k) {
    case Kind::Timer: return "Timer";
    case Kind::Label: return "Label";
    case Kind::Image: return "Image";
    case Kind::Shape: return "Shape";
    case Kind::TextBox: return "TextBox";
    case Kind::ListBox: return "ListBox";
    case Kind::CommandButton: return "CommandButton";
    case Kind::FileListBox: return "FileListBox";
    }
    return "?";
}

std::string_view controlName(const ControlDef& def)
{
    return std::visit([](const auto& d) { return d.name; }, def);
}

void applyLook()
{
    if (QApplication::style()->name() != QStringLiteral("fusion"))
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(qtFont(std::nullopt));
}

} // namespace

// ---------------------------------------------------------------- Control

Control::Control(Form& form, const ControlDef& def) : form_(form)
{
    auto place = [this](const auto& d) {
        name_ = std::string(d.name);
        left_ = d.left;
        top_ = d.top;
        width_ = d.width;
        height_ = d.height;
        visible_ = d.visible;
    };
    std::visit(overloaded{
                   [&](const TimerDef& d) {
                       kind_ = Kind::Timer;
                       name_ = std::string(d.name);
                       interval_ = d.interval;
                       enabled_ = d.enabled;
                       visible_ = false;
                   },
                   [&](const LabelDef& d) {
                       kind_ = Kind::Label;
                       place(d);
                       caption_ = qstr(d.caption);
                       font_ = d.font;
                       foreColor_ = d.foreColor.value_or(defaultForeColor);
                       backColor_ = d.backColor.value_or(defaultBackColor);
                       backStyle_ = d.backStyle;
                       alignment_ = d.alignment;
                   },
                   [&](const ImageDef& d) {
                       kind_ = Kind::Image;
                       place(d);
                       picture_ = form.runtime().loadPicture(d.picture);
                       stretch_ = d.stretch;
                       pointer_ = d.mousePointer;
                   },
                   [&](const ShapeDef& d) {
                       kind_ = Kind::Shape;
                       place(d);
                       fillStyle_ = d.fillStyle;
                       fillColor_ = d.fillColor;
                       borderStyle_ = d.borderStyle;
                       borderColor_ = d.borderColor;
                       borderWidth_ = d.borderWidth;
                   },
                   [&](const TextBoxDef& d) {
                       kind_ = Kind::TextBox;
                       place(d);
                       caption_ = qstr(d.text);
                       font_ = d.font;
                       foreColor_ = d.foreColor.value_or(defaultForeColor);
                       backColor_ = d.backColor.value_or(defaultWindowColor);
                       borderStyle_ = d.borderStyle;
                       locked_ = d.locked;
                       tabIndex_ = d.tabIndex;
                   },
                   [&](const ListBoxDef& d) {
                       kind_ = Kind::ListBox;
                       place(d);
                       backColor_ = d.backColor.value_or(defaultWindowColor);
                       tabIndex_ = d.tabIndex;
                   },
                   [&](const CommandButtonDef& d) {
                       kind_ = Kind::CommandButton;
                       place(d);
                       caption_ = qstr(d.caption);
                       enabled_ = d.enabled;
                       tabIndex_ = d.tabIndex;
                   },
                   [&](const FileListBoxDef& d) {
                       kind_ = Kind::FileListBox;
                       place(d);
                       tabIndex_ = d.tabIndex;
                   },
               },
               def);
}

Control::~Control() = default;

bool Control::windowed() const
{
    return kind_ == Kind::TextBox || kind_ == Kind::ListBox || kind_ == Kind::CommandButton ||
           kind_ == Kind::FileListBox;
}

void Control::require(std::initializer_list<Kind> kinds, const char* property) const
{
    if (std::find(kinds.begin(), kinds.end(), kind_) == kinds.end())
        form_.runtime().fail(QStringLiteral("Eigenschaft %1 wird von %2 (%3) nicht unterstützt")
                                 .arg(QLatin1String(property), QString::fromStdString(name_),
                                      QLatin1String(kindName(kind_))));
}

void Control::changed()
{
    if (FormWindow* w = form_.window()) {
        if (windowed()) w->sync(*this);
        w->update();
    }
}

namespace {
constexpr std::initializer_list<Kind> visibleKinds{Kind::Label, Kind::Image, Kind::Shape, Kind::TextBox,
                                                   Kind::ListBox, Kind::CommandButton, Kind::FileListBox};
}

Twips Control::left() const { require(visibleKinds, "Left"); return left_; }
Twips Control::top() const { require(visibleKinds, "Top"); return top_; }
Twips Control::width() const { require(visibleKinds, "Width"); return width_; }
Twips Control::height() const { require(visibleKinds, "Height"); return height_; }
void Control::setLeft(Twips v) { require(visibleKinds, "Left"); left_ = v; changed(); }
void Control::setTop(Twips v) { require(visibleKinds, "Top"); top_ = v; changed(); }
void Control::setWidth(Twips v) { require(visibleKinds, "Width"); width_ = v; changed(); }
void Control::setHeight(Twips v) { require(visibleKinds, "Height"); height_ = v; changed(); }
bool Control::visible() const { require(visibleKinds, "Visible"); return visible_; }
void Control::setVisible(bool v) { require(visibleKinds, "Visible"); visible_ = v; changed(); }

QString Control::caption() const { require({Kind::Label, Kind::CommandButton}, "Caption"); return caption_; }
void Control::setCaption(const QString& v)
{
    require({Kind::Label, Kind::CommandButton}, "Caption");
    caption_ = v;
    changed();
}
QString Control::text() const { require({Kind::TextBox}, "Text"); return caption_; }

Color Control::foreColor() const { require({Kind::Label, Kind::TextBox}, "ForeColor"); return foreColor_; }
void Control::setForeColor(Color v) { require({Kind::Label, Kind::TextBox}, "ForeColor"); foreColor_ = v; changed(); }
Color Control::backColor() const
{
    require({Kind::Label, Kind::TextBox, Kind::ListBox}, "BackColor");
    return backColor_;
}
void Control::setBackColor(Color v)
{
    require({Kind::Label, Kind::TextBox, Kind::ListBox}, "BackColor");
    backColor_ = v;
    changed();
}
BackStyle Control::backStyle() const { require({Kind::Label}, "BackStyle"); return backStyle_; }
void Control::setBackStyle(BackStyle v) { require({Kind::Label}, "BackStyle"); backStyle_ = v; changed(); }
Color Control::fillColor() const { require({Kind::Shape}, "FillColor"); return fillColor_; }
void Control::setFillColor(Color v) { require({Kind::Shape}, "FillColor"); fillColor_ = v; changed(); }

bool Control::enabled() const { require({Kind::Timer, Kind::CommandButton}, "Enabled"); return enabled_; }
void Control::setEnabled(bool v)
{
    require({Kind::Timer, Kind::CommandButton}, "Enabled");
    if (v == enabled_) return;  // enabling a running timer does not restart its interval
    enabled_ = v;
    if (kind_ == Kind::Timer) {
        if (v) form_.runtime().timerStarted(*this);
        else form_.runtime().timerStopped(*this);
    } else {
        changed();
    }
}
int Control::interval() const { require({Kind::Timer}, "Interval"); return interval_; }

void Control::addItem(const QString& item)
{
    require({Kind::ListBox}, "AddItem");
    items_.append(item);
    changed();
}
QStringList Control::items() const { require({Kind::ListBox, Kind::FileListBox}, "List"); return items_; }

void Control::stepDeadline(Millis now)
{
    // Deadlines stay on the grid of the start time; ticks missed while late come as one.
    do nextDue_ += interval_;
    while (nextDue_ <= now);
}

// ---------------------------------------------------------------- Form

struct Form::Loaded {
    QImage picture;
    std::vector<std::unique_ptr<Control>> controls;
    QPointer<FormWindow> window;
    bool visible = false;
    bool timersLive = false;

    ~Loaded()
    {
        // A handler of the window may still be on the stack.
        if (window) window->deleteLater();
    }
};

Form::Form(Runtime& runtime, const FormDef& def) : runtime_(runtime), def_(def), variables_(def.variables) {}

Form::~Form() = default;

bool Form::visible() const { return loaded_ && loaded_->visible; }

bool Form::timersLive() const { return loaded_ && loaded_->timersLive; }

void Form::releaseUnloaded(Badge<Runtime>) { unloaded_.clear(); }

FormWindow* Form::window() const { return loaded_ ? loaded_->window.data() : nullptr; }

QImage Form::picture() const { return loaded_ ? loaded_->picture : QImage(); }

void Form::load()
{
    loaded_ = std::make_unique<Loaded>();
    loaded_->picture = runtime_.loadPicture(def_.picture);
    for (const ControlDef& c : def_.controls)
        loaded_->controls.push_back(std::make_unique<Control>(*this, c));
    loaded_->window = new FormWindow(*this);
    runtime_.raise(*this, {}, Event::Load);
    if (!loaded_) return;  // the Load handler unloaded the form again
    loaded_->timersLive = true;
    for (auto& c : loaded_->controls)
        if (c->kind() == Kind::Timer && c->enabled()) runtime_.timerStarted(*c);
}

void Form::show()
{
    if (!loaded_) load();
    if (!loaded_ || loaded_->visible) return;
    loaded_->visible = true;
    FormWindow* w = loaded_->window;
    const QRect screen = runtime_.screenRect();
    if (!w->testAttribute(Qt::WA_WState_Created)) keepOutOfTaskbar(w);
    if (def_.windowState == WindowState::Maximized) {
        w->setGeometry(screen);
        // With a window manager the full-screen state keeps panels from covering the form; the
        // geometry above is what counts without one.
        if (!runtime_.headless()) w->setWindowState(w->windowState() | Qt::WindowFullScreen);
    } else {
        const QSize size(pixels(def_.width), pixels(def_.height));
        w->setGeometry(QRect(screen.topLeft() + QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2), size));
    }
    w->show();
    if (!runtime_.headless()) w->raise();
    w->activateWindow();
    QWidget* focus = w;
    int best = INT32_MAX;
    for (auto& c : loaded_->controls)
        if (c->windowed() && c->visible() && c->widget() && c->widget()->isEnabled() && c->tabIndex() < best) {
            best = c->tabIndex();
            focus = c->widget();
        }
    focus->setFocus(Qt::ActiveWindowFocusReason);
    runtime_.formShown({}, *this);
}

void Form::hide()
{
    if (!loaded_ || !loaded_->visible) return;
    loaded_->visible = false;
    loaded_->window->hide();
    runtime_.formGone({}, *this);
}

void Form::unload()
{
    if (!loaded_) return;
    runtime_.raise(*this, {}, Event::Unload);
    if (!loaded_) return;
    for (auto& c : loaded_->controls)
        if (c->kind() == Kind::Timer) runtime_.timerStopped(*c);
    if (loaded_->window) loaded_->window->hide();
    runtime_.formGone({}, *this);
    // Handlers of this form may still be on the stack: the controls go when they have returned.
    unloaded_.push_back(std::move(loaded_));
}

Control& Form::operator[](std::string_view control)
{
    if (!loaded_)
        runtime_.fail(QStringLiteral("Formular %1 ist nicht geladen").arg(qstr(def_.name)));
    for (auto& c : loaded_->controls)
        if (c->name() == control) return *c;
    runtime_.fail(QStringLiteral("Steuerelement %1 gibt es auf %2 nicht")
                      .arg(qstr(control), qstr(def_.name)));
}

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
    return w ? w->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

void Form::failNoVariables() const
{
    runtime_.fail(QStringLiteral("Formular %1 hat keine solchen Variablen").arg(qstr(def_.name)));
}

// ---------------------------------------------------------------- Runtime

Runtime::Runtime(Project project, Environment env) : project_(std::move(project)), env_(env)
{
    applyLook();
    for (const Binding& b : project_.bindings) {
        auto form = std::find_if(project_.forms.begin(), project_.forms.end(),
                                 [&](const FormDef& f) { return f.name == b.form; });
        const bool known = form != project_.forms.end() &&
                           (b.control.empty() || std::any_of(form->controls.begin(), form->controls.end(),
                                                             [&](const ControlDef& c) { return controlName(c) == b.control; }));
        if (!known)
            fail(QStringLiteral("Ereignisbindung an unbekanntes Ziel %1.%2")
                     .arg(qstr(b.form), qstr(b.control)));
        bindings_[{b.form, b.control, b.event}] = &b.handler;
    }
    env_.clock.attach(this);
}

Runtime::~Runtime()
{
    env_.clock.attach(nullptr);
    timers_.clear();
    if (cursorCounter_ < 0) QGuiApplication::restoreOverrideCursor();
    instances_.clear();
    // No window outlives the form it draws.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Runtime::start() { form(project_.startupForm).show(); }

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
    const int result = env_.boxes.show(text, style, title);
    activateFront();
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
    timers_.clear();
    env_.clock.attach(nullptr);
    env_.host.fail(message);
    std::terminate();
}

QRect Runtime::screenRect() const
{
    if (env_.screen) return QRect(QPoint(0, 0), *env_.screen);
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry() : QRect(0, 0, 1024, 768);
}

QSize Runtime::screenPixels() const { return screenRect().size(); }

Twips Runtime::screenWidth() const { return Twips(screenPixels().width()) * twipsPerPixel; }
Twips Runtime::screenHeight() const { return Twips(screenPixels().height()) * twipsPerPixel; }

int Runtime::showCursor(bool show)
{
    const bool wasShown = cursorCounter_ >= 0;
    cursorCounter_ += show ? 1 : -1;
    const bool shown = cursorCounter_ >= 0;
    if (wasShown && !shown) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    if (!wasShown && shown) QGuiApplication::restoreOverrideCursor();
    return cursorCounter_;
}

void Runtime::raise(Form& form, std::string_view control, Event event)
{
    if (failing_) return;
    auto it = bindings_.find({form.name(), control, event});
    if (it == bindings_.end()) return;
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
    Millis due = never;
    for (const Control* t : timers_) due = std::min(due, t->nextDue());
    return due;
}

void Runtime::fireDue()
{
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

void Runtime::formShown(Badge<Form>, Form& form)
{
    front_.erase(std::remove(front_.begin(), front_.end(), &form), front_.end());
    front_.push_back(&form);
    env_.boxes.raiseOpenBoxes();
}

void Runtime::formGone(Badge<Form>, Form& form)
{
    front_.erase(std::remove(front_.begin(), front_.end(), &form), front_.end());
    activateFront();
}

void Runtime::activateFront()
{
    // Without a window manager nobody hands the keyboard back when a window goes away.
    for (auto it = front_.rbegin(); it != front_.rend(); ++it)
        if (FormWindow* w = (*it)->window(); w && (*it)->visible()) {
            w->activateWindow();
            return;
        }
}

QImage Runtime::loadPicture(std::string_view file)
{
    if (file.empty()) return {};
    const QString path = QStringLiteral(":/assets/") + qstr(file);
    QImage image(path);
    if (image.isNull()) fail(QStringLiteral("Bild %1 kann nicht geladen werden").arg(path));
    return image.convertToFormat(QImage::Format_RGB32);
}

// ---------------------------------------------------------------- run

void run(Project project)
{
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationName(qstr(project.metadata.productName));
    QApplication::setApplicationVersion(qstr(project.metadata.version));
    QApplication::setDesktopFileName(qstr(project.metadata.internalName));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/") + qstr(project.metadata.icon)));
    RealClock clock;
    QtMessageBoxes boxes;
    ProcessHost host;
    Runtime runtime(std::move(project), {.clock = clock, .boxes = boxes, .host = host});
    runtime.start();
    QApplication::exec();
    host.end();
}

} // namespace rt
