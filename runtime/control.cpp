// A control's definition, its checked properties and its timer deadlines.
#include "control.h"

#include "form.h"
#include "qt_convert.h"
#include "runtime.h"
#include "window.h"

#include <QRegion>

#include <algorithm>
#include <variant>

namespace rt {
namespace {

// Lets std::visit take one lambda per definition type; the constructor below uses it.
template <class... F>
struct overloaded : F... {
    using F::operator()...;
};

// Names the kind in the error text that require builds.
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

} // namespace

// Copies the one definition the variant holds into the fields of its kind; fields the kind does
// not use keep their member defaults. An image's picture is loaded through the runtime here, while
// the control is built.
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
                       // Colours left out of a definition fall back to the runtime defaults: the
                       // window colour as background for text and list boxes, the plain back
                       // colour for labels.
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
                       // A text box keeps its text in caption_, which text() reads; caption()
                       // refuses a text box.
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

// These kinds have a widget of their own, which a change hands to FormWindow::sync; the others are
// painted by the form window, and a change to one only repaints its area.
bool Control::windowed() const
{
    return kind_ == Kind::TextBox || kind_ == Kind::ListBox || kind_ == Kind::CommandButton ||
           kind_ == Kind::FileListBox;
}

void Control::require(std::initializer_list<Kind> kinds, const char* property) const
{
    // A property asked of a kind that lacks it goes to Runtime::fail with the control's name and
    // kind, e.g. Caption on the desktop's bar1 gives "Eigenschaft Caption wird von bar1 (Image)
    // nicht unterstützt".
    if (std::find(kinds.begin(), kinds.end(), kind_) == kinds.end())
        form_.runtime().fail(QStringLiteral("Eigenschaft %1 wird von %2 (%3) nicht unterstützt")
                                 .arg(QLatin1String(property), QString::fromStdString(name_),
                                      QLatin1String(kindName(kind_))));
}

// Empty while hidden, so hiding or showing repaints just the one rectangle the control covers when
// visible.
QRect Control::shownArea() const { return visible_ ? pixelRect(*this) : QRect(); }

void Control::changed(const QRect& before)
{
    FormWindow* w = form_.window();
    // Before the form has a window there is nothing to update; the new value is only stored.
    if (!w) return;
    if (windowed()) w->sync(*this);
    else w->update(QRegion(before) + shownArea());
}

template <class T>
void Control::assign(T& field, const T& value)
{
    // Scripts put the same value again and again (every mouse move over the desktop hides the
    // hidden menu); only a real change costs a repaint, and only where the control was and is.
    if (field == value) return;
    // Taken before the field changes, so a move repaints the old place as well as the new one:
    // setTop on bar1 from 8040 to the screen's bottom minus 450 repaints both strips.
    const QRect before = shownArea();
    field = value;
    changed(before);
}

namespace {
// Every kind but the timer has a place, a size and visibility.
constexpr std::initializer_list<Kind> visibleKinds{Kind::Label, Kind::Image, Kind::Shape, Kind::TextBox,
                                                   Kind::ListBox, Kind::CommandButton, Kind::FileListBox};
}

Twips Control::left() const { require(visibleKinds, "Left"); return left_; }
Twips Control::top() const { require(visibleKinds, "Top"); return top_; }
Twips Control::width() const { require(visibleKinds, "Width"); return width_; }
Twips Control::height() const { require(visibleKinds, "Height"); return height_; }
void Control::setLeft(Twips v) { require(visibleKinds, "Left"); assign(left_, v); }
void Control::setTop(Twips v) { require(visibleKinds, "Top"); assign(top_, v); }
void Control::setWidth(Twips v) { require(visibleKinds, "Width"); assign(width_, v); }
void Control::setHeight(Twips v) { require(visibleKinds, "Height"); assign(height_, v); }
bool Control::visible() const { require(visibleKinds, "Visible"); return visible_; }
void Control::setVisible(bool v) { require(visibleKinds, "Visible"); assign(visible_, v); }

QString Control::caption() const { require({Kind::Label, Kind::CommandButton}, "Caption"); return caption_; }
void Control::setCaption(const QString& v)
{
    require({Kind::Label, Kind::CommandButton}, "Caption");
    assign(caption_, v);
}
QString Control::text() const { require({Kind::TextBox}, "Text"); return caption_; }

Color Control::foreColor() const { require({Kind::Label, Kind::TextBox}, "ForeColor"); return foreColor_; }
void Control::setForeColor(Color v) { require({Kind::Label, Kind::TextBox}, "ForeColor"); assign(foreColor_, v); }
Color Control::backColor() const
{
    require({Kind::Label, Kind::TextBox, Kind::ListBox}, "BackColor");
    return backColor_;
}
void Control::setBackColor(Color v)
{
    require({Kind::Label, Kind::TextBox, Kind::ListBox}, "BackColor");
    assign(backColor_, v);
}
BackStyle Control::backStyle() const { require({Kind::Label}, "BackStyle"); return backStyle_; }
void Control::setBackStyle(BackStyle v) { require({Kind::Label}, "BackStyle"); assign(backStyle_, v); }
Color Control::fillColor() const { require({Kind::Shape}, "FillColor"); return fillColor_; }
void Control::setFillColor(Color v) { require({Kind::Shape}, "FillColor"); assign(fillColor_, v); }

bool Control::enabled() const { require({Kind::Timer, Kind::CommandButton}, "Enabled"); return enabled_; }
void Control::setEnabled(bool v)
{
    require({Kind::Timer, Kind::CommandButton}, "Enabled");
    if (v == enabled_) return;  // enabling a running timer does not restart its interval
    enabled_ = v;
    // A timer's start and stop go to the runtime, which keeps the deadlines; a button only needs
    // redrawing.
    if (kind_ == Kind::Timer) {
        if (v) form_.runtime().timerStarted(*this);
        else form_.runtime().timerStopped(*this);
    } else {
        // Place and visibility are unchanged, so the current area serves as both the old and the
        // new one.
        changed(shownArea());
    }
}
int Control::interval() const { require({Kind::Timer}, "Interval"); return interval_; }

void Control::addItem(const QString& item)
{
    require({Kind::ListBox}, "AddItem");
    items_.append(item);
    // Every added item repaints, and duplicates are appended like any other item.
    changed(shownArea());
}
QStringList Control::items() const { require({Kind::ListBox, Kind::FileListBox}, "List"); return items_; }

// The first step always runs, so a tick that fires moves on by at least one interval. With
// nextDue_ 100, interval 15 and now 160, it steps through 115, 130, 145 and 160 and stops at 175,
// so the ticks due at 115 to 160 count as the one that fired.
void Control::stepDeadline(Millis now)
{
    // Deadlines stay on the grid of the start time; ticks missed while late come as one.
    do nextDue_ += interval_;
    while (nextDue_ <= now);
}

} // namespace rt
