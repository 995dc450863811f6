// What the internet prank's pictures share: the palette fitting of the GIFs, the title bar and frame
// of the dial-up and browser windows, and the picture lists of its four groups.
#pragma once

#include "pictures.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include <array>

namespace painter::internet {

// The frame's four shades, outer edge first.
constexpr std::array<QRgb, 4> frameShades{0xff002a82, 0xff0048c8, 0xff1e6ee6, 0xff6ea0f5};

// The GIF writer keeps a picture's colours exactly only when there are at most 256 of them;
// folding the rarest colours into their nearest kept neighbour keeps the flat areas exact.
QImage fitPalette(const QImage& source);

// Small interface lettering, hinted to the pixel grid like the system's own.
QFont uiFont(int pixelSize, bool bold = false);

// The 30 rows of the title bar over columns left to right.
void titleBand(QImage& img, int left, int right);
// Darkens the outer column and lights the one inside it, as the frame does below.
void titleSide(QImage& img, int outer, int inner);
// Navy outside a quarter circle of `radius` in the corner (left or right) of the top edge.
void roundTopCorner(QImage& img, int radius, bool right);

// A rounded caption button with a white outline, in the given gradient.
void captionButton(QPainter& p, const QRectF& r, QColor top, QColor bottom);
// The close button.
void redButton(QPainter& p, const QRectF& r);

PictureList dialUpPictures();     // the dial-up window's banner, title and frame pieces
PictureList browserPictures();    // the browser window
PictureList updatePagePictures(); // the update page
PictureList photoPictures();      // the holiday photo

} // namespace painter::internet
