// The window of a loaded form: draws the picture and the windowless controls, holds the windowed
// controls as child widgets, and routes mouse and key input to the form's events.
#pragma once

#include "definitions.h"
#include "keys.h"

#include <QRect>
#include <QWidget>

#include <string>
#include <string_view>

namespace rt {

class Control;
class Form;

class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form& form);

    void sync(Control& c);  // a windowed control's properties changed
    // The control that takes mouse events at this pixel: the topmost visible windowless
    // control that is not a Shape; nullptr for bare background.
    Control* controlAt(QPoint p) const;
    // A key release waits here until the server's order shows it to be no auto-repeat.
    bool holdsKeyRelease() const { return keys_.holding(); }
    // The form has let go of this window, which waits for deletion and may outlive the form.
    void orphan();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool live() const;  // false once the form is unloaded and this window waits for deletion
    std::string targetAt(QPoint p) const;
    void makeWidget(Control& c);
    void keyInput(QKeyEvent* e, const std::string& target);
    void raiseKeyUps(const std::vector<std::string>& targets);

    Form& form_;
    std::string pressed_;
    bool pressedValid_ = false;
    bool afterDouble_ = false;
    bool orphaned_ = false;
    KeyStrokes keys_;
};

} // namespace rt
