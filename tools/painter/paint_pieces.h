// Small drawing pieces that several groups of pictures share: one-pixel lines, colour mixing,
// a corner-to-corner gradient and the rounded, rimmed fill of title-bar and drop buttons.
#pragma once

#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRectF>

namespace painter {

// One-pixel lines from x0 to x1 (or y0 to y1), both ends included.
void hline(QPainter& p, int x0, int x1, int y, QColor c);
void vline(QPainter& p, int x, int y0, int y1, QColor c);

// `a` at t = 0, `b` at t = 1.
QColor mix(QColor a, QColor b, double t);

// From `from` at the top left corner of `r` to `to` at its bottom right.
QLinearGradient diagonal(const QRectF& r, QColor from, QColor to);

// Fills `r` as a rounded rectangle with a one-pixel `rim` lying just inside its edge.
void roundedFill(QPainter& p, const QRectF& r, const QBrush& fill, QColor rim, qreal radius);

} // namespace painter
