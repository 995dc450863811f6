// Symbols of the desktop and its start menu, drawn with paths and gradients on a 32 x 32 grid.
#include "paint_desktop_symbols.h"

#include "draw.h"
#include "flag.h"
#include "icons.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace painter {
namespace {

// This is the default pen colour of box().
constexpr QRgb outline = qRgb(40, 40, 60);

void box(QPainter& p, const QRectF& r, QColor light, QColor dark, QColor pen = QColor(outline))
{
    p.setPen(QPen(pen, 1));
    p.setBrush(diagonal(r, light, dark));
    p.drawRect(r);
}

// A sheet of paper with a folded upper right corner.
void page(QPainter& p, const QRectF& r)
{
    // The fold is 30% of the width: a 20-wide page gets a 6-wide corner.
    const double fold = r.width() * 0.3;
    p.setPen(QPen(QColor(110, 110, 120), 1));
    p.setBrush(diagonal(r, Qt::white, QColor(220, 224, 232)));
    p.drawPath(icons::sheet(r, fold));
    // The fold triangle keeps the grey pen and is filled darker than the sheet, so it reads as the
    // paper's back.
    p.setBrush(QColor(200, 204, 214));
    p.drawPath(icons::foldedCorner(r, fold));
}

// The lines are 3 units apart. Every third one (i % 3 == 2) ends 5 units short, so five lines
// start at `top` and the third of them is shorter.
void ruledLines(QPainter& p, double left, double right, double top, int count)
{
    p.setPen(QPen(QColor(150, 160, 190), 1));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * 3), QPointF(right - (i % 3 == 2 ? 5 : 0), top + i * 3));
}

// The letter becomes a path so it can take a gradient across its own bounds and a darker outline.
// `at` is its baseline start.
void letter(QPainter& p, const QString& s, const QFont& f, const QPointF& at, QColor light, QColor dark)
{
    QPainterPath path;
    path.addText(at, f, s);
    p.setPen(QPen(dark.darker(140), 0.8));
    p.setBrush(diagonal(path.boundingRect(), light, dark));
    p.drawPath(path);
}

void globe(QPainter& p, const QRectF& r)
{
    // The gradient's centre sits 20% up and left of the disc's centre, with a radius of 70% of the
    // width, giving a light upper left that darkens towards the lower right.
    QRadialGradient sea(r.center() - QPointF(r.width() * 0.2, r.height() * 0.2), r.width() * 0.7);
    sea.setColorAt(0, QColor(150, 210, 255));
    sea.setColorAt(0.6, QColor(30, 110, 220));
    sea.setColorAt(1, QColor(0, 50, 150));
    p.setPen(QPen(QColor(0, 40, 110), 0.8));
    p.setBrush(sea);
    p.drawEllipse(r);
    QPainterPath disc;
    disc.addEllipse(r);
    p.save();
    // Clipping to the disc keeps the land from spilling past the rim. The save/restore drops the
    // clip again.
    p.setClipPath(disc);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 170, 60));
    const double w = r.width(), h = r.height();
    // All land points are fractions of `r`'s width and height, so the continents scale with the
    // globe.
    QPainterPath land(QPointF(r.left() + 0.15 * w, r.top() + 0.25 * h));
    land.cubicTo(r.left() + 0.45 * w, r.top() + 0.05 * h, r.left() + 0.6 * w, r.top() + 0.35 * h,
                 r.left() + 0.4 * w, r.top() + 0.5 * h);
    land.cubicTo(r.left() + 0.35 * w, r.top() + 0.75 * h, r.left() + 0.15 * w, r.top() + 0.6 * h,
                 r.left() + 0.15 * w, r.top() + 0.25 * h);
    p.drawPath(land);
    p.drawEllipse(QRectF(r.left() + 0.6 * w, r.top() + 0.55 * h, 0.3 * w, 0.3 * h));
    p.restore();
}

void folderShape(QPainter& p, const QRectF& r)
{
    // The back has a tab from left + 2 to left + 10 along the top, and its body starts 3 units
    // lower.
    QPainterPath back(QPointF(r.left(), r.top() + 3));
    back.lineTo(r.left() + 2, r.top());
    back.lineTo(r.left() + 10, r.top());
    back.lineTo(r.left() + 12, r.top() + 3);
    back.lineTo(r.right(), r.top() + 3);
    back.lineTo(r.bottomRight());
    back.lineTo(r.bottomLeft());
    back.closeSubpath();
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(diagonal(r, QColor(255, 226, 130), QColor(222, 168, 40)));
    p.drawPath(back);
    QPainterPath front(QPointF(r.left() + 3, r.top() + 8));
    // The front's top edge reaches 2 units past `r`'s right side and slants back to it at the
    // bottom, so the front leans outward over the back.
    front.lineTo(r.right() + 2, r.top() + 8);
    front.lineTo(r.right(), r.bottom());
    front.lineTo(r.left(), r.bottom());
    front.closeSubpath();
    p.setBrush(diagonal(r, QColor(255, 240, 170), QColor(240, 190, 60)));
    p.drawPath(front);
}

// A small window with a blue title bar, the frame of several symbols.
void window(QPainter& p, const QRectF& r, QColor body)
{
    box(p, r, QColor(236, 236, 240), QColor(170, 170, 180));
    // The title bar is inset by 1 and is 4 units tall. The body below it starts at top + 5.5 and
    // is filled with `body`.
    QRectF title(r.left() + 1, r.top() + 1, r.width() - 1, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(diagonal(title, QColor(70, 150, 255), QColor(0, 70, 210)));
    p.drawRect(title);
    p.setBrush(body);
    p.drawRect(QRectF(r.left() + 1.5, r.top() + 5.5, r.width() - 2, r.height() - 6.5));
}

// The two base corners lie `size` from the tip, at angle ± 2.6 rad. That places them behind the
// tip, against the direction the tip points along `angle`. Angle 0 points towards +x. The head
// uses the current pen and brush.
void arrowHead(QPainter& p, const QPointF& tip, double angle, double size)
{
    QPainterPath head(tip);
    head.lineTo(tip + QPointF(std::cos(angle + 2.6) * size, std::sin(angle + 2.6) * size));
    head.lineTo(tip + QPointF(std::cos(angle - 2.6) * size, std::sin(angle - 2.6) * size));
    head.closeSubpath();
    p.drawPath(head);
}

} // namespace

// Translating, then scaling, maps the symbol's 0 to 32 grid onto `r`: a 24 by 24 `r` gives a
// factor of 0.75. The restore undoes the transform and whatever pen, brush or clip the symbol left
// set.
void drawSymbol(QPainter& p, const QRectF& r, Symbol symbol)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.topLeft());
    p.scale(r.width() / 32.0, r.height() / 32.0);
    symbol(p);
    p.restore();
}

void shortcutArrow(QPainter& p)
{
    p.save();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    // The white box covers grid x 0.5 to 10.5 and y 21.5 to 31.5.
    p.drawRect(QRectF(0.5, 21.5, 10, 10));
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath bend(QPointF(3, 30));
    // The curve climbs from the box's bottom and turns right, ending at x 8. The head's tip at
    // 9.5, pointing along +x, covers that end.
    bend.cubicTo(3, 26, 4.5, 24.5, 8, 24.5);
    p.drawPath(bend);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    arrowHead(p, QPointF(9.5, 24.5), 0, 3.5);
    p.restore();
}

namespace symbols {

void console(QPainter& p)
{
    window(p, QRectF(2.5, 3.5, 27, 22), Qt::black);
    text(p, QRect(5, 10, 20, 10), QStringLiteral("C:\\>"), font("Liberation Mono", 7, true),
         QColor(200, 200, 200));
    // A light bar after the prompt.
    p.fillRect(QRectF(19, 17, 3, 1.5), QColor(220, 220, 220));
}

void browser(QPainter& p)
{
    const QPointF c(16, 16);
    QPainterPath ring;
    // Two concentric ellipses in one path: under the default odd-even fill, only the band between
    // them is filled.
    ring.addEllipse(c, 15, 6);
    ring.addEllipse(c, 12.5, 4);
    QTransform tilt;
    tilt.translate(c.x(), c.y());
    // Translating to the centre and back makes the -28 degree rotation turn the ring about (16,
    // 16) rather than the grid's corner.
    tilt.rotate(-28);
    tilt.translate(-c.x(), -c.y());
    ring = tilt.map(ring);
    QLinearGradient gold(0, 0, 32, 32);
    gold.setColorAt(0, QColor(255, 236, 140));
    gold.setColorAt(1, QColor(214, 150, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPath(ring);
    letter(p, QStringLiteral("e"), font("Liberation Sans", 32, true), QPointF(6.5, 27),
           QColor(120, 190, 255), QColor(0, 60, 180));
    // The ring passes in front of the letter on its lower half.
    p.save();
    // Redrawing the ring clipped to y 17 and below puts its lower half over the letter, while the
    // upper half stays behind it.
    p.setClipRect(QRectF(0, 17, 32, 15));
    p.drawPath(ring);
    p.restore();
}

void recycleBin(QPainter& p)
{
    QPainterPath body(QPointF(6, 8));
    body.lineTo(26, 8);
    body.lineTo(23.5, 30);
    body.lineTo(8.5, 30);
    body.closeSubpath();
    QLinearGradient glass(6, 0, 26, 0);
    glass.setColorAt(0, QColor(255, 255, 255, 90));
    glass.setColorAt(0.35, QColor(230, 240, 255, 200));
    glass.setColorAt(1, QColor(200, 215, 240, 110));
    p.setPen(QPen(QColor(220, 230, 250), 1));
    p.setBrush(glass);
    p.drawPath(body);
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
    for (double x : {11.0, 16.0, 21.0})
        p.drawLine(QPointF(x, 10), QPointF(16 + (x - 16) * 0.78, 28.5));
    p.setPen(QPen(QColor(235, 240, 255), 1.4));
    p.setBrush(QColor(180, 195, 225, 150));
    p.drawEllipse(QRectF(5, 5.5, 22, 5));
    // The recycling sign: three arrows chasing each other round a triangle.
    const QPointF c(16, 20);
    p.setBrush(QColor(40, 170, 60));
    for (int i = 0; i < 3; ++i) {
        // Each arrow starts 0.35 rad after its third of the circle begins and ends 0.35 rad before
        // the next third. The first third begins at -pi/2, the top.
        const double a0 = -M_PI / 2 + i * 2 * M_PI / 3 + 0.35, a1 = a0 + 2 * M_PI / 3 - 0.7;
        const QPointF from = c + QPointF(std::cos(a0), std::sin(a0)) * 5.5;
        const QPointF to = c + QPointF(std::cos(a1), std::sin(a1)) * 5.5;
        p.setPen(QPen(QColor(40, 170, 60), 1.8, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(from, to);
        p.setPen(Qt::NoPen);
        // The head's tip lies 30% of the chord beyond the line's end and points along the chord's
        // direction.
        arrowHead(p, to + (to - from) * 0.3, std::atan2(to.y() - from.y(), to.x() - from.x()), 3.2);
    }
}

void updateGlobe(QPainter& p)
{
    globe(p, QRectF(9.5, 7.5, 21, 21));
    // The flag is drawn after the globe, so it overlaps the globe's upper left.
    drawFlag(p, QRectF(3, 2, 17, 15));
}

void document(QPainter& p)
{
    page(p, QRectF(7.5, 1.5, 20, 28));
    letter(p, QStringLiteral("W"), font("Liberation Serif", 19, true), QPointF(8.5, 24),
           QColor(90, 150, 240), QColor(10, 50, 160));
}

void computer(QPainter& p)
{
    // The tower is drawn first. The monitor, drawn next, shares its left edge at x 22.5.
    box(p, QRectF(22.5, 6.5, 8, 22), QColor(250, 248, 236), QColor(196, 190, 170));
    p.fillRect(QRectF(24, 9, 5, 1.5), QColor(90, 90, 90));
    p.fillRect(QRectF(24, 12, 5, 1.5), QColor(90, 90, 90));
    p.fillRect(QRectF(25.5, 24, 2, 1.5), QColor(40, 200, 40));
    box(p, QRectF(1.5, 5.5, 21, 17), QColor(250, 248, 236), QColor(200, 194, 172));
    const QRectF screen(3.5, 7.5, 17, 12);
    p.setPen(QPen(QColor(80, 80, 90), 0.8));
    p.setBrush(diagonal(screen, QColor(110, 170, 255), QColor(10, 60, 170)));
    p.drawRect(screen);
    // The flag fills a small area in the middle of the screen.
    drawFlag(p, QRectF(8, 10, 8, 7));
    // The neck, and below it the foot, under the monitor.
    box(p, QRectF(9.5, 22.5, 5, 3), QColor(230, 226, 210), QColor(180, 174, 150));
    box(p, QRectF(5.5, 25.5, 13, 2.5), QColor(240, 236, 220), QColor(180, 174, 150));
}

void catalogue(QPainter& p)
{
    box(p, QRectF(3.5, 5.5, 19, 24), QColor(90, 140, 230), QColor(20, 50, 150));
    // A translucent white strip near the left edge of the cover, like a book's spine.
    p.fillRect(QRectF(5, 7, 2, 21), QColor(255, 255, 255, 90));
    globe(p, QRectF(13.5, 11.5, 17, 17));
}

void newDocument(QPainter& p)
{
    page(p, QRectF(6.5, 3.5, 19, 26));
    ruledLines(p, 10, 22, 12, 5);
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        // Eight points, 45 degrees apart, alternate between a radius of 6.5 (even i) and 2.2 (odd
        // i), making a four-pointed star round (8, 8). Point 0 is (14.5, 8).
        const double a = i * M_PI / 4, rad = i % 2 ? 2.2 : 6.5;
        const QPointF pt(8 + rad * std::cos(a), 8 + rad * std::sin(a));
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    p.setPen(QPen(QColor(200, 140, 0), 0.8));
    p.setBrush(QColor(255, 220, 40));
    p.drawPath(star);
}

void openDocument(QPainter& p)
{
    // The page is drawn after the folder, so it lies in front.
    folderShape(p, QRectF(2.5, 8.5, 25, 19));
    page(p, QRectF(12.5, 2.5, 14, 17));
    ruledLines(p, 15, 24, 9, 3);
}

void programs(QPainter& p)
{
    // The second window is drawn later and lies in front of the first.
    window(p, QRectF(10.5, 3.5, 19, 15), QColor(255, 255, 255));
    window(p, QRectF(3.5, 12.5, 19, 15), QColor(255, 255, 255));
    p.fillRect(QRectF(6, 19, 5, 5), QColor(40, 170, 60));
    p.fillRect(QRectF(13, 19, 5, 5), QColor(230, 120, 30));
}

void folder(QPainter& p)
{
    page(p, QRectF(8.5, 3.5, 16, 18));
    // Here the folder is drawn after the page, so the page shows only above it.
    folderShape(p, QRectF(2.5, 9.5, 26, 19));
}

void settings(QPainter& p)
{
    window(p, QRectF(2.5, 4.5, 22, 19), QColor(236, 233, 216));
    p.fillRect(QRectF(5, 12, 16, 1.5), QColor(120, 120, 120));
    p.fillRect(QRectF(5, 17, 16, 1.5), QColor(120, 120, 120));
    p.fillRect(QRectF(9, 10.5, 3, 4.5), QColor(60, 90, 200));
    p.fillRect(QRectF(15, 15.5, 3, 4.5), QColor(60, 90, 200));
    // A cog over the window's corner.
    const QPainterPath cog = icons::gear(QPointF(23, 23), 7.5, 5.2, 4, 2.2);
    p.setPen(QPen(QColor(70, 70, 80), 0.8));
    p.setBrush(diagonal(cog.boundingRect(), QColor(220, 220, 230), QColor(120, 120, 140)));
    p.drawPath(cog);
}

void search(QPainter& p)
{
    page(p, QRectF(4.5, 2.5, 18, 24));
    ruledLines(p, 8, 19, 8, 4);
    QRadialGradient lens(QPointF(16, 15), 7);
    lens.setColorAt(0, QColor(230, 245, 255, 230));
    lens.setColorAt(1, QColor(130, 180, 230, 200));
    // The lens gradient is centred at (16, 15), up and left of the lens at (18, 18), giving a
    // highlight towards the upper left.
    icons::magnifier(p, QLineF(22, 22, 28.5, 28.5), QPointF(18, 18), 6, QColor(60, 60, 70), lens);
}

void help(QPainter& p)
{
    box(p, QRectF(4.5, 3.5, 21, 26), QColor(120, 170, 250), QColor(20, 60, 170));
    p.fillRect(QRectF(6, 5, 2, 24), QColor(255, 255, 255, 100));
    // The rectangle starts right of the spine strip, so the question mark is centred on the cover.
    text(p, QRect(8, 4, 18, 25), QStringLiteral("?"), font("Liberation Sans", 22, true), Qt::white,
         Qt::AlignCenter);
}

void run(QPainter& p)
{
    window(p, QRectF(2.5, 6.5, 24, 19), Qt::white);
    p.setPen(QPen(QColor(30, 140, 40), 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath swing(QPointF(8, 22));
    swing.cubicTo(9, 15, 14, 12, 22, 12);
    p.drawPath(swing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 140, 40));
    // With size 7, the head's base corners lie near x 23 (29 + 7 cos 2.6), just past the curve's
    // end at 22, so the shaft runs into the head.
    arrowHead(p, QPointF(29, 12), 0, 7);
}

void logOff(QPainter& p)
{
    p.setPen(QPen(QColor(130, 100, 10), 1));
    p.setBrush(diagonal(QRectF(3, 3, 14, 14), QColor(255, 236, 120), QColor(210, 160, 20)));
    QPainterPath key;
    key.addEllipse(QRectF(3, 3, 13, 13));
    key.addEllipse(QRectF(7, 7, 5, 5));
    key.addRect(QRectF(13, 13.5, 15, 4));
    key.addRect(QRectF(21, 17, 3, 5));
    key.addRect(QRectF(25.5, 17, 2.5, 7));
    // Winding fill merges the ring, shaft and teeth into one outline once simplified. It also
    // fills the inner circle, which is painted white afterwards to show the hole.
    key.setFillRule(Qt::WindingFill);
    p.drawPath(key.simplified());
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 7, 5, 5));
}

void powerOff(QPainter& p)
{
    // The radial gradient's centre lies up and left of the button's centre, giving a highlight
    // there.
    QRadialGradient button(QPointF(12, 10), 16);
    button.setColorAt(0, QColor(255, 150, 110));
    button.setColorAt(0.6, QColor(220, 50, 20));
    button.setColorAt(1, QColor(140, 20, 0));
    p.setPen(QPen(QColor(110, 20, 0), 1));
    p.setBrush(button);
    p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
    p.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree: the arc starts at 120 degrees and runs 300 degrees
    // clockwise, leaving a 60 degree opening.
    p.drawArc(QRectF(9, 9, 14, 14), 120 * 16, -300 * 16);
    // The vertical bar runs from y 7 to 15 on the centre line x = 16.
    p.drawLine(QPointF(16, 7), QPointF(16, 15));
}

} // namespace symbols
} // namespace painter
