// A message box drawn by the program inside its full-screen window: a title bar with the title, the icon
// of its style, the text and one OK button, centred on the window. It covers the whole window, so no click
// or key reaches what lies beneath it while it stands.
#pragma once

#include "services.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QEventLoop;
class QPushButton;

namespace rt {

class MessageBox : public QWidget {
    Q_OBJECT
public:
    MessageBox(QWidget& stage, const QString& text, BoxStyle style, const QString& title);

    // Modal: dispatches events until the user closes the box.
    void exec();
    void close();        // as OK does
    bool closed() const { return done_; }
    void bringToFront(); // lies in front of all else and has the keys

    QRect frame() const { return frame_; }  // the box itself, within the window
    QString title() const { return title_; }
    QString text() const { return text_; }
    QPushButton* okButton() const { return ok_; }

    static constexpr int titleHeight = 25;
    static constexpr QRgb frameColour = qRgb(0, 19, 140);
    static constexpr QRgb faceColour = qRgb(236, 233, 216);

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void layOut();

    QString text_;
    QString title_;
    QPixmap icon_;
    QPushButton* ok_;
    QRect frame_;
    QRect iconRect_, textRect_;
    QEventLoop* loop_ = nullptr;
    bool done_ = false;
};

// The program's message boxes: drawn in the window that the runtime names.
class DrawnMessageBoxes : public MessageBoxes {
public:
    int show(const QString& text, BoxStyle style, const QString& title, QWidget& within) override;
    void raiseOpenBoxes() override;

private:
    std::vector<MessageBox*> open_;  // oldest first
};

} // namespace rt
