// The small shared symbols.
#include "icons.h"

#include <QPen>

#include <cmath>
#include <numbers>

namespace painter::icons {

QPainterPath sheet(const QRectF& r, double fold)
{
    // The outline runs clockwise from the top left. The cut between (right - fold, top) and
    // (right, top + fold) leaves room for the folded triangle.
    QPainterPath path(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    return path;
}

QPainterPath foldedCorner(const QRectF& r, double fold)
{
    // The right angle sits at (right - fold, top + fold). With the same `fold` as the sheet, its
    // long edge lies on the sheet's cut.
    QPainterPath path(QPointF(r.right() - fold, r.top()));
    path.lineTo(r.right() - fold, r.top() + fold);
    path.lineTo(r.right(), r.top() + fold);
    path.closeSubpath();
    return path;
}

QPainterPath gear(QPointF c, double outer, double inner, int teeth, double hole)
{
    QPainterPath path;
    // Four points per tooth: i % 4 of 0 and 1 lie on `outer`, 2 and 3 on `inner`. Four teeth give
    // 16 points, 22.5 degrees apart.
    const int points = teeth * 4;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * std::numbers::pi * i / points;
        const double r = (i % 4 < 2) ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0) path.moveTo(pt); else path.lineTo(pt);
    }
    path.closeSubpath();
    // Under QPainterPath's default odd-even fill, the circle inside the outline stays unfilled.
    path.addEllipse(c, hole, hole);
    return path;
}

void magnifier(QPainter& p, const QLineF& handle, QPointF centre, double radius, QColor rim,
               const QRadialGradient& glass)
{
    // The handle comes first so the lens covers its inner end. The pen and brush stay set on `p`
    // after return.
    p.setPen(QPen(QColor(90, 60, 30), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(handle);
    p.setPen(QPen(rim, 2));
    p.setBrush(glass);
    p.drawEllipse(centre, radius, radius);
}

} // namespace painter::icons
