// Pictures of the shut-down forms: the dialog with its three painted buttons and the
// progress window, which shares the dialog's frame but leaves its middle panel empty.
#include "draw.h"
#include "flag.h"
#include "pictures.h"

#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace painter {
namespace {

// The picture has a fixed size; frame() puts its glow line, its panel and its bottom edge row at
// fixed rows inside these 199 rows.
constexpr int kWidth = 310, kHeight = 199;
const QColor kBand(0, 51, 153);
const QColor kEdgeLine(0, 28, 94);
const QColor kPanelEdge(72, 110, 204);
const QColor kPanelLight(150, 182, 238);
const QColor kLineEdge(96, 134, 214);
const QColor kLineMiddle(236, 243, 255);

struct ButtonLook {
    int left;
    QColor light, base, dark;
    bool power;              // power symbol, or the ring of strokes of the restart button
    const char* caption;
};

// With a width of 33, the left edges 53, 139 and 224 put the buttons at x 53–85, 139–171 and
// 224–256; caption() centres each label on left + 16.
const std::array<ButtonLook, 3> kButtons{{
    {53, QColor(255, 236, 120), QColor(246, 196, 16), QColor(196, 140, 0), true, "Standby"},
    {139, QColor(255, 132, 104), QColor(222, 50, 28), QColor(160, 24, 10), true, "Ausschalten"},
    {224, QColor(150, 228, 120), QColor(58, 168, 44), QColor(26, 112, 20), false, "Neu starten"},
}};
constexpr int kButtonTop = 80, kButtonSize = 33;
constexpr int kCaptionTop = 121, kCaptionBottom = 131;

// The middle panel: mid blue at its left and right edges, lightest a little above its centre.
void panel(QImage& image, const QRect& r)
{
    // QRect::center() rounds down, so adding 0.5 gives the true middle; for the rect that frame()
    // passes, (0, 45, 310, 110), the centre is (154.5, 91.2).
    const double cx = r.center().x() + 0.5, cy = r.top() + r.height() * 0.42;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // Vertical distance is scaled by 1.1 times the height, far more than half the width,
            // so the shade changes slowly up and down: the bottom row, 62.8 rows below the centre,
            // only reaches 0.52.
            const double dx = (x - cx) / (r.width() * 0.5), dy = (y - cy) / (r.height() * 1.1);
            const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy));
            line[x] = mix(kPanelLight, kPanelEdge, std::pow(d, 1.4)).rgb();
        }
    }
}

// The system's flag with the trail of little squares it flies from and its trademark sign.
void flagLogo(QPainter& p, const QRect& box)
{
    const FlagColours colours;
    // In the box that frame() passes, (263, 4, 38, 33), the flag is 23 pixels wide from x 272 and
    // 28 rows high; this leaves a 9-pixel strip on the left for the specks.
    const QRectF flag(box.left() + 9, box.top(), box.width() - 15, box.height() - 5);
    drawFlag(p, flag, colours);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    struct Speck { double dx, v, size; QColor colour; };
    // Each speck holds an offset from the box's left edge, a height as a fraction of the flag's, a
    // side and a colour. Offsets of at most 5 and sides of at most 3 keep every speck inside the
    // strip. Opacity grows with the side: 0.9 for 3, 0.75 for 2.
    const std::array<Speck, 5> trail{{{4.5, 0.12, 3.0, colours.orange}, {0.5, 0.28, 2.0, colours.orange},
                                      {5.0, 0.60, 3.0, colours.blue}, {1.5, 0.76, 2.0, colours.blue},
                                      {2.5, 0.44, 1.5, colours.green}}};
    for (const Speck& s : trail) {
        p.setBrush(s.colour.lighter(135));
        p.setOpacity(0.45 + 0.15 * s.size);
        p.drawRect(QRectF(box.left() + s.dx, flag.top() + s.v * flag.height(), s.size, s.size));
    }
    // TM is drawn before restore(), so opacity must be reset here, or the text would keep the last
    // speck's 0.675.
    p.setOpacity(1);
    text(p, QRect(box.right() - 7, box.bottom() - 6, 8, 7), QStringLiteral("TM"), font("Liberation Sans", 5, true),
         QColor(220, 230, 255), Qt::AlignCenter);
    p.restore();
}

void title(QPainter& p)
{
    const QFont f = font("Liberation Sans", 16, true);
    const QRect r(16, 12, 220, 20);
    text(p, r.translated(1, 1), QStringLiteral("Computer ausschalten"), f, QColor(0, 20, 80));
    text(p, r, QStringLiteral("Computer ausschalten"), f, Qt::white);
}

// The frame both pictures share: bands, light line, shaded panel, title and logo.
QImage frame()
{
    QImage image = canvas(kWidth, kHeight, kBand);
    panel(image, QRect(0, 45, kWidth, 110));
    QPainter p(&image);
    // The 2-row light line fills rows 43 and 44, just above the panel's first row.
    centreGlow(p, QRect(0, 43, kWidth, 2), kLineEdge, kLineMiddle);
    p.fillRect(QRect(0, 198, kWidth, 1), kEdgeLine);
    title(p);
    flagLogo(p, QRect(263, 4, 38, 33));
    return image;
}

void powerSymbol(QPainter& p, const QPointF& c, QColor colour)
{
    p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double r = 8.5;
    // Angles are in sixteenths of a degree: from 125° the arc runs 290° round to 55°, which leaves
    // a 70° gap centred on the top for the stem.
    p.drawArc(QRectF(c.x() - r, c.y() - r + 1, 2 * r, 2 * r), 125 * 16, 290 * 16);
    p.drawLine(QPointF(c.x(), c.y() - r - 1), QPointF(c.x(), c.y() + 1));
}

void strokeRing(QPainter& p, const QPointF& c, QColor colour)
{
    p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap));
    constexpr int strokes = 10;
    for (int i = 0; i < strokes; ++i) {
        // Ten strokes 36° apart; d is (0, −1) at i = 0, so the first stroke points straight up and
        // the rest follow clockwise on screen.
        const double a = 2 * std::numbers::pi * i / strokes;
        const QPointF d(std::sin(a), -std::cos(a));
        p.drawLine(c + d * 5.5, c + d * 10.0);
    }
}

// A bevelled, glossy square button with its white symbol.
void button(QPainter& p, const ButtonLook& look)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(look.left, kButtonTop, kButtonSize, kButtonSize);
    QLinearGradient body(outer.topLeft(), outer.bottomLeft());
    body.setColorAt(0, look.light);
    body.setColorAt(0.45, look.base);
    body.setColorAt(1, look.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(look.dark.darker(140));
    // Layers from the bottom: a darker outline, the gradient body inset one pixel, a translucent
    // white rim on half-pixel coordinates so the 1-pixel line stays sharp, then the glow.
    p.drawRoundedRect(outer, 3, 3);
    p.setBrush(body);
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), 2.5, 2.5);
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);

    QRadialGradient glow(outer.center() + QPointF(-4, -6), 18);
    glow.setColorAt(0, QColor(255, 255, 255, 80));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawRoundedRect(outer.adjusted(2, 2, -2, -2), 2, 2);

    const QPointF c = outer.center();
    const QColor shadow = look.dark.darker(150);
    // Both symbol painters share one signature, so the conditional yields a function pointer. The
    // translucent shadow is drawn 0.8 down and right before the white symbol.
    auto symbol = look.power ? powerSymbol : strokeRing;
    symbol(p, c + QPointF(0.8, 0.8), QColor(shadow.red(), shadow.green(), shadow.blue(), 140));
    symbol(p, c, Qt::white);
    p.restore();
}

void caption(QPainter& p, const ButtonLook& look)
{
    const QFont f = font("Liberation Sans", 11, true);
    // kButtonSize / 2 is 16 in integer maths; the 81-wide box that starts at centre − 40 has that
    // pixel exactly in its middle.
    const int centre = look.left + kButtonSize / 2;
    const QRect r(centre - 40, kCaptionTop - 1, 81, kCaptionBottom - kCaptionTop + 1);
    const QString s = QString::fromUtf8(look.caption);
    text(p, r.translated(1, 1), s, f, QColor(20, 40, 110, 160), Qt::AlignHCenter | Qt::AlignTop);
    text(p, r, s, f, Qt::white, Qt::AlignHCenter | Qt::AlignTop);
}

QImage dialog()
{
    QImage image = frame();
    QPainter p(&image);
    for (const ButtonLook& look : kButtons) {
        button(p, look);
        caption(p, look);
    }
    return image;
}

} // namespace

PictureList shutdownPictures()
{
    return {
        {"shutdown/shutdown.bmp", Format::Bmp24, dialog},
        {"shutdown2/shutdown2.bmp", Format::Bmp24, frame},
    };
}

} // namespace painter
