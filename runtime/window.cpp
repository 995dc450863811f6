// Drawing and input routing of a form's window.
#include "window.h"

#include "qt_convert.h"
#include "runtime.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>

#include <algorithm>

namespace rt {

namespace {

Qt::CursorShape cursorFor(MousePointer p)
{
    return p == MousePointer::Hourglass ? Qt::WaitCursor : Qt::ArrowCursor;
}

void setColors(QWidget* w, Color back, Color fore)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, qtColor(back));
    pal.setColor(QPalette::Text, qtColor(fore));
    w->setPalette(pal);
}

void drawLabel(QPainter& p, const Control& c)
{
    const QRect r = pixelRect(c);
    if (c.backStyle() == BackStyle::Opaque) p.fillRect(r, qtColor(c.backColor()));
    QTextLayout layout(c.caption(), qtFont(c.font()));
    QTextOption option(c.alignment() == Alignment::Center ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (qreal y = 0;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(r.width());
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    p.save();
    p.setClipRect(r);
    p.setPen(qtColor(c.foreColor()));
    // A caption wrapped past the label's foot shows no sliver of its next line: a line is drawn
    // only when its letters (down to the baseline) fit.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (i > 0 && line.y() + line.ascent() > r.height()) break;
        line.draw(&p, r.topLeft());
    }
    p.restore();
}

void drawImage(QPainter& p, const Control& c)
{
    const QRect r = pixelRect(c);
    if (c.picture().isNull() || r.isEmpty()) return;
    p.save();
    p.setClipRect(r);
    if (c.stretch()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(r, c.picture());
    } else {
        p.drawImage(r.topLeft(), c.picture());
    }
    p.restore();
}

void drawShape(QPainter& p, const Control& c)
{
    const QRect r = pixelRect(c);
    if (c.fillStyle() == 0) p.fillRect(r, qtColor(c.fillColor()));
    if (c.borderStyle() == 0) return;
    p.save();
    p.setPen(QPen(qtColor(c.borderColor().value_or(defaultBorderColor)), 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < c.borderWidth(); ++i) p.drawRect(r.adjusted(i, i, -i - 1, -i - 1));
    p.restore();
}

} // namespace

FormWindow::FormWindow(Form& form)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      form_(form),
      keys_(form.runtime().repeatsDetectable(), form.runtime().serverKeys())
{
    // Queued: the server's order is learnt while Qt reads the connection, where no handler may run.
    if (ServerKeys* server = form.runtime().serverKeys())
        connect(server, &ServerKeys::decided, this, [this] { raiseKeyUps(keys_.decided()); }, Qt::QueuedConnection);
    const FormDef& def = form.definition();
    setWindowTitle(qstr(def.caption));
    setMouseTracking(true);
    // The runtime alone hands out the keys: neither Tab nor a click on the background takes them
    // from the form's controls or from the form in front.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(pixels(def.width), pixels(def.height));
    setCursor(cursorFor(def.mousePointer));
    for (Control* c : form.controls())
        if (c->windowed()) makeWidget(*c);
}

void FormWindow::makeWidget(Control& c)
{
    QWidget* w = nullptr;
    const std::string name = c.name();
    switch (c.kind()) {
    case Kind::TextBox: {
        auto* e = new QLineEdit(this);
        e->setFrame(c.borderStyle() != 0);
        e->setReadOnly(c.locked());
        e->setTextMargins(0, 0, 0, 0);
        e->setFont(qtFont(c.font()));
        e->setText(c.text());
        e->setCursorPosition(0);
        w = e;
        break;
    }
    case Kind::ListBox:
    case Kind::FileListBox:
        w = new QListWidget(this);  // a file list lists nothing: the program reads no folder
        break;
    case Kind::CommandButton: {
        auto* b = new QPushButton(this);
        connect(b, &QPushButton::clicked, this, [this, name] {
            if (live()) form_.runtime().raise(form_, name, Event::Click);
        });
        w = b;
        break;
    }
    default:
        return;
    }
    w->installEventFilter(this);
    c.attachWidget(w);
    sync(c);
}

void FormWindow::sync(Control& c)
{
    QWidget* w = c.widget();
    if (!w) return;
    w->setGeometry(pixelRect(c));
    w->setVisible(c.visible());
    switch (c.kind()) {
    case Kind::TextBox:
        setColors(w, c.backColor(), c.foreColor());
        break;
    case Kind::ListBox: {
        auto* list = qobject_cast<QListWidget*>(w);
        setColors(w, c.backColor(), defaultForeColor);
        const QStringList items = c.items();
        for (int i = list->count(); i < items.size(); ++i) list->addItem(items[i]);
        break;
    }
    case Kind::CommandButton: {
        auto* b = qobject_cast<QPushButton*>(w);
        b->setText(c.caption());
        b->setEnabled(c.enabled());
        break;
    }
    default:
        break;
    }
}

bool FormWindow::live() const { return !orphaned_ && form_.window() == this; }

void FormWindow::orphan() { orphaned_ = true; }

Control* FormWindow::controlAt(QPoint p) const
{
    for (Control* c : form_.controls()) {
        if (c->windowed() || c->kind() == Kind::Timer || c->kind() == Kind::Shape || !c->visible()) continue;
        if (pixelRect(*c).contains(p)) return c;
    }
    return nullptr;
}

std::string FormWindow::targetAt(QPoint p) const
{
    const Control* c = controlAt(p);
    return c ? c->name() : std::string();
}

void FormWindow::paintEvent(QPaintEvent*)
{
    if (!live()) return;
    QPainter p(this);
    const FormDef& def = form_.definition();
    p.fillRect(rect(), qtColor(def.backColor.value_or(defaultBackColor)));
    p.drawImage(0, 0, form_.picture());
    const std::vector<Control*> controls = form_.controls();
    // Earlier controls lie in front, so draw from the last to the first.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const Control& c = **it;
        if (c.windowed() || c.kind() == Kind::Timer || !c.visible()) continue;
        if (c.kind() == Kind::Label) drawLabel(p, c);
        else if (c.kind() == Kind::Image) drawImage(p, c);
        else if (c.kind() == Kind::Shape) drawShape(p, c);
    }
}

void FormWindow::mousePressEvent(QMouseEvent* e)
{
    if (!live()) return;
    form_.runtime().activate(form_);
    if (e->button() != Qt::LeftButton) return;
    // A double-click whose closing release went to a message box leaves no mark on later clicks.
    afterDouble_ = false;
    pressed_ = targetAt(e->position().toPoint());
    pressedValid_ = true;
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e)
{
    if (!live() || e->button() != Qt::LeftButton) return;
    if (afterDouble_) {  // the release that ends a double-click is no click of its own
        afterDouble_ = false;
        pressedValid_ = false;
        return;
    }
    if (!pressedValid_) return;
    pressedValid_ = false;
    form_.runtime().raise(form_, pressed_, Event::Click);
}

void FormWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!live() || e->button() != Qt::LeftButton) return;
    afterDouble_ = true;
    pressedValid_ = false;
    form_.runtime().raise(form_, targetAt(e->position().toPoint()), Event::DblClick);
}

void FormWindow::mouseMoveEvent(QMouseEvent* e)
{
    if (!live()) return;
    const QPoint p = e->position().toPoint();
    const Control* c = controlAt(p);
    const MousePointer own = c && c->kind() == Kind::Image ? c->mousePointer() : MousePointer::Default;
    setCursor(cursorFor(own != MousePointer::Default ? own : form_.definition().mousePointer));
    form_.runtime().raise(form_, c ? c->name() : std::string(), Event::MouseMove);
}

void FormWindow::keyInput(QKeyEvent* e, const std::string& target)
{
    raiseKeyUps(e->type() == QEvent::KeyPress ? keys_.press(*e) : keys_.release(*e, target));
}

void FormWindow::raiseKeyUps(const std::vector<std::string>& targets)
{
    // A handler may unload the form: after that no KeyUp of it is raised any more.
    for (const std::string& target : targets)
        if (live()) form_.runtime().raise(form_, target, Event::KeyUp);
}

void FormWindow::keyPressEvent(QKeyEvent* e) { keyInput(e, {}); }

void FormWindow::keyReleaseEvent(QKeyEvent* e) { keyInput(e, {}); }

void FormWindow::closeEvent(QCloseEvent* e)
{
    // Only Unload closes a form; the window system's close requests are refused.
    if (live()) e->ignore();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e)
{
    const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
    if ((!key && e->type() != QEvent::MouseButtonPress) || !live()) return QWidget::eventFilter(watched, e);
    if (!key) {
        form_.runtime().activate(form_);
        return false;
    }
    const std::vector<Control*> controls = form_.controls();
    const auto c = std::find_if(controls.begin(), controls.end(), [&](const Control* c) { return c->widget() == watched; });
    if (c == controls.end()) return e->type() == QEvent::KeyRelease;
    // Decided before the KeyUp runs, which may unload the form and its controls. A push button
    // needs its releases (Space clicks on release); any other control's release is its own.
    const bool own = e->type() == QEvent::KeyRelease && (*c)->kind() != Kind::CommandButton;
    keyInput(static_cast<QKeyEvent*>(e), (*c)->name());
    return own;
}

} // namespace rt
