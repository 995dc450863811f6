// The Morvane flag, drawn as four panes on a gently waving sheet.
#include "flag.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace painter {
namespace {

// Maps a point of the flat sheet (u, v in 0..1) onto the waving flag inside r.
QPointF wave(const QRectF& r, double u, double v)
{
    // Kept inside r: the sheet's half height plus the lift never exceeds one half.
    const double lift = 0.1 * std::sin(M_PI * (1.5 * u - 0.25));
    const double spread = 0.74 + 0.06 * u;  // the fly end is a little taller
    const double y = 0.5 + (v - 0.5) * spread - lift;
    return {r.left() + u * r.width(), r.top() + y * r.height()};
}

QPainterPath pane(const QRectF& r, double u0, double u1, double v0, double v1)
{
    constexpr int steps = 12;
    QPainterPath path(wave(r, u0, v0));
    for (int i = 1; i <= steps; ++i)
        path.lineTo(wave(r, u0 + (u1 - u0) * i / steps, v0));
    for (int i = 0; i <= steps; ++i)
        path.lineTo(wave(r, u1 - (u1 - u0) * i / steps, v1));
    path.closeSubpath();
    return path;
}

} // namespace

void drawFlag(QPainter& p, const QRectF& r, const FlagColours& colours, FlagLook look)
{
    const double gap = look == FlagLook::Shaded ? 0.035 : 0.02;
    struct Pane { double u0, u1, v0, v1; QColor colour; };
    const std::array<Pane, 4> panes{{
        {0.0, 0.5 - gap, 0.0, 0.5 - gap, colours.orange},
        {0.5 + gap, 1.0, 0.0, 0.5 - gap, colours.green},
        {0.0, 0.5 - gap, 0.5 + gap, 1.0, colours.blue},
        {0.5 + gap, 1.0, 0.5 + gap, 1.0, colours.yellow},
    }};
    p.save();
    p.setRenderHint(QPainter::Antialiasing, look == FlagLook::Shaded);
    p.setPen(Qt::NoPen);
    for (const Pane& pn : panes) {
        const QPainterPath path = pane(r, pn.u0, pn.u1, pn.v0, pn.v1);
        if (look == FlagLook::Shaded) {
            const QRectF b = path.boundingRect();
            QLinearGradient g(b.topLeft(), b.bottomRight());
            g.setColorAt(0, pn.colour.lighter(135));
            g.setColorAt(0.55, pn.colour);
            g.setColorAt(1, pn.colour.darker(118));
            p.setBrush(g);
        } else {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(pn.colour);
        }
        p.drawPath(path);
    }
    p.restore();
}

} // namespace painter
