// The small symbols that several groups of pictures draw: the folded sheet of paper, the gear and
// the magnifying glass. Each group keeps its own colours; the shapes are these.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QRectF>

namespace painter::icons {

// A sheet of paper in `r` whose top right corner is cut off `fold` wide, and the triangle of the
// corner folded over.
QPainterPath sheet(const QRectF& r, double fold);
QPainterPath foldedCorner(const QRectF& r, double fold);

// A gear of `teeth` teeth round `c`, tips at `outer`, gaps at `inner`, with a hole.
QPainterPath gear(QPointF c, double outer, double inner, int teeth, double hole);

// A magnifying glass: a brown handle along `handle`, under a lens round `centre`.
void magnifier(QPainter& p, const QLineF& handle, QPointF centre, double radius, QColor rim,
               const QRadialGradient& glass);

} // namespace painter::icons
