// The drawing helpers every group of pictures uses.
#include "draw.h"

#include <QLinearGradient>
#include <QPen>

namespace painter {

QImage canvas(int width, int height, QColor fill)
{
    // Format_RGB32 has no alpha channel, so every picture starts fully opaque.
    QImage image(width, height, QImage::Format_RGB32);
    // A newly made QImage holds uninitialised pixels, so the fill is what gives every pixel of the
    // canvas a known colour.
    image.fill(fill);
    return image;
}

QFont font(const QString& family, int pixelSize, bool bold, bool italic)
{
    // Pixel size rather than point size keeps the glyphs the same size whatever the screen's
    // resolution. Antialiasing with no hinting lets glyphs follow their outlines; callers that
    // need crisp small text override the hinting afterwards.
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void verticalGradient(QPainter& p, const QRect& r, QColor top, QColor bottom)
{
    // QRect::bottomLeft lies on the last row (top + height - 1), so `bottom` is reached exactly on
    // the rectangle's last line. The colour changes only with y.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void horizontalGradient(QPainter& p, const QRect& r, QColor left, QColor right)
{
    // As in verticalGradient, `right` is reached on the last column, at left + width - 1.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, left);
    g.setColorAt(1, right);
    p.fillRect(r, g);
}

void centreGlow(QPainter& p, const QRect& r, QColor edge, QColor middle)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, edge);
    g.setColorAt(0.5, middle);
    g.setColorAt(1, edge);
    p.fillRect(r, g);
}

void text(QPainter& p, const QRect& r, const QString& s, const QFont& f, QColor c, int flags)
{
    // Saving and restoring keeps the font, pen and text hint from leaking into the caller's later
    // drawing.
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, s);
    p.restore();
}



// Both ends count, so the width is x1 - x0 + 1: x0 = 2 and x1 = 5 fill four pixels.
void hline(QPainter& p, int x0, int x1, int y, QColor c) { p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), c); }
void vline(QPainter& p, int x, int y0, int y1, QColor c) { p.fillRect(QRect(x, y0, 1, y1 - y0 + 1), c); }

QColor mix(QColor a, QColor b, double t)
{
    // Each channel moves linearly from a to b. With t = 0.25, a red of 0 and b red of 1, the
    // result's red is 0.25. The alpha of both inputs is dropped and the result is opaque.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QLinearGradient diagonal(const QRectF& r, QColor from, QColor to)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    return g;
}

void roundedFill(QPainter& p, const QRectF& r, const QBrush& fill, QColor rim, qreal radius)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(rim, 1));
    p.setBrush(fill);
    // Insetting by half a pixel centres the 1-wide pen on the outermost pixel row and column, so
    // the rim covers whole pixels and stays inside `r`.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

} // namespace painter
