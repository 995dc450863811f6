// The holiday photo the browser pretends to download: a lake between hills at sunset.
#include "paint_internet.h"

#include "draw.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace painter::internet {
namespace {

QPainterPath ridge(double baseline, double amplitude, double phase, double width, double bottom)
{
    // The path starts at the bottom-left, follows the skyline sampled every 3 px, and drops to the
    // bottom-right before closing.
    QPainterPath path(QPointF(0, bottom));
    for (int x = 0; x <= int(width); x += 3)
        path.lineTo(x, baseline - amplitude * (0.6 * std::sin(x / 47.0 + phase) + 0.4 * std::sin(x / 19.0 + phase * 2.3)));
    path.lineTo(width, bottom);
    path.closeSubpath();
    return path;
}

void fir(QPainter& p, double x, double base, double height)
{
    // The trunk fills the lowest 15% of the tree's height.
    p.fillRect(QRectF(x - 1.5, base - height * 0.15, 3, height * 0.15), QColor(80, 55, 30));
    for (int i = 0; i < 4; ++i) {
        // Each of the four tiers starts 20% of the height lower, is 38% tall, and is 8% of the
        // height wider than the tier above. Later, lower tiers therefore overlap earlier ones and
        // get lighter greens.
        const double top = base - height + i * height * 0.2, w = height * (0.18 + i * 0.08);
        QPainterPath t(QPointF(x, top));
        t.lineTo(x + w, top + height * 0.38);
        t.lineTo(x - w, top + height * 0.38);
        t.closeSubpath();
        p.fillPath(t, QColor(20 + i * 6, 75 + i * 8, 35 + i * 4));
    }
}

QImage photo()
{
    const int w = 387, h = 311;
    QImage img = canvas(w, h, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 175);
    sky.setColorAt(0, QColor(50, 105, 195));
    sky.setColorAt(0.6, QColor(140, 185, 235));
    sky.setColorAt(1, QColor(255, 215, 170));
    // The gradient ends at row 175 but the fill reaches 180, so rows 175-179 keep the last colour
    // under the ridges.
    p.fillRect(QRect(0, 0, w, 180), sky);
    QRadialGradient glow(QPointF(285, 92), 70);
    glow.setColorAt(0, QColor(255, 250, 210, 230));
    glow.setColorAt(0.25, QColor(255, 230, 150, 120));
    glow.setColorAt(1, QColor(255, 220, 150, 0));
    // The glow's alpha falls to 0 at its 70-px radius, so the square fill blends away with no
    // visible edge.
    p.fillRect(QRect(200, 20, 187, 150), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 225));
    p.drawEllipse(QPointF(285, 92), 15, 15);
    for (QPointF c : {QPointF(70, 45), QPointF(160, 30), QPointF(340, 40)}) {
        p.setBrush(QColor(255, 255, 255, 170));
        // Five overlapping ellipses per cloud. The middle one is widest, and alternate ones are
        // raised by 5 px.
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(c + QPointF(i * 11 - 22, (i % 2) * -5), 16 - std::abs(i - 2) * 2.5, 9);
    }
    // The far ridge is drawn first and the near ridge over it; the lake fill from row 172 then
    // covers both of their lower parts.
    p.fillPath(ridge(140, 22, 0.4, w, 200), QColor(120, 135, 175));
    p.fillPath(ridge(163, 12, 2.1, w, 200), QColor(85, 125, 110));
    QLinearGradient lake(0, 175, 0, 245);
    lake.setColorAt(0, QColor(150, 190, 225));
    lake.setColorAt(1, QColor(40, 90, 150));
    p.fillRect(QRect(0, 172, w, 75), lake);
    QLinearGradient shimmer(0, 175, 0, 240);
    shimmer.setColorAt(0, QColor(255, 240, 200, 200));
    shimmer.setColorAt(1, QColor(255, 240, 200, 0));
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(272 + (i % 3) * 4 - i % 2 * 6, 178 + i * 7.5, 24 - i * 2, 2), shimmer);
    QLinearGradient hill(0, 150, 0, 260);
    hill.setColorAt(0, QColor(95, 150, 55));
    hill.setColorAt(1, QColor(55, 115, 40));
    QPainterPath leftHill(QPointF(0, 150));
    // The hill slopes down from the left edge to (250, 250), then drops straight to the bottom.
    leftHill.cubicTo(QPointF(60, 145), QPointF(140, 205), QPointF(250, 250));
    leftHill.lineTo(QPointF(250, h));
    leftHill.lineTo(QPointF(0, h));
    leftHill.closeSubpath();
    p.fillPath(leftHill, hill);
    QLinearGradient meadow(0, 200, 0, h);
    meadow.setColorAt(0, QColor(110, 170, 60));
    meadow.setColorAt(1, QColor(45, 110, 30));
    p.fillPath(ridge(236, 10, 1.3, w, h), meadow);
    for (double x : {14.0, 36.0, 55.0, 78.0})
        fir(p, x, 185 + x * 0.35, 48 - x * 0.15);
    fir(p, 350, 262, 70);
    fir(p, 372, 268, 58);
    for (int i = 0; i < 60; ++i) {
        // fmod spreads the 60 dots over the full width and over rows 262-307 without randomness,
        // so every run gives the same picture.
        const double x = std::fmod(i * 73.7, w), y = 262 + std::fmod(i * 29.3, 46);
        // Every third dot (i % 3 == 0) is pink, the rest yellow.
        p.setBrush(i % 3 ? QColor(250, 240, 90) : QColor(240, 90, 110));
        p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    }
    return img;
}

} // namespace

PictureList photoPictures()
{
    return {{"ie2/fotobild.jpg", Format::Jpeg, photo}};
}

} // namespace painter::internet
