// The forms runtime: default form instances, their controls and properties, timers, events,
// message boxes and the screen. It knows no particular form; the project description says all.
#pragma once

#include "badge.h"
#include "clock.h"
#include "definitions.h"
#include "project.h"
#include "services.h"

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QWidget>

namespace rt {

class Form;
class FormWindow;
class Runtime;

enum class Kind { Timer, Label, Image, Shape, TextBox, ListBox, CommandButton, FileListBox };

// One control of a loaded form. Every property put or get checks that the control's kind has
// the property; a wrong one is a runtime error.
class Control {
public:
    Control(Form& form, const ControlDef& def);
    ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    Form& form() const { return form_; }
    bool windowed() const;

    Twips left() const;
    Twips top() const;
    Twips width() const;
    Twips height() const;
    void setLeft(Twips v);
    void setTop(Twips v);
    void setWidth(Twips v);
    void setHeight(Twips v);
    bool visible() const;
    void setVisible(bool v);

    QString caption() const;
    void setCaption(const QString& v);
    QString text() const;
    Color foreColor() const;
    void setForeColor(Color v);
    Color backColor() const;
    void setBackColor(Color v);
    BackStyle backStyle() const;
    void setBackStyle(BackStyle v);
    Color fillColor() const;
    void setFillColor(Color v);
    bool enabled() const;         // Timer, CommandButton
    void setEnabled(bool v);
    int interval() const;
    void addItem(const QString& item);
    QStringList items() const;

    // Drawing facts for the window.
    const QImage& picture() const { return picture_; }
    bool stretch() const { return stretch_; }
    MousePointer mousePointer() const { return pointer_; }
    const std::optional<Font>& font() const { return font_; }
    Alignment alignment() const { return alignment_; }
    int fillStyle() const { return fillStyle_; }
    int borderStyle() const { return borderStyle_; }
    std::optional<Color> borderColor() const { return borderColor_; }
    int borderWidth() const { return borderWidth_; }
    bool locked() const { return locked_; }
    int tabIndex() const { return tabIndex_; }
    QWidget* widget() const { return widget_; }  // windowed kinds only
    void attachWidget(QWidget* w) { widget_ = w; }

    // Timer scheduling.
    Millis nextDue() const { return nextDue_; }
    void scheduleFrom(Millis now) { nextDue_ = now + interval_; }
    void stepDeadline(Millis now);
    void unschedule() { nextDue_ = never; }

private:
    void require(std::initializer_list<Kind> kinds, const char* property) const;
    void changed();

    Form& form_;
    std::string name_;
    Kind kind_;
    Twips left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    QString caption_;  // Caption, or Text of a TextBox
    std::optional<Font> font_;
    Color foreColor_ = 0, backColor_ = 0;
    BackStyle backStyle_ = BackStyle::Opaque;
    Alignment alignment_ = Alignment::Left;
    QImage picture_;
    bool stretch_ = false;
    MousePointer pointer_ = MousePointer::Default;
    int fillStyle_ = 1;
    Color fillColor_ = 0;
    int borderStyle_ = 1;
    std::optional<Color> borderColor_;
    int borderWidth_ = 1;
    bool locked_ = false;
    bool enabled_ = true;
    int interval_ = 0;
    int tabIndex_ = 0;
    QStringList items_;
    QPointer<QWidget> widget_;
    Millis nextDue_ = never;
};

// A default form instance: made at first use, never destroyed; holds the form's variables,
// which outlive Unload. While loaded it also holds the window and the controls.
class Form {
public:
    Form(Runtime& runtime, const FormDef& def);
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormDef& definition() const { return def_; }
    std::string_view name() const { return def_.name; }
    Runtime& runtime() const { return runtime_; }

    bool loaded() const { return loaded_ != nullptr; }
    bool visible() const;
    bool timersLive() const;  // loaded and its Load handler has returned
    void show();    // Visible = True: loads first when needed
    void hide();    // Visible = False: stays loaded, timers go on
    void unload();  // raises Unload, then destroys window, controls and timers

    Control& operator[](std::string_view control);  // runtime error when unknown or not loaded
    std::vector<Control*> controls();                // definition order; empty when not loaded

    template <class Vars>
    Vars& vars()
    {
        auto* v = std::any_cast<Vars>(&variables_);
        if (!v) failNoVariables();
        return *v;
    }

    FormWindow* window() const;
    QImage render() const;  // the window as drawn now
    QImage picture() const;

    // Unloaded windows and controls wait here until no handler is on the stack.
    void releaseUnloaded(Badge<Runtime>);

private:
    struct Loaded;
    void load();
    [[noreturn]] void failNoVariables() const;

    Runtime& runtime_;
    const FormDef& def_;
    std::any variables_;
    std::unique_ptr<Loaded> loaded_;
    std::vector<std::unique_ptr<Loaded>> unloaded_;
};

struct Environment {
    Clock& clock;
    MessageBoxes& boxes;
    Host& host;
    std::optional<QSize> screen;  // pixels; none: the primary screen
    // No window system to stack or maximise windows (the tests' offscreen screens): only the
    // geometry places a form, and a shown form is not raised.
    bool headless = false;
};

class Runtime : private TickSource {
public:
    Runtime(Project project, Environment env);
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Loads and shows the start-up form.
    void start();

    Form& form(std::string_view name);  // the default instance; runtime error when unknown
    bool hasInstance(std::string_view name) const;

    int msgBox(const QString& text, BoxStyle style, const QString& title);
    [[noreturn]] void end();
    [[noreturn]] void fail(const QString& message);

    Twips screenWidth() const;   // Screen.Width
    Twips screenHeight() const;  // Screen.Height
    QSize screenPixels() const;
    QRect screenRect() const;  // pixels, at the primary screen's place among all screens

    // The window-system pointer display counter: False lowers it, True raises it; the pointer is
    // drawn only while it is 0 or more. Returns the new value.
    int showCursor(bool show);
    int cursorCounter() const { return cursorCounter_; }

    Clock& clock() const { return env_.clock; }
    const Project& project() const { return project_; }
    bool headless() const { return env_.headless; }

    QImage loadPicture(std::string_view file);  // below assets/; runtime error when missing

    // Raises an event; does nothing when no handler is bound.
    void raise(Form& form, std::string_view control, Event event);

    // Timers of loaded forms.
    void timerStarted(Control& timer);
    void timerStopped(Control& timer);

    // The order of the shown forms, for handing the keyboard back.
    void formShown(Badge<Form>, Form& form);
    void formGone(Badge<Form>, Form& form);  // and the keyboard to the form now in front

private:
    void activateFront();
    Millis nextDue() const override;
    void fireDue() override;
    void collectGarbage();

    const Project project_;  // forms and bindings are pointed into: the runtime keeps its own
    Environment env_;
    std::map<std::string, std::unique_ptr<Form>, std::less<>> instances_;
    std::map<std::tuple<std::string_view, std::string_view, Event>, const Handler*> bindings_;
    std::vector<Control*> timers_;  // running, in start order
    std::vector<Form*> front_;      // shown forms, the one shown last at the back
    int depth_ = 0;  // handlers on the stack
    bool failing_ = false;  // a runtime error is being reported: no handler runs any more
    int cursorCounter_ = 0;
};

// Starts the program: real clock, real boxes, the process host. Never returns.
[[noreturn]] void run(Project project);

} // namespace rt
