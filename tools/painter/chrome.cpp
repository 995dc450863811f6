// The shared pieces of the system's window pictures.
#include "chrome.h"

#include "draw.h"

#include <QFontMetrics>
#include <QPen>

namespace painter::chrome {

QFont uiFont(int pixelSize, bool bold, Hinting hinting)
{
    // Full hinting is set only when asked for; otherwise the font keeps its default preference.
    QFont f = font("Liberation Sans", pixelSize, bold);
    if (hinting == Hinting::Full)
        f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void sunken(QPainter& p, const QRect& r, SunkenCorners corners)
{
    const QColor shadow(faceShadow), light(Qt::white);
    // Order matters: in the White case the white bottom and right lines run their full length over
    // the shadow, taking the bottom-left and top-right corners; in the other case they start one
    // pixel in, leaving those corners to the shadow.
    if (corners == SunkenCorners::White) {
        hline(p, r.left(), r.right(), r.top(), shadow);
        vline(p, r.left(), r.top(), r.bottom(), shadow);
        hline(p, r.left(), r.right(), r.bottom(), light);
        vline(p, r.right(), r.top(), r.bottom(), light);
    } else {
        hline(p, r.left(), r.right(), r.top(), shadow);
        vline(p, r.left(), r.top(), r.bottom(), shadow);
        hline(p, r.left() + 1, r.right(), r.bottom(), light);
        vline(p, r.right(), r.top() + 1, r.bottom(), light);
    }
}

void etched(QPainter& p, int x, int top, int bottom)
{
    vline(p, x, top, bottom, QColor(faceShadow));
    vline(p, x + 1, top, bottom, Qt::white);
}

void grip(QPainter& p, int x, int top, int last, QColor dark)
{
    // A dot every four rows while y <= last; the white dot, one pixel down and right, is drawn
    // first and the dark one over it, so only white's lower-right edge shows.
    for (int y = top; y <= last; y += 4) {
        p.fillRect(QRect(x + 1, y + 1, 2, 2), Qt::white);
        p.fillRect(QRect(x, y, 2, 2), dark);
    }
}

void sizeGrip(QPainter& p, QPoint corner, const std::function<void(QPainter&, QPoint)>& dot)
{
    // Rows 0 to 2 with col <= row give 1 + 2 + 3 = 6 dots at corner - (4·col, 4·(row - col)); row
    // 2 puts dots at 8 pixels up, 4 up and left, and 8 left.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col <= row; ++col)
            dot(p, corner - QPoint(4 * col, 4 * (row - col)));
}

void menuTitles(QPainter& p, QPoint at, int height, const std::vector<MenuTitle>& titles, const QFont& f,
                int gap, int underlineRow, int trim)
{
    // Each title starts after the previous one's advance plus gap; its text rectangle is 100
    // pixels wide whatever the name's length.
    const QFontMetrics m(f);
    int x = at.x();
    for (const MenuTitle& title : titles) {
        text(p, QRect(x, at.y(), 100, height), title.name, f, Qt::black);
        if (title.accessKey >= 0) {
            // The underline starts at the advance of the letters before the access key and ends at
            // that letter's advance less 1 and trim: with advance 7 and trim 1 it ends at from +
            // 5.
            const int from = x + m.horizontalAdvance(title.name.left(title.accessKey));
            hline(p, from, from + m.horizontalAdvance(title.name.at(title.accessKey)) - 1 - trim, underlineRow,
                  Qt::black);
        }
        x += m.horizontalAdvance(title.name) + gap;
    }
}

void captionButton(QPainter& p, const QRectF& r, const QBrush& fill) { roundedFill(p, r, fill, Qt::white, 3); }

void minimiseMark(QPainter& p, const QRect& button)
{
    // A 7x3 white bar, 5 pixels in from the button's left and 13 down from its top.
    p.fillRect(QRect(button.left() + 5, button.top() + 13, 7, 3), Qt::white);
}

void maximiseMark(QPainter& p, const QRect& button, int barTop, MarkCorners corners)
{
    // An 11x11 outline 5 pixels in from the button's top-left.
    const QRect outline(button.left() + 5, button.top() + 5, 11, 11);
    if (corners == MarkCorners::Soft) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::NoBrush);
        // Moving the edges in by half a pixel centres the one-pixel pen on pixel rows and columns;
        // save and restore keep the antialiasing and pen from reaching the caller.
        p.drawRect(QRectF(outline).adjusted(0.5, 0.5, -0.5, -0.5));
        p.restore();
        // The soft bar lies inside the outline's sides, two rows deep from one row below barTop.
        p.fillRect(QRect(outline.left() + 1, button.top() + barTop + 1, outline.width() - 2, 2), Qt::white);
        return;
    }
    // The sharp bar spans the whole outline width, three rows from barTop, and the four edges
    // follow as whole pixels.
    p.fillRect(QRect(outline.left(), button.top() + barTop, outline.width(), 3), Qt::white);
    hline(p, outline.left(), outline.right(), outline.top(), Qt::white);
    hline(p, outline.left(), outline.right(), outline.bottom(), Qt::white);
    vline(p, outline.left(), outline.top(), outline.bottom(), Qt::white);
    vline(p, outline.right(), outline.top(), outline.bottom(), Qt::white);
}

void closeMark(QPainter& p, const QRectF& cross, Qt::PenCapStyle cap)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A 2.2-pixel antialiased pen; the caller's cap decides how the cross ends, and restore hands
    // back the painter's earlier state.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, cap));
    p.drawLine(cross.topLeft(), cross.bottomRight());
    p.drawLine(cross.topRight(), cross.bottomLeft());
    p.restore();
}

} // namespace painter::chrome
