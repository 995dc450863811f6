// Small drawing pieces that several groups of pictures share.
#include "paint_pieces.h"

#include <QPen>

namespace painter {

// The width x1 - x0 + 1 includes both ends, so x0 == x1 gives a single pixel.
void hline(QPainter& p, int x0, int x1, int y, QColor c) { p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), c); }
void vline(QPainter& p, int x, int y0, int y1, QColor c) { p.fillRect(QRect(x, y0, 1, y1 - y0 + 1), c); }

QColor mix(QColor a, QColor b, double t)
{
    // Each channel is interpolated linearly in floating point. Alpha is not mixed, and fromRgbF's
    // default gives an opaque result.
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
    // The half-pixel inset puts the one-pixel pen on whole pixels inside `r` instead of straddling
    // its edge.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.restore();
}

} // namespace painter
