// The document window of the Schreibwerk word processor: an empty A4 page at 75 % in a window
// of early-2000s look. The form lays its text box and bomb onto the page, so the page and its
// edges sit at fixed pixels.
#include "chrome.h"
#include "draw.h"
#include "paint_word.h"

#include <QPainterPath>

#include <array>
#include <cmath>

namespace painter {
namespace {

const QColor face(chrome::face);
const QColor faceDark(chrome::faceShadow);
const QColor documentGrey(110, 110, 110);
const QColor frameBlue(0, 84, 227);
const QColor fieldBorder(127, 157, 185);
const QColor ink(0, 0, 0);
const QColor scrollArrow(77, 97, 133);

// Page edges are inclusive. x 52 to 646 is 595 pixels, which is 21 cm at centimetre (21 × 28.35 ≈
// 595). The page runs down to row 517, the last row above the horizontal scroll bar. Each margin
// lies 70 or 71 pixels, about 2.5 cm, inside its page edge.
constexpr int pageLeft = 52, pageRight = 646, pageTop = 120, pageBottom = 517;
constexpr int marginLeft = 122;              // text edge: 2.5 cm from the page's left at 75 %
constexpr int marginRight = 575;
constexpr int marginTop = 191;
// Pixels per centimetre at 96 dpi and 75 % zoom: 96 / 2.54 × 0.75 ≈ 28.35.
constexpr double centimetre = 96 / 2.54 * 0.75;

using chrome::uiFont;

void sunken(QPainter& p, const QRect& r) { chrome::sunken(p, r, chrome::SunkenCorners::White); }

enum class Dir { Up, Down, Left, Right };

// The triangle is centred on c, with a base of 2 × size across the way it points and a depth of
// size along it; Down with size 3 gives (−3, −1.5), (3, −1.5) and (0, 1.5) around c.
void arrow(QPainter& p, QPointF c, Dir d, qreal size, QColor colour)
{
    QPolygonF t;
    switch (d) {
    case Dir::Down: t << c + QPointF(-size, -size / 2) << c + QPointF(size, -size / 2) << c + QPointF(0, size / 2); break;
    case Dir::Up: t << c + QPointF(-size, size / 2) << c + QPointF(size, size / 2) << c + QPointF(0, -size / 2); break;
    case Dir::Left: t << c + QPointF(size / 2, -size) << c + QPointF(size / 2, size) << c + QPointF(-size / 2, 0); break;
    case Dir::Right: t << c + QPointF(-size / 2, -size) << c + QPointF(-size / 2, size) << c + QPointF(size / 2, 0); break;
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(t);
    p.restore();
}

void strokes(QPainter& p, const QPen& pen, std::initializer_list<QLineF> lines)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen);
    for (const QLineF& l : lines)
        p.drawLine(l);
    p.restore();
}

// Its last dot lies a row above `bottom`, so that the light under it stays inside.
void gripper(QPainter& p, int x, int top, int bottom) { chrome::grip(p, x, top, bottom - 1, QColor(160, 156, 140)); }

// The band is shaded from near white at the top to a darker beige at the bottom; its gripper sits
// 4 pixels in from the left edge and 4 down from the top.
void toolbarBand(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(253, 252, 249));
    g.setColorAt(0.55, QColor(240, 238, 228));
    g.setColorAt(1, QColor(218, 214, 196));
    roundedFill(p, r, g, QColor(190, 186, 168), 3);
    gripper(p, r.left() + 4, r.top() + 4, r.bottom() - 3);
}

// An XP-style drop button or scroll button: pale blue, rounded, white rim.
void blueButton(QPainter& p, const QRect& r)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(232, 240, 255));
    g.setColorAt(1, QColor(180, 202, 248));
    roundedFill(p, r, g, Qt::white, 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(160, 185, 235), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 1.5, 1.5);
    p.restore();
}

void comboBox(QPainter& p, const QRect& r, const QString& s)
{
    p.fillRect(r, Qt::white);
    p.save();
    p.setPen(fieldBorder);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
    // The drop button is 12 pixels wide, flush with the right border and one pixel inside the top
    // and bottom edges. The text area stops 14 pixels short of the right edge, so text never runs
    // under the button.
    const QRect button(r.right() - 12, r.top() + 1, 12, r.height() - 2);
    blueButton(p, button);
    arrow(p, QPointF(button.center()) + QPointF(0.5, 1), Dir::Down, 3, ink);
    text(p, r.adjusted(4, 0, -14, 0), s, uiFont(), ink);
}

void pressedButton(QPainter& p, const QRect& r)
{
    p.fillRect(r, QColor(225, 230, 232));
    p.save();
    p.setPen(QColor(49, 106, 197));
    // QPainter's outline of a rect reaches one pixel past its width and height, so the rect is
    // shrunk by one to keep the blue border inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

// Text lines of a small icon (alignment, lists): each line as x-range and row.
void iconLines(QPainter& p, QPoint at, const std::vector<std::array<int, 3>>& lines, QColor c = ink)
{
    // Each entry is {first x, last x, row}, all relative to at; for example, the second line of
    // alignIcon's centred kind is {2, 9, 2}.
    for (const auto& l : lines)
        hline(p, at.x() + l[0], at.x() + l[1], at.y() + l[2], c);
}

// ---------------------------------------------------------------- title bar and frame

void titleButton(QPainter& p, const QRect& r, QColor light, QColor dark)
{
    chrome::captionButton(p, r, diagonal(QRectF(QPointF(r.topLeft()), QPointF(r.bottomRight())), light, dark));
}

void titleBar(QPainter& p)
{
    // The gradient spans the bar's 30 rows: a dark top edge, a light streak at about row 2, then a
    // deepening blue down to a darker last row.
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0, QColor(0, 70, 220));
    g.setColorAt(0.07, QColor(90, 150, 255));
    g.setColorAt(0.2, QColor(20, 100, 242));
    g.setColorAt(0.55, QColor(0, 84, 227));
    g.setColorAt(0.9, QColor(0, 80, 222));
    g.setColorAt(1, QColor(0, 55, 180));
    p.fillRect(QRect(0, 0, 692, 30), g);

    schreibwerkLogo(p, QRectF(7, 7, 16, 16));
    const QFont f = uiFont(13, true);
    // The title is drawn first in dark blue, one pixel down and right, then in white on top, which
    // gives it a shadow.
    text(p, QRect(30, 1, 400, 30), "Dokument1 - Schreibwerk", f, QColor(10, 24, 131));
    text(p, QRect(29, 0, 400, 30), "Dokument1 - Schreibwerk", f, Qt::white);

    const QColor light(70, 140, 255), dark(20, 80, 230);
    const QRect minimise(613, 4, 21, 21), maximise(636, 4, 21, 21), close(661, 4, 21, 21);
    titleButton(p, minimise, light, dark);
    titleButton(p, maximise, light, dark);
    titleButton(p, close, QColor(238, 130, 95), QColor(200, 60, 30));
    chrome::minimiseMark(p, minimise);
    chrome::maximiseMark(p, maximise, 4, chrome::MarkCorners::Sharp);
    chrome::closeMark(p, QRectF(close).adjusted(5.5, 5.5, -5.5, -5.5), Qt::SquareCap);
}

void windowFrame(QPainter& p)
{
    // The frame starts at row 30, below the title bar, and darkens toward the outer edge: the left
    // side covers x 0–5, the right side x 685–691 and the bottom rows 582–586.
    QLinearGradient left(0, 0, 6, 0);
    left.setColorAt(0, QColor(0, 25, 150));
    left.setColorAt(0.3, QColor(10, 90, 235));
    left.setColorAt(1, frameBlue);
    p.fillRect(QRect(0, 30, 6, 557), left);
    QLinearGradient right(685, 0, 692, 0);
    right.setColorAt(0, frameBlue);
    right.setColorAt(0.7, QColor(10, 90, 235));
    right.setColorAt(1, QColor(0, 25, 150));
    p.fillRect(QRect(685, 30, 7, 557), right);
    QLinearGradient bottom(0, 582, 0, 587);
    bottom.setColorAt(0, frameBlue);
    bottom.setColorAt(0.7, QColor(10, 90, 235));
    bottom.setColorAt(1, QColor(0, 25, 150));
    p.fillRect(QRect(0, 582, 692, 5), bottom);
}

// ---------------------------------------------------------------- menu bar and formatting toolbar

void menuBar(QPainter& p)
{
    p.fillRect(QRect(6, 30, 679, 29), face);
    gripper(p, 9, 35, 54);
    const QFont f = uiFont(12);
    chrome::menuTitles(p, QPoint(25, 30), 29,
                       {{"Datei", 0}, {"Bearbeiten", 0}, {"Ansicht", 0}, {"Einfügen", 0}, {"Format", 0},
                        {"Extras", 1}, {"Tabelle", 0}, {"Fenster", 1}, {"?"}},
                       f, 14, 50, 1);
    // The question field spans x 520 to 647; its drop arrow is at 656, and a cross at x 669–676
    // sits to its right.
    const QRect question(520, 36, 128, 18);
    p.fillRect(question, Qt::white);
    p.save();
    p.setPen(fieldBorder);
    p.drawRect(question.adjusted(0, 0, -1, -1));
    p.restore();
    text(p, question.adjusted(5, 0, 0, 0), "Frage hier eingeben", font("Liberation Sans", 11, false, true),
         QColor(110, 110, 110));
    arrow(p, QPointF(656, 46), Dir::Down, 3, ink);
    strokes(p, QPen(ink, 1.6), {{669, 41, 676, 48}, {676, 41, 669, 48}});
}

void letterIcon(QPainter& p, const QRect& r, const QString& s, const QFont& f, bool underline = false)
{
    text(p, r, s, f, ink, Qt::AlignCenter);
    if (underline)
        hline(p, r.center().x() - 4, r.center().x() + 4, r.bottom() - 3, ink);
}

void alignIcon(QPainter& p, QPoint at, int kind)
{
    std::vector<std::array<int, 3>> lines;
    for (int i = 0; i < 5; ++i) {
        // Kind 0 aligns left, 1 centres, 2 aligns right and 3 justifies. Five lines on even rows
        // alternate between 12 and 8 pixels long. Aligned right, the second line gets x0 = 12 − 8
        // = 4 and spans 4 to 11; justified, every line spans 0 to 11.
        const int len = i % 2 ? 8 : 12;
        int x0 = 0;
        if (kind == 1) x0 = (12 - len) / 2;
        if (kind == 2) x0 = 12 - len;
        lines.push_back(kind == 3 ? std::array<int, 3>{0, 11, i * 2} : std::array<int, 3>{x0, x0 + len - 1, i * 2});
    }
    iconLines(p, at, lines);
}

void listIcon(QPainter& p, QPoint at, bool numbered)
{
    // Three items, 4 rows apart: a small number or a 2 × 2 bullet, then a text line from 5 to 12
    // pixels right of at, one row below the item's top.
    for (int i = 0; i < 3; ++i) {
        const int y = at.y() + i * 4;
        if (numbered)
            text(p, QRect(at.x() - 1, y - 3, 6, 7), QString::number(i + 1), uiFont(6), QColor(0, 0, 128));
        else
            p.fillRect(QRect(at.x(), y, 2, 2), QColor(0, 0, 128));
        hline(p, at.x() + 5, at.x() + 12, y + 1, ink);
    }
}

void indentIcon(QPainter& p, QPoint at, bool inward)
{
    // The two middle lines start 5 pixels in, which leaves room for the arrow at x + 2 between the
    // full-width first and last lines; inward points the arrow right, otherwise it points left.
    iconLines(p, at, {{{0, 11, 0}, {5, 11, 3}, {5, 11, 6}, {0, 11, 9}}});
    arrow(p, QPointF(at.x() + 2, at.y() + 4.5), inward ? Dir::Right : Dir::Left, 2.5, QColor(0, 0, 160));
}

void colourBarIcon(QPainter& p, QPoint at, QColor bar)
{
    p.fillRect(QRect(at.x(), at.y() + 11, 14, 3), bar);
}

void formattingToolbar(QPainter& p)
{
    p.fillRect(QRect(6, 59, 679, 24), face);
    toolbarBand(p, QRect(8, 59, 674, 22));
    comboBox(p, QRect(16, 61, 86, 18), "Standard");
    comboBox(p, QRect(105, 61, 128, 18), "Times New Roman");
    comboBox(p, QRect(236, 61, 38, 18), "12");
    chrome::etched(p, 279, 62, 77);
    const QFont serifBold = font("Liberation Serif", 15, true);
    letterIcon(p, QRect(284, 59, 22, 22), "F", serifBold);
    letterIcon(p, QRect(306, 59, 22, 22), "K", font("Liberation Serif", 15, true, true));
    letterIcon(p, QRect(328, 59, 22, 22), "U", font("Liberation Serif", 14), true);
    chrome::etched(p, 354, 62, 77);
    // The pressed frame sits behind the first alignment icon (kind 0), so left alignment shows as
    // switched on; the four icons follow at 22-pixel steps from x 364.
    pressedButton(p, QRect(359, 60, 22, 20));
    for (int k = 0; k < 4; ++k)
        alignIcon(p, QPoint(364 + 22 * k, 65), k);
    chrome::etched(p, 449, 62, 77);
    listIcon(p, QPoint(457, 65), true);
    listIcon(p, QPoint(479, 65), false);
    indentIcon(p, QPoint(500, 65), false);
    indentIcon(p, QPoint(522, 65), true);
    chrome::etched(p, 541, 62, 77);
    // Highlighter and font colour.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(548, 62);
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(QPolygonF{{4, 8}, {10, 1}, {13, 4}, {7, 11}});
    p.setBrush(QColor(255, 240, 0));
    p.drawPolygon(QPolygonF{{4, 8}, {7, 11}, {3, 11}});
    p.restore();
    colourBarIcon(p, QPoint(547, 62), QColor(255, 255, 0));
    text(p, QRect(568, 59, 16, 15), "A", uiFont(13, true), ink, Qt::AlignCenter);
    colourBarIcon(p, QPoint(569, 62), QColor(220, 0, 0));
    chrome::etched(p, 590, 62, 77);
    comboBox(p, QRect(596, 61, 50, 18), "75 %");
    // The band's last two rows are refilled, then row 82 gets the dark line that separates the
    // toolbar from the ruler below.
    p.fillRect(QRect(6, 81, 679, 2), face);
    hline(p, 6, 684, 82, faceDark);
}

// ---------------------------------------------------------------- rulers

int rulerPos(int origin, double cm) { return origin + int(std::lround(cm * centimetre)); }

void horizontalRuler(QPainter& p)
{
    p.fillRect(QRect(6, 83, 679, 24), face);
    // Tab kind selector above the vertical ruler.
    p.fillRect(QRect(10, 87, 15, 15), QColor(246, 245, 240));
    sunken(p, QRect(10, 87, 15, 15));
    vline(p, 16, 91, 97, ink);
    hline(p, 16, 20, 97, ink);
    vline(p, 17, 91, 96, ink);

    // The strip is grey across the whole page width; only the part between the margins is turned
    // white, so the margins show as grey ends.
    const QRect strip(pageLeft, 88, pageRight - pageLeft + 1, 14);
    p.fillRect(strip, QColor(160, 160, 160));
    p.fillRect(QRect(marginLeft, 89, marginRight - marginLeft, 12), Qt::white);
    sunken(p, strip);
    const QFont digits = uiFont(9);
    // q counts quarter centimetres from the left margin, from −2 cm to 18 cm; positions within one
    // pixel of a page edge, or beyond it, are skipped.
    for (int q = -8; q <= 4 * 18; ++q) {
        const double cm = q / 4.0;
        // rulerPos rounds cm × 28.35 to whole pixels from the origin: 1 cm from the left margin
        // lands at 122 + 28 = 150, and 2.5 cm at 122 + 71 = 193.
        const int x = rulerPos(marginLeft, cm);
        if (x <= pageLeft + 1 || x >= pageRight - 1)
            continue;
        // Whole centimetres get an unsigned number, so the part left of the margin counts outward
        // too. No number is drawn at q 0, the left margin, or at q 64, 16 cm, which lands at x 576
        // next to the right margin. Half centimetres get a 4-pixel tick, quarters a 2-pixel dot.
        if (q % 4 == 0) {
            if (q != 0 && q != 64)
                text(p, QRect(x - 8, 88, 17, 14), QString::number(std::abs(q / 4)), digits, ink, Qt::AlignCenter);
        } else if (q % 2 == 0) {
            vline(p, x, 93, 96, ink);
        } else {
            p.fillRect(QRect(x, 94, 1, 2), ink);
        }
    }
    // Default tab stops under the strip, every 1.25 cm.
    for (int k = 1; k * 1.25 < 16; ++k)
        vline(p, rulerPos(marginLeft, k * 1.25), 102, 103, QColor(128, 128, 128));

    p.save();
    p.setPen(QColor(64, 64, 64));
    p.setBrush(face);
    // First-line indent (points down), hanging indent (points up) and the left indent box.
    p.drawPolygon(QPolygon{{118, 83}, {126, 83}, {126, 86}, {122, 90}, {118, 86}});
    p.drawPolygon(QPolygon{{122, 95}, {126, 99}, {126, 100}, {118, 100}, {118, 99}});
    p.drawRect(QRect(118, 101, 8, 4));
    p.drawPolygon(QPolygon{{575, 95}, {579, 99}, {579, 100}, {571, 100}, {571, 99}});
    p.restore();
    hline(p, 6, 684, 106, face);
}

void verticalRuler(QPainter& p)
{
    p.fillRect(QRect(6, 107, 21, 411), face);
    const QRect strip(10, 107, 15, 411);
    p.fillRect(strip, QColor(160, 160, 160));
    // Only the rows from the top margin down are white; the grey above them marks the top margin.
    // The strip gets a dark line on its left and a white line on its right.
    p.fillRect(QRect(11, marginTop, 13, pageBottom - marginTop + 1), Qt::white);
    vline(p, 10, 107, pageBottom, faceDark);
    vline(p, 24, 107, pageBottom, Qt::white);
    hline(p, 10, 24, pageTop - 1, faceDark);
    const QFont digits = uiFont(9);
    // q runs from −2.5 cm, which rounds to 71 pixels above the top margin and so lands on the page
    // top, to 12 cm. Rows within a pixel of the page top or within four of its bottom are skipped.
    for (int q = -10; q <= 4 * 12; ++q) {
        const int y = rulerPos(marginTop, q / 4.0);
        if (y <= pageTop + 1 || y >= pageBottom - 4)
            continue;
        if (q % 4 == 0) {
            if (q != 0)
                text(p, QRect(10, y - 7, 15, 14), QString::number(std::abs(q / 4)), digits, ink, Qt::AlignCenter);
        } else if (q % 2 == 0) {
            hline(p, 16, 19, y, ink);
        } else {
            p.fillRect(QRect(17, y, 2, 1), ink);
        }
    }
}

// ---------------------------------------------------------------- page and scroll bars

void page(QPainter& p)
{
    p.fillRect(QRect(27, 107, 643, 411), documentGrey);
    // The page lies on a grey backdrop spanning x 27–669. A black line runs one pixel outside its
    // left and top edges, and a 3-pixel black band at x 647–649, from row 119 down, shades its
    // right side.
    p.fillRect(QRect(pageLeft, pageTop, pageRight - pageLeft + 1, pageBottom - pageTop + 1), Qt::white);
    vline(p, 51, 119, pageBottom, ink);
    hline(p, 51, 649, 119, ink);
    p.fillRect(QRect(647, 119, 3, pageBottom - 118), ink);
}

void scrollThumb(QPainter& p, const QRect& r, bool vertical)
{
    blueButton(p, r);
    const QPoint c = r.center();
    // Three grip marks at offsets −2, 0 and 2 from the centre; each is a light 7-pixel line with a
    // darker one shifted a pixel along it and a pixel across it.
    for (int i = -2; i <= 2; i += 2) {
        if (vertical) {
            hline(p, c.x() - 3, c.x() + 3, c.y() + i, QColor(238, 244, 254));
            hline(p, c.x() - 2, c.x() + 4, c.y() + i + 1, QColor(140, 165, 225));
        } else {
            vline(p, c.x() + i, c.y() - 3, c.y() + 3, QColor(238, 244, 254));
            vline(p, c.x() + i + 1, c.y() - 2, c.y() + 4, QColor(140, 165, 225));
        }
    }
}

void scrollButton(QPainter& p, const QRect& r, Dir d)
{
    blueButton(p, r);
    arrow(p, QPointF(r.center()) + QPointF(0.5, 0.5), d, 3.5, scrollArrow);
}

void browseButton(QPainter& p, const QRect& r, int kind)
{
    blueButton(p, r);
    const QPointF c = QPointF(r.center()) + QPointF(0.5, 0.5);
    // Kind 0 draws two up arrows, kind 2 two down arrows, and any other kind a filled dot.
    if (kind == 0) {
        arrow(p, c + QPointF(0, -2), Dir::Up, 3, scrollArrow);
        arrow(p, c + QPointF(0, 2), Dir::Up, 3, scrollArrow);
    } else if (kind == 2) {
        arrow(p, c + QPointF(0, -2), Dir::Down, 3, scrollArrow);
        arrow(p, c + QPointF(0, 2), Dir::Down, 3, scrollArrow);
    } else {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(scrollArrow);
        p.drawEllipse(c, 3, 3);
        p.restore();
    }
}

void verticalScrollBar(QPainter& p)
{
    p.fillRect(QRect(670, 107, 15, 411), QColor(244, 243, 238));
    vline(p, 670, 107, pageBottom, QColor(226, 224, 212));
    scrollButton(p, QRect(670, 107, 15, 15), Dir::Up);
    scrollThumb(p, QRect(670, 122, 15, 34), true);
    scrollButton(p, QRect(670, 457, 15, 15), Dir::Down);
    // The browse buttons sit at rows 473, 488 and 503, so the last one ends on 517, the page's
    // bottom row; the thumb is 34 rows high, directly under the up button.
    for (int k = 0; k < 3; ++k)
        browseButton(p, QRect(670, 473 + 15 * k, 15, 15), k);
}

void viewButtons(QPainter& p)
{
    // Four 16-pixel buttons from x 6, of which only the third (k == 2) is pressed. Each shows a
    // small page with two text lines; k == 1 adds a blue bar along its top, and k == 3 adds two
    // short lines to its left.
    for (int k = 0; k < 4; ++k) {
        const QRect r(6 + 16 * k, 518, 16, 15);
        if (k == 2)
            pressedButton(p, r);
        const QPoint at = r.topLeft() + QPoint(3, 3);
        p.save();
        p.setPen(QColor(70, 70, 70));
        p.setBrush(Qt::white);
        p.drawRect(QRect(at, QSize(9, 8)));
        p.restore();
        if (k == 1)
            p.fillRect(QRect(at.x() + 1, at.y() + 1, 8, 2), QColor(40, 110, 200));
        iconLines(p, at, {{{2, 7, 3}, {2, 6, 5}}}, QColor(70, 70, 70));
        if (k == 3)
            iconLines(p, at, {{{-2, 0, 3}, {-2, 0, 5}}}, QColor(70, 70, 70));
    }
}

void horizontalScrollBar(QPainter& p)
{
    p.fillRect(QRect(6, 518, 679, 15), QColor(244, 243, 238));
    viewButtons(p);
    // The left scroll button starts at x 70, just after the four view buttons (6 + 4 × 16); the
    // corner at 670, under the vertical scroll bar, is plain face colour.
    scrollButton(p, QRect(70, 518, 15, 15), Dir::Left);
    scrollThumb(p, QRect(85, 518, 560, 15), false);
    scrollButton(p, QRect(655, 518, 15, 15), Dir::Right);
    p.fillRect(QRect(670, 518, 15, 15), face);
}

// ---------------------------------------------------------------- drawing toolbar and status bar

void drawingToolbar(QPainter& p)
{
    p.fillRect(QRect(6, 533, 679, 29), face);
    hline(p, 6, 684, 533, Qt::white);
    toolbarBand(p, QRect(8, 536, 566, 23));
    const QFont f = uiFont(11);
    text(p, QRect(18, 536, 60, 23), "Zeichnen", f, ink);
    arrow(p, QPointF(70, 548), Dir::Down, 3, ink);
    chrome::etched(p, 78, 539, 555);

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(84, 540);
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{4, 1}, {4, 13}, {7, 10}, {9, 15}, {11, 14}, {9, 9}, {13, 9}});
    p.restore();
    chrome::etched(p, 102, 539, 555);
    text(p, QRect(108, 536, 70, 23), "AutoFormen", f, ink);
    arrow(p, QPointF(177, 548), Dir::Down, 3, ink);

    strokes(p, QPen(ink, 1.3), {{186, 554, 198, 542}, {208, 554, 220, 542}});
    arrow(p, QPointF(219, 543), Dir::Up, 3, ink);
    p.save();
    p.setPen(ink);
    p.setBrush(Qt::white);
    p.drawRect(QRect(229, 542, 13, 11));
    p.setRenderHint(QPainter::Antialiasing);
    p.drawEllipse(QRectF(250.5, 541.5, 14, 12));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.drawRect(QRect(273, 541, 13, 13));
    p.restore();
    iconLines(p, QPoint(276, 544), {{{0, 7, 0}, {0, 7, 3}, {0, 5, 6}}});
    text(p, QRect(292, 537, 20, 22), "A", font("Liberation Serif", 16, true, true), QColor(30, 90, 200),
         Qt::AlignCenter);
    // A small picture: sky, sun and a hill.
    p.fillRect(QRect(317, 541, 15, 13), QColor(120, 180, 240));
    p.fillRect(QRect(317, 550, 15, 4), QColor(60, 150, 60));
    p.fillRect(QRect(326, 543, 3, 3), QColor(255, 220, 0));
    chrome::etched(p, 338, 539, 555);

    // Fill, line and font colour, each with its colour bar.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ink, 1));
    p.setBrush(QColor(230, 230, 230));
    p.drawPolygon(QPolygonF{{346, 545}, {352, 539}, {358, 545}, {352, 551}});
    p.restore();
    strokes(p, QPen(QColor(70, 70, 70), 1.6), {{369, 550, 377, 540}});
    colourBarIcon(p, QPoint(344, 542), QColor(255, 255, 0));
    colourBarIcon(p, QPoint(366, 542), QColor(220, 0, 0));
    text(p, QRect(388, 537, 14, 15), "A", uiFont(13, true), ink, Qt::AlignCenter);
    colourBarIcon(p, QPoint(388, 542), QColor(220, 0, 0));
    chrome::etched(p, 408, 539, 555);

    // Line width, dash style, arrow style, shadow and 3-D.
    for (int k = 0; k < 4; ++k)
        p.fillRect(QRect(414, 541 + 3 * k, 13, 1 + k / 2), ink);
    // In the line-width icon above, the lines are 1, 1, 2 and 2 rows thick (1 + k / 2 in integer
    // maths). In the dash icon, line k has dashes 1 + k wide every 2 + k pixels: dots, then
    // 2-pixel dashes every 3, then 3-pixel dashes every 4.
    for (int k = 0; k < 3; ++k)
        for (int x = 436; x < 449; x += 2 + k)
            p.fillRect(QRect(x, 542 + 4 * k, 1 + k, 1), ink);
    strokes(p, QPen(ink, 1), {{458, 543, 471, 543}, {458, 551, 471, 551}});
    arrow(p, QPointF(470, 543), Dir::Right, 3, ink);
    arrow(p, QPointF(459, 551), Dir::Left, 3, ink);
    // The shadow icon is a grey square 3 pixels down and right behind a white box; the icon after
    // it is a box with a shaded top and side.
    p.fillRect(QRect(483, 544, 11, 10), QColor(128, 128, 128));
    p.save();
    p.setPen(ink);
    p.setBrush(Qt::white);
    p.drawRect(QRect(480, 541, 10, 9));
    p.setBrush(QColor(200, 200, 200));
    p.drawPolygon(QPolygon{{504, 543}, {508, 540}, {516, 540}, {512, 543}});
    p.drawPolygon(QPolygon{{512, 543}, {516, 540}, {516, 550}, {512, 553}});
    p.setBrush(Qt::white);
    p.drawRect(QRect(504, 543, 8, 10));
    p.restore();
}

void statusBar(QPainter& p)
{
    p.fillRect(QRect(6, 562, 679, 20), face);
    hline(p, 6, 684, 562, Qt::white);
    const QFont f = uiFont(11);
    // Each field holds its left x, width, label and whether it is drawn greyed; the labels are
    // UTF-8 literals, converted with fromUtf8.
    struct Field { int left, width; const char* label; bool dim; };
    const std::array<Field, 11> fields{{{8, 50, "Seite 1", false}, {60, 36, "Ab 1", false}, {98, 40, "1/1", false},
        {142, 68, "Bei 2,5 cm", false}, {212, 36, "Ze 1", false}, {250, 40, "Sp 1", false},
        {296, 34, "MAK", true}, {332, 32, "ÄND", true}, {366, 32, "ERW", true}, {400, 28, "ÜB", true},
        {432, 90, "Deutsch (Deu", false}}};
    for (const Field& field : fields) {
        const QRect r(field.left, 565, field.width, 15);
        sunken(p, r);
        text(p, r.adjusted(4, 0, 0, 0), QString::fromUtf8(field.label), f,
             field.dim ? QColor(160, 158, 150) : ink);
    }
    sunken(p, QRect(526, 565, 150, 15));
    // sizeGrip is given the way to draw one dot: a 2 × 2 dark square, with a white pixel one step
    // up and left of it.
    chrome::sizeGrip(p, QPoint(680, 578), [](QPainter& q, QPoint at) {
        q.fillRect(QRect(at, QSize(2, 2)), faceDark);
        q.fillRect(QRect(at - QPoint(1, 1), QSize(1, 1)), Qt::white);
    });
}

} // namespace

QImage wordDocument()
{
    // The canvas starts in face colour. The bands stack without gaps from top to bottom: title
    // rows 0–29, menu 30–58, formatting toolbar 59–82, ruler 83–106, page area 107–517, scroll
    // bars 518–532, drawing toolbar 533–561, status bar 562–581 and bottom frame 582–586.
    QImage img = canvas(692, 587, face);
    QPainter p(&img);
    titleBar(p);
    menuBar(p);
    formattingToolbar(p);
    horizontalRuler(p);
    verticalRuler(p);
    page(p);
    verticalScrollBar(p);
    horizontalScrollBar(p);
    drawingToolbar(p);
    statusBar(p);
    windowFrame(p);
    return img;
}

} // namespace painter
