// The dial-up window's pictures: the provider's banner and the title and frame pieces that the
// window lays out around its controls.
#include "paint_internet.h"

#include "draw.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <functional>

namespace painter::internet {
namespace {

constexpr QRgb magenta = 0xffff00ff;    // the dial-up window's background

QImage titleMiddle()
{
    QImage img = canvas(1, 30, Qt::black);
    titleBand(img, 0, 0);
    return img;
}

// An end of the title bar: its outer column shaded like the frame, its top corner rounded.
QImage titleEnd(int width, bool right)
{
    QImage img = canvas(width, 30, Qt::black);
    titleBand(img, 0, width - 1);
    titleSide(img, right ? width - 1 : 0, right ? width - 2 : 1);
    roundTopCorner(img, 7, right);
    return img;
}

QImage titleLeft() { return titleEnd(12, false); }

QImage titleRight()
{
    QImage img = titleEnd(28, true);
    QPainter p(&img);
    redButton(p, QRectF(1, 6, 21, 21));
    return img;
}

QImage frameEdge(int width, int height, std::function<int(int, int)> shadeAt)
{
    QImage img = canvas(width, height, Qt::black);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            img.setPixel(x, y, frameShades[std::size_t(shadeAt(x, y))]);
    return img;
}

QImage leftEdge() { return frameEdge(4, 1, [](int x, int) { return x; }); }
QImage rightEdge() { return frameEdge(4, 1, [](int x, int) { return 3 - x; }); }
QImage bottomEdge() { return frameEdge(1, 4, [](int, int y) { return 3 - y; }); }

// The provider's name in slanted script letters, fitted into `box`.
void scriptName(QPainter& p, const QString& name, const QRectF& box)
{
    QPainterPath path;
    path.addText(0, 0, font("Liberation Serif", 60, true, true), name);
    path = QTransform().shear(-0.22, 0).map(path);
    const QRectF b = path.boundingRect();
    QTransform fit;
    fit.translate(box.left(), box.top());
    fit.scale(box.width() / b.width(), box.height() / b.height());
    fit.translate(-b.left(), -b.top());
    p.fillPath(fit.map(path), Qt::black);
}

QImage banner()
{
    QImage img = canvas(242, 73, QColor(magenta));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    scriptName(p, QStringLiteral("Surfwelle"), QRectF(3, 3, 235, 40));
    // A swash under the name, thinning towards its end.
    QPainterPath swash(QPointF(14, 47));
    swash.cubicTo(QPointF(60, 52), QPointF(120, 45), QPointF(170, 44.5));
    swash.cubicTo(QPointF(120, 47.5), QPointF(60, 55), QPointF(14, 47));
    p.fillPath(swash, Qt::black);
    // The price line ends at the right, its last word across the banner's columns 208-211.
    const QFont small = uiFont(10);
    const QString line = QStringLiteral("via Fernsprech AG: 13,64 EUR/Min.");
    p.setFont(small);
    p.setPen(Qt::black);
    p.drawText(QPointF(238 - QFontMetricsF(small).horizontalAdvance(line), 65), line);
    return img;
}

} // namespace

PictureList dialUpPictures()
{
    return {
        {"ie1/Image1.bmp", Format::Bmp24, banner},
        {"ie1/Image2.bmp", Format::Bmp24, titleRight},
        {"ie1/Image3.bmp", Format::Bmp24, titleMiddle},
        {"ie1/Image4.bmp", Format::Bmp24, leftEdge},
        {"ie1/Image5.bmp", Format::Bmp24, titleLeft},
        {"ie1/Image6.bmp", Format::Bmp24, leftEdge},
        {"ie1/Image7.bmp", Format::Bmp24, rightEdge},
        {"ie1/Image8.bmp", Format::Bmp24, bottomEdge},
        {"ie1/Image9.bmp", Format::Bmp24, rightEdge},
    };
}

} // namespace painter::internet
