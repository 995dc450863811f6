// The browser window: title, menu, tool and address bars, an empty page, scroll and status bars.
#include "paint_internet.h"

#include "chrome.h"
#include "draw.h"
#include "flag.h"
#include "icons.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>

namespace painter::internet {
namespace {

using chrome::face;
// Drawn with faceShadow in the etched separators, outlines and size-grip dots.
constexpr QRgb shadow = chrome::faceShadow;

// The Netzfahrer browser's emblem: a globe with an orange orbit.
void netzfahrerGlobe(QPainter& p, const QRectF& r)
{
    // save and restore keep this function's antialiasing, pen, brush and transform changes from
    // reaching the caller, which draws some globes with antialiasing off.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The orbit is an ellipse centred on the origin, as wide as r and one third as tall; ring
    // moves it to r's centre and tilts it by 25 degrees.
    const QRectF orbit(-r.width() / 2, -r.height() / 6, r.width(), r.height() / 3);
    auto ring = [&](int startDegrees) {
        p.save();
        p.translate(r.center());
        p.rotate(-25);
        p.setBrush(Qt::NoBrush);
        // The pen width grows with r, but never falls below 1.2 px, so the ring still shows on the
        // 8-px globe in the status bar.
        p.setPen(QPen(QColor(245, 140, 20), std::max(1.2, r.width() / 12)));
        // Angles are in sixteenths of a degree. ring(0) draws 0° to 180° before the ball, so the
        // ball hides it; ring(180) draws the other half afterwards, on top.
        p.drawArc(orbit, startDegrees * 16, 180 * 16);
        p.restore();
    };
    ring(0);  // the far half, behind the globe
    // The ball is inset by 14% on each side; in the 18-px title globe it is about 13 px across.
    const QRectF ball = r.adjusted(r.width() * 0.14, r.height() * 0.14, -r.width() * 0.14, -r.height() * 0.14);
    // The gradient centre is shifted up and to the left of the ball's centre, so the highlight
    // falls there and the lower right stays dark.
    QRadialGradient g(ball.center() - QPointF(ball.width() * 0.2, ball.height() * 0.25), ball.width() * 0.75);
    g.setColorAt(0, QColor(170, 215, 255));
    g.setColorAt(0.6, QColor(40, 110, 215));
    g.setColorAt(1, QColor(10, 50, 140));
    p.setPen(QPen(QColor(10, 40, 110), std::max(0.8, r.width() / 24)));
    p.setBrush(g);
    p.drawEllipse(ball);
    QPainterPath land;
    const double w = ball.width(), h = ball.height();
    const QPointF o = ball.topLeft();
    // Coordinates are fractions of the ball's box. The first shape ends its second curve on its
    // own starting point; the second shape is closed by closeSubpath with a straight edge.
    land.moveTo(o + QPointF(w * 0.25, h * 0.2));
    land.cubicTo(o + QPointF(w * 0.55, h * 0.1), o + QPointF(w * 0.6, h * 0.45), o + QPointF(w * 0.4, h * 0.5));
    land.cubicTo(o + QPointF(w * 0.3, h * 0.8), o + QPointF(w * 0.1, h * 0.55), o + QPointF(w * 0.25, h * 0.2));
    land.moveTo(o + QPointF(w * 0.65, h * 0.55));
    land.cubicTo(o + QPointF(w * 0.9, h * 0.5), o + QPointF(w * 0.85, h * 0.8), o + QPointF(w * 0.62, h * 0.85));
    land.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 170, 70));
    p.drawPath(land);
    ring(180);  // the near half, in front
    p.restore();
}

void browserFrame(QImage& img)
{
    const int w = img.width(), h = img.height();
    // Starts at row 30 because the title pixels above belong to browserTitle.
    for (int y = 30; y < h; ++y)
        for (int i = 0; i < 4; ++i) {
            // Index 0 is the outermost shade, so columns 0 and w-1 are the darkest and columns 3
            // and w-4 the lightest.
            img.setPixel(i, y, frameShades[std::size_t(i)]);
            img.setPixel(w - 1 - i, y, frameShades[std::size_t(i)]);
        }
    // Row h-5 is the lightest and row h-1 the darkest, mirroring the sides. The extra colour
    // between frameShades[1] and [0] makes the bottom five rows deep, against four columns on each
    // side.
    const std::array<QRgb, 5> bottom{frameShades[3], frameShades[2], frameShades[1], 0xff003aa8, frameShades[0]};
    for (int i = 0; i < 5; ++i)
        for (int x = 4; x < w - 4; ++x)
            img.setPixel(x, h - 5 + i, bottom[std::size_t(i)]);
}

void browserTitle(QImage& img)
{
    // The band and side shading come first so that the corner rounding blends the finished title
    // colours, not the white canvas, into navy.
    titleBand(img, 0, img.width() - 1);
    titleSide(img, 0, 1);
    titleSide(img, img.width() - 1, img.width() - 2);
    roundTopCorner(img, 8, false);
    roundTopCorner(img, 8, true);
    // The painter opens only after the direct pixel writes, and it closes when this function
    // returns, before browserFrame writes pixels itself.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    netzfahrerGlobe(p, QRectF(6, 6, 18, 18));
    const QString title = QStringLiteral("Kostenlose Urlaubsfotos \u2013 garantiert virenfrei! \u2013 Netzfahrer");
    const QFont f = chrome::uiFont(13, true);
    // The same title is drawn twice: a dark copy one pixel right and down, then white over it,
    // which leaves a drop shadow.
    text(p, QRect(31, 1, 520, 30), title, f, QColor(10, 24, 110));
    text(p, QRect(30, 0, 520, 30), title, f, Qt::white);
    const QColor top(90, 150, 250), bottom(20, 80, 215);
    // The buttons are 21 px wide with 2-px gaps (566, 589, 612). The close button ends at 633,
    // eight columns short of the 641-px edge.
    captionButton(p, QRectF(566, 5, 21, 21), top, bottom);
    captionButton(p, QRectF(589, 5, 21, 21), top, bottom);
    redButton(p, QRectF(612, 5, 21, 21));
    // The minimise and maximise marks are drawn over the buttons already painted on the same
    // rectangles.
    chrome::minimiseMark(p, QRect(566, 5, 21, 21));
    chrome::maximiseMark(p, QRect(589, 5, 21, 21), 5, chrome::MarkCorners::Soft);
}

void menuBar(QPainter& p)
{
    // Rows 30-52 across columns 4-636, the inside of the 4-px frame.
    p.fillRect(QRect(4, 30, 633, 23), QColor(face));
    const QFont f = uiFont(11);
    chrome::menuTitles(p, QPoint(10, 30), 23,
                       {{"Datei", 0}, {"Bearbeiten", 0}, {"Ansicht", 0}, {"Favoriten", 0}, {"Extras", 0},
                        {"Surfen", 0}, {"Downloads", 0}, {"Werbung", 0}, {"Geduld", 0}, {"Hilfe", 0}},
                       f, 14, 46);
    // The throbber at the right end: the system's flag on a light plate.
    const QRectF plate(596, 31, 40, 21);
    verticalGradient(p, plate.toRect(), Qt::white, QColor(205, 220, 245));
    p.setPen(QColor(shadow));
    // Shrinking the rectangle by one keeps the 1-px outline inside the plate rather than one pixel
    // past its right and bottom.
    p.drawRect(plate.adjusted(0, 0, -1, -1));
    drawFlag(p, QRectF(605, 33, 22, 17));
}

void arrowCircle(QPainter& p, const QPointF& c, bool back, bool enabled)
{
    // The highlight sits up and to the left of the centre, and its 14-px radius is larger than the
    // 10.5-px circle, so the edge does not reach the darkest stop.
    QRadialGradient g(c - QPointF(3, 4), 14);
    g.setColorAt(0, enabled ? QColor(170, 235, 150) : QColor(225, 225, 220));
    g.setColorAt(0.7, enabled ? QColor(50, 160, 40) : QColor(170, 170, 165));
    g.setColorAt(1, enabled ? QColor(20, 110, 20) : QColor(140, 140, 135));
    p.setPen(QPen(enabled ? QColor(15, 90, 15) : QColor(130, 130, 125), 1));
    p.setBrush(g);
    p.drawEllipse(c, 10.5, 10.5);
    // d mirrors the arrow horizontally: for back (d = -1) the tip lies 6 px left of the centre.
    const double d = back ? -1 : 1;
    // The outline is a head 12 px tall with its base on the centre line, plus a shaft 5 px tall
    // reaching 6 px to the other side.
    QPainterPath arrow(c + QPointF(6 * d, 0));
    arrow.lineTo(c + QPointF(0, -6));
    arrow.lineTo(c + QPointF(0, -2.5));
    arrow.lineTo(c + QPointF(-6 * d, -2.5));
    arrow.lineTo(c + QPointF(-6 * d, 2.5));
    arrow.lineTo(c + QPointF(0, 2.5));
    arrow.lineTo(c + QPointF(0, 6));
    arrow.closeSubpath();
    p.fillPath(arrow, Qt::white);
}

void dropArrow(QPainter& p, double x, double y)
{
    // The triangle is 5 px wide and 3 px tall, pointing down.
    QPainterPath t(QPointF(x, y));
    t.lineTo(x + 5, y);
    t.lineTo(x + 2.5, y + 3);
    t.closeSubpath();
    p.fillPath(t, Qt::black);
}

void sheet(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(110, 110, 120), 1));
    p.setBrush(Qt::white);
    p.drawPath(icons::sheet(r, 5));
}

void stopIcon(QPainter& p, const QPointF& o)
{
    // The .5 offsets put the sheet's 1-px outline on pixel centres, so antialiasing keeps it
    // sharp.
    sheet(p, QRectF(o.x() + 3.5, o.y() + 1.5, 14, 18));
    p.setPen(QPen(QColor(215, 30, 20), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o + QPointF(9, 9), o + QPointF(19, 19));
    p.drawLine(o + QPointF(19, 9), o + QPointF(9, 19));
}

void refreshIcon(QPainter& p, const QPointF& o)
{
    sheet(p, QRectF(o.x() + 3.5, o.y() + 1.5, 14, 18));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 150, 40), 2.5));
    // The arc covers 250 degrees starting at 100; the gap it leaves is closed by the arrowhead
    // drawn next.
    p.drawArc(QRectF(o.x() + 8, o.y() + 8, 12, 12), 100 * 16, 250 * 16);
    QPainterPath head(o + QPointF(11, 5.5));
    head.lineTo(o + QPointF(16, 9));
    head.lineTo(o + QPointF(10.5, 12));
    head.closeSubpath();
    p.fillPath(head, QColor(30, 150, 40));
}

void triangle(QPainter& p, const QPointF& a, const QPointF& b, const QPointF& c, QColor edge, QColor fill)
{
    QPainterPath t(a);
    t.lineTo(b);
    t.lineTo(c);
    t.closeSubpath();
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPath(t);
}

void homeIcon(QPainter& p, const QPointF& o)
{
    // triangle leaves its brown pen on the painter, so the wall and door below are outlined in the
    // same colour.
    triangle(p, o + QPointF(11, 2), o + QPointF(21, 11), o + QPointF(1, 11), QColor(120, 40, 20), QColor(205, 70, 40));
    p.setBrush(QColor(250, 240, 210));
    p.drawRect(QRectF(4.5, 10.5, 13, 10).translated(o));
    p.setBrush(QColor(60, 110, 200));
    p.drawRect(QRectF(9.5, 13.5, 4, 7).translated(o));
}

void searchIcon(QPainter& p, const QPointF& o)
{
    QRadialGradient g(o + QPointF(7, 7), 8);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(150, 200, 240));
    icons::magnifier(p, QLineF(o + QPointF(13, 13), o + QPointF(20, 20)), o + QPointF(9, 9), 6.5,
                     QColor(70, 70, 80), g);
}

void starIcon(QPainter& p, const QPointF& o)
{
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between a 10-px and a 4.2-px radius, 36 degrees apart, starting
        // straight up from (11, 12) relative to o.
        const double a = -M_PI / 2 + i * M_PI / 5, rad = i % 2 ? 4.2 : 10;
        const QPointF pt = o + QPointF(11 + rad * std::cos(a), 12 + rad * std::sin(a));
        // Only the first point starts the path; the others extend it.
        i ? star.lineTo(pt) : star.moveTo(pt);
    }
    star.closeSubpath();
    QLinearGradient g(o, o + QPointF(0, 22));
    g.setColorAt(0, QColor(255, 240, 120));
    g.setColorAt(1, QColor(235, 160, 10));
    p.setPen(QPen(QColor(170, 110, 0), 1));
    p.setBrush(g);
    p.drawPath(star);
}

void historyIcon(QPainter& p, const QPointF& o)
{
    QRadialGradient g(o + QPointF(8, 8), 12);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(200, 215, 235));
    p.setPen(QPen(QColor(40, 80, 150), 2));
    p.setBrush(g);
    // The face's 9-px radius around (11, 11) keeps the 2-px rim inside the 22-px icon cell.
    p.drawEllipse(o + QPointF(11, 11), 9, 9);
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(o + QPointF(11, 11), o + QPointF(11, 5));
    p.drawLine(o + QPointF(11, 11), o + QPointF(15.5, 13));
}

void printIcon(QPainter& p, const QPointF& o)
{
    // The paper above, the grey body, the sheet coming out and the green light are drawn in that
    // order, so each overlaps the one before.
    sheet(p, QRectF(o.x() + 6.5, o.y() + 1.5, 10, 9));
    QLinearGradient g(o + QPointF(0, 9), o + QPointF(0, 19));
    g.setColorAt(0, QColor(235, 235, 230));
    g.setColorAt(1, QColor(150, 150, 145));
    p.setPen(QPen(QColor(80, 80, 80), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(o.x() + 1.5, o.y() + 9.5, 20, 9), 2, 2);
    sheet(p, QRectF(o.x() + 5.5, o.y() + 15.5, 12, 5));
    p.fillRect(QRectF(o.x() + 17, o.y() + 12, 2, 2), QColor(40, 200, 40));
}

// Drawn under the toolbar's antialiasing, unlike the whole-pixel etched lines of the other windows.
void toolSeparator(QPainter& p, int x)
{
    p.setPen(QColor(shadow));
    // A shadow line with a white line one column to its right forms a groove over rows 57-79,
    // inside the toolbar.
    p.drawLine(x, 57, x, 79);
    p.setPen(Qt::white);
    p.drawLine(x + 1, 57, x + 1, 79);
}

void addressBar(QPainter& p, int left)
{
    const QFont f = uiFont(11);
    text(p, QRect(left, 53, 50, 31), QStringLiteral("Adresse"), f, QColor(90, 90, 90));
    // The box ends 3 px before the frame's inner column (636); with left = 348 it spans columns
    // 394-632.
    const QRect box(left + 46, 59, 636 - 3 - left - 46, 19);
    p.fillRect(box, Qt::white);
    p.setPen(QColor(127, 157, 185));
    p.drawRect(box.adjusted(0, 0, -1, -1));
    sheet(p, QRectF(box.left() + 4.5, box.top() + 2.5, 11, 13));
    netzfahrerGlobe(p, QRectF(box.left() + 5, box.top() + 6, 10, 10));
    p.save();
    // The clip keeps the address between the page icon on the left and the drop button on the
    // right.
    p.setClipRect(box.adjusted(20, 1, -20, -1));
    text(p, box.adjusted(21, 0, 0, 0), QStringLiteral("http://www.fotowelt.example/urlaub/"), f, Qt::black);
    p.restore();
    // The drop button is inset 2 px at its top, bottom and right, so the box's outline shows
    // around it.
    const QRect drop(box.right() - 17, box.top() + 2, 16, box.height() - 4);
    captionButton(p, drop, QColor(200, 215, 250), QColor(160, 185, 240));
    dropArrow(p, drop.left() + 5.5, drop.top() + 6.5);
}

void toolBar(QPainter& p)
{
    // Rows 53-83, directly below the menu bar.
    verticalGradient(p, QRect(4, 53, 633, 31), QColor(250, 249, 244), QColor(face));
    p.setPen(Qt::white);
    p.drawLine(4, 53, 636, 53);
    p.setPen(QColor(shadow));
    p.drawLine(4, 83, 636, 83);
    p.setPen(QColor(100, 98, 88));
    // The shadow row 83 and the darker row 84 give the toolbar a two-tone lower edge above the
    // page that starts at row 85.
    p.drawLine(4, 84, 636, 84);
    // Antialiasing stays on for the icons and is switched off again before the address bar, whose
    // box and text are meant to sit on whole pixels.
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = uiFont(11);
    arrowCircle(p, QPointF(19, 68), true, true);
    text(p, QRect(33, 53, 60, 31), QStringLiteral("Zurück"), f, Qt::black);
    dropArrow(p, 74, 67);
    // The forward arrow is drawn disabled, in the grey colours.
    arrowCircle(p, QPointF(96, 68), false, false);
    dropArrow(p, 111, 67);
    toolSeparator(p, 122);
    const std::array<void (*)(QPainter&, const QPointF&), 3> pageTools{stopIcon, refreshIcon, homeIcon};
    for (std::size_t i = 0; i < pageTools.size(); ++i)
        pageTools[i](p, QPointF(128 + 30 * i, 57));
    toolSeparator(p, 218);
    searchIcon(p, QPointF(224, 57));
    starIcon(p, QPointF(252, 57));
    historyIcon(p, QPointF(280, 57));
    toolSeparator(p, 308);
    printIcon(p, QPointF(314, 57));
    toolSeparator(p, 342);
    p.setRenderHint(QPainter::Antialiasing, false);
    addressBar(p, 348);
}

void scrollArrow(QPainter& p, const QRect& r, bool up)
{
    // The button body is drawn without antialiasing and the chevron with it. Antialiasing is left
    // on when this returns, so scrollBar switches it off again.
    p.setRenderHint(QPainter::Antialiasing, false);
    verticalGradient(p, r, QColor(225, 234, 254), QColor(185, 206, 250));
    p.setPen(QColor(180, 200, 240));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(r).center();
    const double d = up ? -1 : 1;
    // Relative to the centre, d = -1 flips the middle point upward, so the up button's chevron
    // points up.
    QPainterPath v(c + QPointF(-4, -2 * d));
    v.lineTo(c + QPointF(0, 2 * d));
    v.lineTo(c + QPointF(4, -2 * d));
    p.setPen(QPen(QColor(77, 97, 133), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
}

void scrollBar(QPainter& p)
{
    // The track covers columns 620-636 and rows 85-476, from the toolbar's lower edge to the
    // status bar.
    p.fillRect(QRect(620, 85, 17, 392), QColor(244, 243, 238));
    scrollArrow(p, QRect(620, 85, 17, 17), true);
    scrollArrow(p, QRect(620, 460, 17, 17), false);
    // The thumb is fixed at rows 103-252.
    const QRect thumb(620, 103, 17, 150);
    p.setRenderHint(QPainter::Antialiasing, false);
    horizontalGradient(p, thumb, QColor(200, 215, 252), QColor(175, 198, 248));
    p.setPen(QColor(150, 175, 235));
    p.drawRect(thumb.adjusted(0, 0, -1, -1));
    // i takes -3, -1, 1 and 3, giving four grip lines around row 178, the thumb's middle. Each
    // light line has a darker one a pixel below and to its right.
    for (int i = -3; i <= 3; i += 2) {
        p.setPen(QColor(238, 243, 254));
        p.drawLine(624, 178 + i, 631, 178 + i);
        p.setPen(QColor(140, 170, 230));
        p.drawLine(625, 179 + i, 632, 179 + i);
    }
}

void pageIcon(QPainter& p, const QPointF& o)
{
    sheet(p, QRectF(o.x() + 1.5, o.y() + 0.5, 10, 13));
    netzfahrerGlobe(p, QRectF(o.x() + 3, o.y() + 4, 8, 8));
}

void padlock(QPainter& p, const QPointF& o)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 120, 120), 1.8));
    // The shackle is the upper half of an ellipse. The short line continues its left leg down to
    // the body, which is drawn afterwards over the lower ends.
    p.drawArc(QRectF(o.x() + 4, o.y() + 1, 8, 9), 0, 180 * 16);
    p.drawLine(o + QPointF(4, 5.5), o + QPointF(4, 7));
    QLinearGradient g(o + QPointF(0, 6), o + QPointF(0, 14));
    g.setColorAt(0, QColor(255, 225, 110));
    g.setColorAt(1, QColor(200, 140, 20));
    p.setPen(QPen(QColor(140, 95, 10), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(o.x() + 2.5, o.y() + 6.5, 11, 7), 1, 1);
}

void warningSign(QPainter& p, const QPointF& o)
{
    triangle(p, o + QPointF(8, 1), o + QPointF(15, 13.5), o + QPointF(1, 13.5), QColor(150, 100, 0), QColor(255, 210, 40));
    p.fillRect(QRectF(o.x() + 7.3, o.y() + 5, 1.6, 4.5), Qt::black);
    p.fillRect(QRectF(o.x() + 7.3, o.y() + 10.5, 1.6, 1.6), Qt::black);
}

void sizeGrip(QPainter& p)
{
    // chrome::sizeGrip calls the lambda once per dot. The shadow square is drawn second, one pixel
    // up and left, so it covers three of the white pixels and only the lower-right pixel stays
    // white.
    chrome::sizeGrip(p, QPoint(632, 491), [](QPainter& q, QPoint at) {
        q.fillRect(at.x(), at.y(), 2, 2, Qt::white);
        q.fillRect(at.x() - 1, at.y() - 1, 2, 2, QColor(shadow));
    });
}

void statusBar(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    // Rows 477-495, under the scroll bar and above the frame's bottom rows.
    p.fillRect(QRect(4, 477, 633, 19), QColor(face));
    p.setPen(Qt::white);
    p.drawLine(4, 477, 636, 477);
    struct Field { int left, right; };
    // Eight sunken fields on rows 480-495. The icons below are placed in the first, fourth, fifth
    // and seventh fields.
    for (Field f : {Field{5, 223}, {228, 258}, {262, 353}, {358, 375}, {380, 397}, {402, 464},
                    {469, 584}, {586, 636}})
        chrome::sunken(p, QRect(QPoint(f.left, 480), QPoint(f.right, 495)), chrome::SunkenCorners::Shadow);
    p.setRenderHint(QPainter::Antialiasing);
    pageIcon(p, QPointF(8, 481));
    padlock(p, QPointF(359, 481));
    warningSign(p, QPointF(381, 481));
    netzfahrerGlobe(p, QRectF(471, 479, 17, 17));
    text(p, QRect(493, 480, 90, 16), QStringLiteral("Internet"), uiFont(11), Qt::black);
    p.setRenderHint(QPainter::Antialiasing, false);
    sizeGrip(p);
}

QImage browser()
{
    // The title is painted before the frame, and this painter opens only after both are done with
    // direct pixel writes.
    QImage img = canvas(641, 501, Qt::white);
    browserTitle(img);
    browserFrame(img);
    QPainter p(&img);
    menuBar(p);
    toolBar(p);
    scrollBar(p);
    statusBar(p);
    // The antialiased gradients leave many more than 256 colours, so the image is reduced before
    // it is written as a GIF.
    return fitPalette(img);
}

} // namespace

PictureList browserPictures()
{
    return {{"ie2/ie2.gif", Format::Gif, browser, GifOptions{256, false, std::nullopt}}};
}

} // namespace painter::internet
