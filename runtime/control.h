// One control of a loaded form: its kind, its properties as the scenes read and set them, and
// the facts its window draws from.
#pragma once

#include "clock.h"
#include "definitions.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <string>

namespace rt {

class Form;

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
    QRect shownArea() const;  // pixels; empty while hidden
    void changed(const QRect& before);
    template <class T>
    void assign(T& field, const T& value);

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

} // namespace rt
