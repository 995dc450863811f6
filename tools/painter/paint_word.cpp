// Pictures of the word forms: the Schreibwerk splash, the document window and the bomb.
#include "paint_word.h"
#include "draw.h"
#include "pictures.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace painter {
namespace {

// The splash is written with sixteen colours; painting snaps to these so that anti-aliased
// edges land on clean steps instead of leaving the quantiser to invent muddy ones.
constexpr std::array<QRgb, 16> splashPalette{
    0xffffff, 0x000000, 0x5a5a5a, 0x9a9a9a, 0xd4d4d4, 0x0a2a8c, 0x1f55c8, 0x6f93e0,
    0xc4d3f4, 0xd71f1f, 0xf0a8a8, 0x8c0f0f, 0xf08c1e, 0xf7cf32, 0x2f9e44, 0xa7d8b0};

// Picks the palette entry with the smallest squared distance, weighting red 3, green 4 and blue 2;
// a difference of (10, 0, −20) scores 300 + 800 = 1100. The strict test keeps the earlier of two
// tied entries. 1 << 30 exceeds the largest possible score, 9 × 255², so the first entry always
// replaces the start value.
QRgb nearest(QRgb c)
{
    QRgb best = splashPalette[0];
    int bestDistance = 1 << 30;
    for (QRgb e : splashPalette) {
        const int dr = qRed(c) - qRed(e), dg = qGreen(c) - qGreen(e), db = qBlue(c) - qBlue(e);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDistance) { bestDistance = d; best = e; }
    }
    return best;
}

// Works on its own copy, taken by value; OR-ing 0xff000000 makes every pixel opaque, whatever
// alpha byte its palette entry holds.
QImage snapped(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = nearest(line[x]) | 0xff000000;
    }
    return image;
}

// "Pro" as a quick pen stroke, in a box of about 60 x 40 units.
QPainterPath handwrittenPro()
{
    // Each letter starts with moveTo, so the pen lifts between the three letters; drawPro strokes
    // this path and never fills it.
    QPainterPath s;
    s.moveTo(6, 39);                      // P stem, drawn upwards
    s.cubicTo(7, 28, 8, 14, 10, 3);
    s.cubicTo(22, -1, 30, 4, 26, 12);     // bowl
    s.cubicTo(23, 18, 15, 21, 8, 20);
    s.moveTo(32, 38);                     // r
    s.cubicTo(32, 31, 33, 25, 33, 19);
    s.cubicTo(35, 24, 40, 17, 47, 19);
    s.moveTo(60, 20);                     // o
    s.cubicTo(52, 15, 45, 30, 50, 37);
    s.cubicTo(55, 42, 64, 32, 61, 23);
    s.cubicTo(60, 20, 57, 18, 55, 21);
    return s;
}

void drawPro(QPainter& p, const QPointF& at, qreal scale, qreal width)
{
    p.save();
    p.translate(at);
    p.scale(scale, scale);
    // A shear of −0.18 moves each point left by 0.18 times its y, so a point at y 39 shifts 7
    // units while the tops barely move, and the letters lean right.
    p.shear(-0.18, 0);
    // The width is divided by scale because the pen is scaled with the path: at scale 0.45, a
    // width of 2.0 becomes 4.44 units, which renders 2 pixels wide.
    p.setPen(QPen(QColor(0xd7, 0x1f, 0x1f), width / scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handwrittenPro());
    p.restore();
}

// Three cards fanned from a common foot: the office suite's mark.
void officeMark(QPainter& p, const QRectF& r)
{
    const std::array<QColor, 3> colours{QColor(0x2f, 0x9e, 0x44), QColor(0xf7, 0xcf, 0x32),
                                        QColor(0xd7, 0x1f, 0x1f)};
    p.save();
    // The origin moves to the bottom centre of r, and s maps a 20-unit design onto r's width: s is
    // 1.1 for the 22-pixel box in splash. Each card turns about that foot by −28°, 0° and 28°.
    p.translate(r.center().x(), r.bottom());
    const qreal s = r.width() / 20.0;
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.rotate(-28 + 28 * i);
        p.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), 1));
        p.setBrush(colours[i]);
        p.drawRoundedRect(QRectF(-4.5 * s, -17 * s, 9 * s, 15 * s), 1.5 * s, 1.5 * s);
        p.restore();
    }
    p.restore();
}

QImage splash()
{
    QImage img = canvas(399, 316, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x9a, 0x9a, 0x9a));
    p.drawRect(QRectF(0.5, 0.5, 398, 315));

    // A 22-row band, rows 80 to 101, with a lighter top pair of rows and a darker bottom pair; the
    // logo box, rows 61 to 120, overlaps it.
    p.fillRect(QRect(1, 80, 397, 22), QColor(0x1f, 0x55, 0xc8));
    p.fillRect(QRect(1, 80, 397, 2), QColor(0x6f, 0x93, 0xe0));
    p.fillRect(QRect(1, 100, 397, 2), QColor(0x0a, 0x2a, 0x8c));
    schreibwerkLogo(p, QRectF(22, 61, 60, 60));

    text(p, QRect(92, 22, 260, 52), "Schreibwerk", font("Liberation Sans", 40, true), Qt::black);
    drawPro(p, QPointF(330, 24), 0.95, 3.4);

    // The suite's name ends, with its own "Pro", at the right under the band.
    const QFont suite = font("Liberation Sans", 14, true);
    // The suite name is measured so that its right end lands at x 352 whatever width the font
    // gives it; the mark goes 28 pixels to its left, and the small Pro starts at 356, just after
    // it.
    const int suiteWidth = QFontMetrics(suite).horizontalAdvance("Schreibwerk Office");
    const int suiteLeft = 352 - suiteWidth;
    officeMark(p, QRectF(suiteLeft - 28, 106, 22, 22));
    text(p, QRect(suiteLeft, 108, suiteWidth + 4, 22), "Schreibwerk Office", suite, Qt::black);
    drawPro(p, QPointF(356, 109), 0.45, 2.0);

    const QFont notice = font("Liberation Sans", 13);
    const QFont mono = font("Liberation Mono", 14);
    text(p, QRect(40, 168, 330, 18), "Diese Kopie ist lizenziert für:", notice, Qt::black);
    text(p, QRect(40, 190, 330, 18), "Henrike Vollmerhaus", mono, Qt::black);
    text(p, QRect(40, 208, 330, 18), "SWK-30417-OEM-2281593-66042", mono, Qt::black);

    const QFont small = font("Liberation Sans", 9);
    const std::array<QString, 4> lines{
        "Copyright © 1991–2002 Feldmark Softwerke GmbH. Alle Rechte vorbehalten.",
        "Dieses Programm ist urheberrechtlich geschützt. Unerlaubte Vervielfältigung",
        "oder Verbreitung des Programms oder eines Teils davon wird verfolgt.",
        "Rechtschreibprüfung © 1997–2002 Wortwacht Lexikon, Teile © Lindgrün Satz."};
    for (int i = 0; i < 4; ++i)
        text(p, QRect(40, 252 + 12 * i, 340, 12), lines[i], small, Qt::black);
    // Painting is ended before the image is passed by value to snapped, so every stroke is in the
    // pixels that get snapped to the palette.
    p.end();
    return snapped(img);
}

QImage bomb()
{
    QImage img = canvas(64, 90, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The fuse is stroked twice: first a 2.6-pixel brown line, then a thin pale dotted line on
    // top. Its last point, (52, 8), is where the spark is centred.
    QPainterPath fuse;
    fuse.moveTo(49, 33);
    fuse.cubicTo(52, 24, 58, 24, 56, 16);
    fuse.cubicTo(55, 12, 51, 12, 52, 8);
    p.setPen(QPen(QColor(0x8a, 0x6a, 0x3a), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fuse);
    p.setPen(QPen(QColor(0xc8, 0xa8, 0x70), 0.9, Qt::DotLine, Qt::RoundCap));
    p.drawPath(fuse);

    // Ball with a soft light from the upper left.
    QRadialGradient shade(QPointF(22, 50), 34, QPointF(18, 46));
    // The gradient has radius 34 around (22, 50), with its focal point at (18, 46); the brightest
    // stop therefore lies up and left of the ball's centre at (30, 60).
    shade.setColorAt(0, QColor(0x6a, 0x6a, 0x72));
    shade.setColorAt(0.45, QColor(0x22, 0x22, 0x26));
    shade.setColorAt(1, QColor(0x02, 0x02, 0x02));
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(shade);
    p.drawEllipse(QPointF(30, 60), 28, 28);

    // Cap on the ball where the fuse comes out.
    p.save();
    p.translate(46, 38);
    p.rotate(40);
    QLinearGradient metal(-7, 0, 7, 0);
    metal.setColorAt(0, QColor(0x30, 0x30, 0x34));
    metal.setColorAt(0.4, QColor(0x8c, 0x8c, 0x94));
    metal.setColorAt(1, QColor(0x18, 0x18, 0x1a));
    p.setBrush(metal);
    p.setPen(QPen(Qt::black, 1));
    p.drawRoundedRect(QRectF(-7, -5, 14, 9), 2, 2);
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(12, 43, 9, 6));
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(QRectF(9, 52, 4, 7));

    // The spark at the fuse's end.
    const QPointF tip(52, 8);
    QRadialGradient glow(tip, 9);
    glow.setColorAt(0, QColor(255, 255, 200));
    glow.setColorAt(0.3, QColor(255, 220, 40));
    glow.setColorAt(0.7, QColor(255, 120, 0, 160));
    glow.setColorAt(1, QColor(255, 80, 0, 0));
    p.setBrush(glow);
    p.drawEllipse(tip, 9, 9);
    // Ten rays, 36° apart and turned by 0.2 radians, start 3 pixels out from the tip. Odd rays are
    // 5.5 long and even ones 8. Rays i = 0, 3, 6 and 9 are red, the rest yellow.
    for (int i = 0; i < 10; ++i) {
        const qreal a = i * 36 * M_PI / 180 + 0.2;
        const qreal len = i % 2 ? 5.5 : 8.0;
        p.setPen(QPen(i % 3 ? QColor(255, 200, 0) : QColor(230, 40, 0), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tip + QPointF(std::cos(a) * 3, std::sin(a) * 3),
                   tip + QPointF(std::cos(a) * len, std::sin(a) * len));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(tip, 1.8, 1.8);
    return img;
}

} // namespace

void schreibwerkLogo(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Sizes are in sixteenths of the width: s is 1 for a 16-pixel icon, and 3.75 for the 60-pixel
    // splash logo, which gives a font size of lround(52.5) = 53. Pen widths never drop below 1
    // pixel.
    const qreal s = r.width() / 16.0;
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x6f, 0x93, 0xe0));
    g.setColorAt(0.5, QColor(0x1f, 0x55, 0xc8));
    g.setColorAt(1, QColor(0x0a, 0x2a, 0x8c));
    p.setPen(QPen(QColor(0x0a, 0x2a, 0x8c), std::max(1.0, 0.6 * s)));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5 * s, 2.5 * s);
    QFont f = font("Liberation Serif", int(std::lround(14 * s)), true);
    QPainterPath letter;
    letter.addText(0, 0, f, "S");
    const QRectF b = letter.boundingRect();
    // The glyph is made a path so that its real bounding box can be centred on the square, instead
    // of its baseline; it is then nudged up and left by a fraction of s.
    letter.translate(r.center() - b.center() + QPointF(-0.6 * s, -0.4 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(letter);
    // A pen line under the letter, in the office suite's orange.
    p.setPen(QPen(QColor(0xf0, 0x8c, 0x1e), std::max(1.0, 1.2 * s), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.left() + 3 * s, r.bottom() - 2.6 * s), QPointF(r.right() - 2.5 * s, r.bottom() - 3.4 * s));
    p.restore();
}

PictureList wordPictures()
{
    return {
        {"word1/word1.gif", Format::Gif, splash, GifOptions{16, true, {}}},
        {"word2/word2.jpg", Format::Jpeg, wordDocument, {}, 100},
        {"word2/bomb.gif", Format::Gif, bomb, GifOptions{256, false, 255}},
    };
}

} // namespace painter
