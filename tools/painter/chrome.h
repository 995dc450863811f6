// The pieces of the system's windows that several window pictures share: the face colours and the
// interface font, sunken fields, etched separators, grips, and the caption buttons with their marks.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <QString>

#include <functional>
#include <vector>

namespace painter::chrome {

constexpr QRgb face = 0xffece9d8;        // menu, tool, address and status bars
constexpr QRgb faceShadow = 0xffaca899;  // their shaded edges

// Liberation Sans, the interface lettering. Full hinting snaps the small sizes to the pixel grid.
enum class Hinting { None, Full };
QFont uiFont(int pixelSize = 11, bool bold = false, Hinting hinting = Hinting::None);

// The one-pixel edge of a sunken field inside `r`: shadow above and left, white below and right.
// The two corners where they meet go to one side or the other.
enum class SunkenCorners { Shadow, White };
void sunken(QPainter& p, const QRect& r, SunkenCorners corners);

// An etched vertical separator: a shadow column and a white one right of it.
void etched(QPainter& p, int x, int top, int bottom);

// A toolbar's grip: two-pixel dots every four rows from `top` to `last`, lit from the bottom right.
void grip(QPainter& p, int x, int top, int last, QColor dark);

// The size grip's six dots in a triangle whose bottom right dot is at `corner`; `dot` paints one.
void sizeGrip(QPainter& p, QPoint corner, const std::function<void(QPainter&, QPoint)>& dot);

// A menu bar's titles in black, `height` rows tall from `at`, `gap` pixels apart. An access key is
// underlined on `underlineRow`, its letter's width less `trim` pixels.
struct MenuTitle {
    QString name;
    int accessKey = -1;  // index of the underlined letter; -1: none
};
void menuTitles(QPainter& p, QPoint at, int height, const std::vector<MenuTitle>& titles, const QFont& f,
                int gap, int underlineRow = -1, int trim = 0);

// A rounded caption button with a white rim.
void captionButton(QPainter& p, const QRectF& r, const QBrush& fill);
// The marks on the caption buttons, in white.
void minimiseMark(QPainter& p, const QRect& button);
// A window outline with a bar three rows thick from `barTop` rows below the button's top. Soft
// corners are the outline's own, antialiased; sharp ones are whole pixels.
enum class MarkCorners { Sharp, Soft };
void maximiseMark(QPainter& p, const QRect& button, int barTop, MarkCorners corners);
// The close cross over the corners of `cross`.
void closeMark(QPainter& p, const QRectF& cross, Qt::PenCapStyle cap);

} // namespace painter::chrome
