// The drawing helpers every group of pictures uses: the blank picture, fonts, gradients, text,
// one-pixel lines, colour mixing and the rounded, rimmed fill of title-bar and drop buttons.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>
#include <QRectF>

namespace painter {

QImage canvas(int width, int height, QColor fill);
QFont font(const QString& family, int pixelSize, bool bold = false, bool italic = false);
void verticalGradient(QPainter& p, const QRect& r, QColor top, QColor bottom);
void horizontalGradient(QPainter& p, const QRect& r, QColor left, QColor right);
// Light at the middle, `edge` towards both ends (the splash's light lines).
void centreGlow(QPainter& p, const QRect& r, QColor edge, QColor middle);
void text(QPainter& p, const QRect& r, const QString& s, const QFont& f, QColor c,
          int flags = Qt::AlignLeft | Qt::AlignVCenter);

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
