// The program's one full-screen window, made when the first form that covers the screen is shown. It holds
// that form, every form shown after it and every message box, and the runtime alone stacks, places and
// focuses them: a window manager sees one borderless window over the whole screen and nothing it could
// frame, move or bury.
#pragma once

#include <QWidget>

namespace rt {

class Stage : public QWidget {
    Q_OBJECT
public:
    // managed: a window system that may change the window's state or size, which the stage then undoes.
    Stage(const QRect& screen, const QString& title, bool managed);

    // From now on `w` is drawn inside the stage, in front of what it holds already.
    void adopt(QWidget& w);

protected:
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void restoreLater();
    void restore();

    QRect screen_;
    bool managed_;
    bool restoring_ = false;
};

} // namespace rt
