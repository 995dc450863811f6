// The drawn message box and its modal loop.
#include "message_box.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace rt {
namespace {

// All layout sizes are in pixels. maxTextWidth caps the width at which the text wraps.
constexpr int margin = 12, iconSize = 32, buttonWidth = 75, buttonHeight = 23, maxTextWidth = 420;

// Information leaves the switch and takes the information icon returned after it.
QStyle::StandardPixmap iconOf(BoxStyle style)
{
    switch (style) {
    case BoxStyle::Critical: return QStyle::SP_MessageBoxCritical;
    case BoxStyle::Exclamation: return QStyle::SP_MessageBoxWarning;
    case BoxStyle::Information: break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// A pixel size, not a point size, fixes the title's height in pixels whatever the screen's
// resolution.
QFont titleFont()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

} // namespace

// The box is a child covering the whole stage widget, so it receives every click there. NoFocus
// leaves the keyboard focus on the OK button.
MessageBox::MessageBox(QWidget& stage, const QString& text, BoxStyle style, const QString& title)
    : QWidget(&stage),
      text_(text),
      title_(title),
      icon_(QApplication::style()->standardIcon(iconOf(style)).pixmap(iconSize, iconSize)),
      ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    connect(ok_, &QPushButton::clicked, this, [this] { close(); });
    setGeometry(stage.rect());
    layOut();
}

void MessageBox::layOut()
{
    // The text wraps within maxTextWidth. The tall rectangle leaves its height free, and the width
    // returned is the widest wrapped line.
    const QRect text = QFontMetrics(font()).boundingRect(QRect(0, 0, maxTextWidth, 10000),
                                                          Qt::TextWordWrap, text_);
    const int titleWidth = QFontMetrics(titleFont()).horizontalAdvance(title_) + 2 * margin + 16;
    const int contentWidth = margin + iconSize + margin + text.width() + 2 * margin;
    // The 2 is the one-pixel frame on each side. Example: text 200 wide gives 12+32+12+200+24 =
    // 280 content, a title advancing 100 gives 140, and the button needs 99, so width = 282.
    const int width = 2 + std::max({contentWidth, titleWidth, buttonWidth + 2 * margin, 180});
    const int contentHeight = std::max(iconSize, text.height());
    // Example: text 40 high gives contentHeight 40, so height = 2+25+12+40+12+23+12 = 126.
    const int height = 2 + titleHeight + margin + contentHeight + margin + buttonHeight + margin;
    frame_ = QRect((this->width() - width) / 2, (this->height() - height) / 2, width, height);
    // The 1 skips the frame's top line above the title bar.
    const int bodyTop = frame_.top() + 1 + titleHeight + margin;
    // The icon and the text are each centred vertically in the body row, whichever of them is
    // taller.
    iconRect_ = QRect(frame_.left() + 1 + margin, bodyTop + (contentHeight - iconSize) / 2, iconSize, iconSize);
    textRect_ = QRect(iconRect_.right() + 1 + margin, bodyTop + (contentHeight - text.height()) / 2,
                      text.width(), text.height());
    // The button is centred horizontally and sits one margin above the frame's bottom edge.
    ok_->setGeometry(frame_.left() + (width - buttonWidth) / 2, frame_.bottom() - margin - buttonHeight,
                     buttonWidth, buttonHeight);
}

void MessageBox::exec()
{
    QEventLoop loop;
    loop_ = &loop;
    show();
    bringToFront();
    // quit on a loop that is not running yet would be lost when exec starts. So a box closed
    // already during show or bringToFront skips the loop.
    if (!done_) loop.exec();
    // After this, a late close only marks the box done.
    loop_ = nullptr;
    hide();
}

void MessageBox::close()
{
    done_ = true;
    if (loop_) loop_->quit();
}

void MessageBox::bringToFront()
{
    raise();
    ok_->setFocus(Qt::ActiveWindowFocusReason);
}

void MessageBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(frame_, QColor(frameColour));
    const QRect bar(frame_.left() + 1, frame_.top() + 1, frame_.width() - 2, titleHeight);
    QLinearGradient shade(bar.topLeft(), bar.bottomLeft());
    shade.setColorAt(0, QColor(9, 97, 242));
    shade.setColorAt(1, QColor(0, 64, 216));
    p.fillRect(bar, shade);
    p.setFont(titleFont());
    p.setPen(Qt::white);
    const QRect titleArea = bar.adjusted(8, 0, -8, 0);
    p.drawText(titleArea, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(titleFont()).elidedText(title_, Qt::ElideRight, titleArea.width()));
    // The face starts under the bar and stops one line above the frame's bottom. With the bar's
    // inset, this leaves a one-pixel frame on three sides.
    p.fillRect(QRect(bar.left(), bar.bottom() + 1, bar.width(), frame_.bottom() - bar.bottom() - 1),
               QColor(faceColour));
    p.drawPixmap(iconRect_, icon_);
    p.setFont(font());
    p.setPen(Qt::black);
    p.drawText(textRect_, Qt::TextWordWrap, text_);
}

// Return, Enter and Escape close the box as OK does. Every other key is swallowed, since the base
// handler is not called.
void MessageBox::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        close();
        break;
    default:
        break;
    }
}

// The box takes every click in the window, so none reaches a form beneath it.
void MessageBox::mousePressEvent(QMouseEvent*) {}
void MessageBox::mouseReleaseEvent(QMouseEvent*) {}
void MessageBox::mouseDoubleClickEvent(QMouseEvent*) {}

// The box is laid out again on every resize, so it stays centred in the stage.
void MessageBox::resizeEvent(QResizeEvent*) { layOut(); }

// A handler running inside the box's loop can open another box, so open_ can hold several at once.
// With only an OK button, the result is always vbOK.
int DrawnMessageBoxes::show(const QString& text, BoxStyle style, const QString& title, QWidget& within)
{
    const QPointer<MessageBox> box = new MessageBox(within, text, style, title);
    open_.push_back(box);
    box->exec();
    open_.erase(std::find(open_.begin(), open_.end(), box.data()));
    delete box.data();
    return vbOK;
}

void DrawnMessageBoxes::raiseOpenBoxes()
{
    // Boxes are raised oldest first, so the newest ends on top and takes the focus last.
    for (MessageBox* box : open_) box->bringToFront();
}

} // namespace rt
