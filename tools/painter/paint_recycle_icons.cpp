// Little pictures of the recycle-bin window, drawn with paths in the soft, outlined style of the era.
#include "paint_recycle_icons.h"

#include "draw.h"
#include "icons.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace painter::recycle {
namespace {

constexpr QRgb outline = 0x5a6a7e;
constexpr QRgb pageEdge = 0x8c939e;

// Paints in a local square at (x, y) and restores the painter afterwards.
class Local {
public:
    // Saves the painter, moves its origin to (x, y) and turns on smoothing. The destructor
    // restores it, so every icon's pen, brush, font and transform changes end when the icon
    // function returns. Copying is deleted so each save is restored exactly once.
    Local(QPainter& p, int x, int y) : p_(p)
    {
        p_.save();
        p_.translate(x, y);
        p_.setRenderHint(QPainter::Antialiasing);
    }
    ~Local() { p_.restore(); }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;

private:
    QPainter& p_;
};

QLinearGradient vertical(const QRectF& r, QColor top, QColor bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void drawGear(QPainter& p, QPointF c, double outer, QColor light, QColor dark)
{
    const QRectF box(c.x() - outer, c.y() - outer, 2 * outer, 2 * outer);
    p.setPen(QPen(QColor(0x4a4a4a), 0.8));
    // The brush runs diagonally over the gear's bounding square; every other figure passed to
    // icons::gear is scaled from `outer`.
    p.setBrush(diagonal(box, light, dark));
    p.drawPath(icons::gear(c, outer, outer * 0.72, 8, outer * 0.32));
}

// A sheet of paper with a folded top-right corner.
void page(QPainter& p, const QRectF& r, double fold)
{
    // A black shadow at alpha 40, moved 1.5 pixels down and right, is painted first. Then come the
    // sheet with its edge and the darker folded corner over its top right.
    const QPainterPath sheet = icons::sheet(r, fold);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(sheet.translated(1.5, 1.5));
    p.setPen(QPen(QColor(pageEdge), 1));
    p.setBrush(diagonal(r, QColor(0xffffff), QColor(0xdfe4ea)));
    p.drawPath(sheet);
    p.setBrush(QColor(0xc9d0d9));
    p.drawPath(icons::foldedCorner(r, fold));
}

void textLines(QPainter& p, double left, double right, double top, int count, QColor c)
{
    p.setPen(QPen(c, 1));
    for (int i = 0; i < count; ++i) {
        // One line every 3 pixels, offset 0.5 to sit on a pixel row. Lengths shorten by 0, 3 and 6
        // pixels in turn, so i = 4 ends 3 short of `right`.
        const double y = top + i * 3 + 0.5;
        p.drawLine(QPointF(left, y), QPointF(right - (i % 3) * 3, y));
    }
}

// A program window frame with a blue caption strip; returns the client rectangle.
QRectF window(QPainter& p, const QRectF& r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(r.translated(1.5, 1.5), 1.5, 1.5);
    p.setPen(QPen(QColor(0x1d3f8f), 1));
    p.setBrush(vertical(r, QColor(0x4f8cf0), QColor(0x1b4fc7)));
    p.drawRoundedRect(r, 1.5, 1.5);
    // The client leaves a 5-pixel caption strip at the top and 1.5 pixels at the sides and bottom.
    // The small light block at the strip's right end is painted after it is computed.
    const QRectF client(r.left() + 1.5, r.top() + 5, r.width() - 3, r.height() - 6.5);
    p.fillRect(QRectF(r.right() - 4.5, r.top() + 1.5, 2.5, 2), QColor(0xe8eefc));
    return client;
}

void binBody(QPainter& p, const QRectF& r)
{
    const double w = r.width(), h = r.height();
    // The rim ellipse is 22% of the height. The sides taper from a 6% inset at the top to 17% at
    // the bottom, and the base bulges down through a control point 6% of the height below.
    const double rim = h * 0.22;
    QPainterPath body;
    body.moveTo(r.left() + w * 0.06, r.top() + rim / 2);
    body.lineTo(r.right() - w * 0.06, r.top() + rim / 2);
    body.lineTo(r.right() - w * 0.17, r.bottom() - 0.5);
    body.quadTo(r.center().x(), r.bottom() + h * 0.06, r.left() + w * 0.17, r.bottom() - 0.5);
    body.closeSubpath();
    p.setPen(QPen(QColor(outline), 0.9));
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(0xaab9cc));
    g.setColorAt(0.35, QColor(0xf4f7fb));
    g.setColorAt(1, QColor(0x8c9db4));
    p.setBrush(g);
    p.drawPath(body);
    p.setPen(QPen(QColor(0x9aa8bb), 0.6));
    // Three ribs at t = 0.25, 0.5 and 0.75 run from the same fraction of the top edge to the same
    // fraction of the narrower bottom edge, so they follow the taper. At t = 0.5 both ends sit at
    // w * 0.5; at t = 0.25 they sit at 0.28w and 0.335w.
    for (int i = 1; i < 4; ++i) {
        const double t = i / 4.0;
        const double top = r.left() + w * (0.06 + 0.88 * t);
        const double bottom = r.left() + w * (0.17 + 0.66 * t);
        p.drawLine(QPointF(top, r.top() + rim), QPointF(bottom, r.bottom() - 1));
    }
    // The rim is painted after the body so its ellipse covers the body's top. The inner dark
    // ellipse is the bin's opening.
    const QRectF rimBox(r.left(), r.top(), w, rim);
    p.setPen(QPen(QColor(outline), 0.9));
    p.setBrush(vertical(rimBox, QColor(0xe7edf5), QColor(0x9eb0c7)));
    p.drawEllipse(rimBox);
    p.setBrush(QColor(0x6d7f97));
    p.drawEllipse(rimBox.adjusted(w * 0.12, rim * 0.25, -w * 0.12, -rim * 0.2));
}

void recycleMark(QPainter& p, QPointF c, double size)
{
    QPainterPath tri;
    for (int i = 0; i < 3; ++i) {
        // Vertices at -90°, 30° and 150°, at distance `size` from `c`, form an upright triangle.
        // The wide round-capped pen, 55% of size, turns it into a rounded mark.
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 3;
        const QPointF pt(c.x() + size * std::cos(a), c.y() + size * std::sin(a));
        if (i == 0) tri.moveTo(pt); else tri.lineTo(pt);
    }
    tri.closeSubpath();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x2c9a36), size * 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tri);
}

void folderBack(QPainter& p, const QRectF& r)
{
    QPainterPath back;
    // The tab runs 2 pixels below the top to 38% of the width, then slopes down to the back's top
    // edge at 4 pixels, 46% across.
    back.moveTo(r.left(), r.top() + 2);
    back.lineTo(r.left() + r.width() * 0.38, r.top() + 2);
    back.lineTo(r.left() + r.width() * 0.46, r.top() + 4);
    back.lineTo(r.right(), r.top() + 4);
    back.lineTo(r.right(), r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.closeSubpath();
    p.setPen(QPen(QColor(0xb08a2c), 0.9));
    p.setBrush(vertical(r, QColor(0xf3d67a), QColor(0xd9a73a)));
    p.drawPath(back);
}

void folderFront(QPainter& p, const QRectF& r)
{
    QPainterPath front;
    // The front starts 38% down. Its top left is inset 12% and its top right reaches one pixel
    // past r.right(), so the panel leans forward.
    const double top = r.top() + r.height() * 0.38;
    front.moveTo(r.left() + r.width() * 0.12, top);
    front.lineTo(r.right() + 1, top);
    front.lineTo(r.right(), r.bottom());
    front.lineTo(r.left(), r.bottom());
    front.closeSubpath();
    p.setPen(QPen(QColor(0xb08a2c), 0.9));
    p.setBrush(vertical(QRectF(r.left(), top, r.width(), r.bottom() - top), QColor(0xfff0b0),
                        QColor(0xeabb4c)));
    p.drawPath(front);
}

void folder(QPainter& p, const QRectF& r)
{
    // Back before front, so the front covers the back's lower part.
    folderBack(p, r);
    folderFront(p, r);
}

void arrowShape(QPainter& p, const QPolygonF& arrow, QColor fill, QColor edge)
{
    p.setPen(QPen(edge, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(arrow);
}

QPolygonF rightArrow(QPointF c, double size)
{
    const double s = size;
    // Points right. The shaft is 0.3 * s high on each side of centre, from -s to 0; the head is
    // 0.8 * s high on each side, with its tip at +s. For size 5.5 the tip sits at c.x() + 5.5.
    return QPolygonF({QPointF(c.x() - s, c.y() - s * 0.3), QPointF(c.x(), c.y() - s * 0.3),
                      QPointF(c.x(), c.y() - s * 0.8), QPointF(c.x() + s, c.y()),
                      QPointF(c.x(), c.y() + s * 0.8), QPointF(c.x(), c.y() + s * 0.3),
                      QPointF(c.x() - s, c.y() + s * 0.3)});
}

QPolygonF upArrow(QPointF c, double size)
{
    QPolygonF a = rightArrow(QPointF(0, 0), size);
    QPolygonF out;
    for (const QPointF& pt : a)
        out << QPointF(c.x() + pt.y(), c.y() - pt.x());
    return out;
}

void monitor(QPainter& p, const QRectF& screen, QColor glassTop, QColor glassBottom)
{
    p.setPen(QPen(QColor(0x4d5866), 0.9));
    p.setBrush(vertical(screen, QColor(0xeef0f3), QColor(0xb4bac4)));
    p.drawRoundedRect(screen, 1, 1);
    // The glass is inset 1.5 pixels inside the casing and drawn without outline.
    const QRectF glass = screen.adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(glass, glassTop, glassBottom));
    p.drawRect(glass);
}

} // namespace

void batchFile32(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    const QRectF client = window(p, QRectF(2.5, 4.5, 25, 20));
    p.fillRect(client, QColor(0xf4f6f9));
    textLines(p, client.left() + 2, client.right() - 8, client.top() + 2, 4, QColor(0x9aa3ae));
    // The large yellow gear is drawn first so the smaller grey one overlaps it.
    drawGear(p, QPointF(21, 22.5), 8, QColor(0xfbe68a), QColor(0xc48a1a));
    drawGear(p, QPointF(12.5, 26), 4.5, QColor(0xe6e9ee), QColor(0x7f8896));
}

void iniFile32(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    page(p, QRectF(5.5, 1.5, 21, 28), 7);
    textLines(p, 9, 23, 11, 6, QColor(0x7d8794));
    p.fillRect(QRectF(9, 5, 6, 2), QColor(0x3a6fd0));
    drawGear(p, QPointF(23, 25), 6.5, QColor(0xe8ecf2), QColor(0x6f7a8a));
}

void dosProgram32(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    const QRectF client = window(p, QRectF(1.5, 5.5, 28, 22));
    p.fillRect(client, QColor(0x101010));
    QFont f("Liberation Mono");
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0xd8d8d8));
    // The escaped backslash prints a C:\> prompt; the bar below it is a cursor.
    p.drawText(client.adjusted(1.5, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, "C:\\>");
    p.fillRect(QRectF(client.left() + 2, client.bottom() - 4, 5, 1.5), QColor(0xd8d8d8));
}

void systemFile32(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    page(p, QRectF(5.5, 1.5, 21, 28), 7);
    drawGear(p, QPointF(13, 14), 6.5, QColor(0xeef1f5), QColor(0x6c7788));
    drawGear(p, QPointF(21, 23.5), 6.5, QColor(0xa9c4ef), QColor(0x2d5cb8));
}

void dataFile32(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    page(p, QRectF(5.5, 1.5, 21, 28), 7);
    p.setPen(QColor(0x8a96a6));
    QFont f("Liberation Mono");
    f.setPixelSize(6);
    p.setFont(f);
    p.drawText(QRectF(8, 8, 14, 8), Qt::AlignLeft | Qt::AlignTop, "0110");
    // A stack of discs: the classic sign for stored records.
    const QRectF disc(11.5, 17, 14, 4.5);
    // Discs are painted bottom first, from i = 2 down to 0, so each higher disc covers the one
    // below. Each disc is a side band from its centre line plus an ellipse top; then the top
    // disc's face is refilled lighter.
    for (int i = 2; i >= 0; --i) {
        const QRectF d = disc.translated(0, i * 3.5);
        p.setPen(QPen(QColor(0x2b4f8e), 0.8));
        p.setBrush(vertical(d, QColor(0x8fb4ee), QColor(0x2e63c4)));
        p.drawRect(QRectF(d.left(), d.center().y(), d.width(), 3.5));
        p.drawEllipse(d);
    }
    p.setBrush(QColor(0xc9dbf8));
    p.drawEllipse(disc);
}

void bin16(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    binBody(p, QRectF(2, 1.5, 12, 13.5));
    // The mark is centred on the bin body.
    recycleMark(p, QPointF(8, 9.5), 2.4);
}

void emptyBin16(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    binBody(p, QRectF(1, 1.5, 11, 13));
    // A red cross over the bin's lower right edge.
    p.setPen(QPen(QColor(0xd9251c), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 9), QPointF(14.5, 13.5));
    p.drawLine(QPointF(14.5, 9), QPointF(10, 13.5));
}

void restoreBin16(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    binBody(p, QRectF(1, 2.5, 11, 12.5));
    // The green arrow points up at the upper right, partly over the rim.
    arrowShape(p, upArrow(QPointF(12, 6), 4), QColor(0x3fb54a), QColor(0x1e6e26));
}

void desktop16(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    monitor(p, QRectF(1.5, 1.5, 13, 10), QColor(0x5fa0f5), QColor(0x2a8a3a));
    // The monitor's neck and base.
    p.fillRect(QRectF(6, 11.5, 4, 2), QColor(0x7d8794));
    p.fillRect(QRectF(3.5, 13.5, 9, 1.5), QColor(0x5d6672));
}

void myFiles16(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    const QRectF r(0.5, 3.5, 15, 11);
    folderBack(p, r);
    p.setPen(QPen(QColor(pageEdge), 0.8));
    p.setBrush(QColor(0xffffff));
    p.drawRect(QRectF(4.5, 1.5, 8, 8));
    textLines(p, 6, 11.5, 3, 2, QColor(0x3a6fd0));
    folderFront(p, r);
}

void computer16(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    monitor(p, QRectF(2.5, 0.5, 11, 9), QColor(0x78b3ff), QColor(0x2b5fcf));
    p.setPen(QPen(QColor(0x4d5866), 0.8));
    p.setBrush(vertical(QRectF(0.5, 11, 15, 4), QColor(0xeef0f3), QColor(0xa4abb6)));
    p.drawRect(QRectF(0.5, 11, 15, 4));
    p.fillRect(QRectF(11, 12.5, 3, 1), QColor(0x3fb54a));
}

void network16(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    const QRectF globe(3, 0.5, 10, 10);
    // The highlight centre is offset to the upper left of the globe, whose centre is (8, 5.5).
    QRadialGradient g(QPointF(6, 3.5), 8);
    g.setColorAt(0, QColor(0xcfe6ff));
    g.setColorAt(1, QColor(0x2c6fd6));
    p.setPen(QPen(QColor(0x1f4c96), 0.8));
    p.setBrush(g);
    p.drawEllipse(globe);
    p.setBrush(QColor(0x4fae4a));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(5, 3, 3.5, 3));
    p.drawEllipse(QRectF(8.5, 6, 2.5, 2.5));
    // Two monitors drawn after the globe cover its lower edge.
    monitor(p, QRectF(0.5, 9, 7, 6), QColor(0x78b3ff), QColor(0x2b5fcf));
    monitor(p, QRectF(8.5, 9, 7, 6), QColor(0x78b3ff), QColor(0x2b5fcf));
}

void roundArrow24(QPainter& p, int x, int y, bool forward, bool greyed)
{
    Local l(p, x, y);
    const QRectF ball(1.5, 1.5, 21, 21);
    QRadialGradient g(QPointF(9, 7), 16);
    g.setColorAt(0, greyed ? QColor(0xf2f2f2) : QColor(0xb9f2a8));
    g.setColorAt(1, greyed ? QColor(0xb5b5b5) : QColor(0x2f9a2c));
    p.setPen(QPen(greyed ? QColor(0xa0a0a0) : QColor(0x2d7a27), 1));
    p.setBrush(g);
    p.drawEllipse(ball);
    QPolygonF arrow = rightArrow(QPointF(12, 12), 6.5);
    // Mirroring x about 12 (24 - x) turns the arrow to point left; the ball is centred on 12, so
    // it stays inside the ball.
    if (!forward)
        for (QPointF& pt : arrow) pt.setX(24 - pt.x());
    arrowShape(p, arrow, QColor(0xffffff), greyed ? QColor(0xa8a8a8) : QColor(0x2d7a27));
}

void folderUp24(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    folder(p, QRectF(1.5, 5.5, 19, 15));
    // The arrow's tip is 7.5 above (14, 9.5), so it rises over the folder's top.
    arrowShape(p, upArrow(QPointF(14, 9.5), 7.5), QColor(0x4cc13f), QColor(0x1f6c1b));
}

void folderTree24(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    // The large folder is drawn first, the dotted branch lines lead from under the small folder to
    // it, and the small folder is drawn last at the top left.
    folder(p, QRectF(7.5, 8.5, 15, 12));
    p.setPen(QPen(QColor(0x6f7a8a), 1, Qt::DotLine));
    p.drawLine(QPointF(3.5, 6), QPointF(3.5, 17.5));
    p.drawLine(QPointF(3.5, 17.5), QPointF(7, 17.5));
    p.drawLine(QPointF(3.5, 11.5), QPointF(7, 11.5));
    folder(p, QRectF(0.5, 0.5, 8, 6));
}

void goArrow18(QPainter& p, int x, int y)
{
    Local l(p, x, y);
    const QRectF box(0.5, 0.5, 17, 17);
    p.setPen(QPen(QColor(0x2d7a27), 1));
    p.setBrush(vertical(box, QColor(0x9be88b), QColor(0x2f9a2c)));
    p.drawRoundedRect(box, 3, 3);
    // The arrow is centred at 9 in the 18-pixel box.
    arrowShape(p, rightArrow(QPointF(9, 9), 5.5), QColor(0xffffff), QColor(0x2d7a27));
}

} // namespace painter::recycle
