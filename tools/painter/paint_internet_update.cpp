// The update page the browser shows: the tiled logo, the heading and the table of updates.
#include "paint_internet.h"

#include "draw.h"
#include "flag.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace painter::internet {
namespace {

constexpr QRgb orange = 0xffff8000;     // the page's cells, as its link labels
constexpr QRgb cyan = 0xff00ffff;
constexpr QRgb linkBlue = 0xff0000ff;
constexpr QRgb gridBlue = 0xff0000c8;

QImage logoTile()
{
    // One tile is 422 by 113 px; updatePage repeats it over the whole page.
    QImage tile = canvas(422, 113, QColor(238, 241, 248));
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    drawFlag(p, QRectF(40, 24, 74, 62));
    QPainterPath name;
    name.addText(128, 76, font("Liberation Sans", 54, true, true), QStringLiteral("Morvane"));
    // A light copy 2 px right and down is filled first and stays visible as a shadow beside the
    // gradient letters.
    p.fillPath(name.translated(2, 2), QColor(200, 205, 220));
    QLinearGradient g(0, 30, 0, 80);
    g.setColorAt(0, QColor(90, 100, 130));
    g.setColorAt(1, QColor(40, 48, 75));
    p.fillPath(name, g);
    return tile;
}

void tableRow(QPainter& p, int top, int bottom, const QString& description, bool link)
{
    // The two cells leave columns 202-203 uncovered, so the blue block behind them shows through
    // as a grid line.
    p.fillRect(QRect(QPoint(11, top), QPoint(201, bottom)), QColor(orange));
    p.fillRect(QRect(QPoint(204, top), QPoint(280, bottom)), QColor(orange));
    const QFont serif = font("Liberation Serif", 16);
    // The text starts one pixel inside the cell and wraps within the left column; the tallest row
    // gives the three-line description more room.
    text(p, QRect(QPoint(12, top), QPoint(201, bottom)), description, serif, Qt::black,
         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    if (link) {
        QFont underlined = serif;
        underlined.setUnderline(true);
        text(p, QRect(204, top, 77, 19), QStringLiteral("Download"), underlined, QColor(linkBlue),
             Qt::AlignLeft | Qt::AlignTop);
    }
}

QImage updatePage()
{
    QImage img = canvas(844, 507, Qt::white);
    const QImage tile = logoTile();
    QPainter p(&img);
    // 844 is exactly two tile widths, but 507 needs five rows of tiles, the last one cut off at
    // the image's bottom edge.
    for (int y = 0; y < img.height(); y += tile.height())
        for (int x = 0; x < img.width(); x += tile.width())
            p.drawImage(x, y, tile);
    p.fillRect(QRect(QPoint(9, 13), QPoint(282, 41)), QColor(orange));
    text(p, QRect(QPoint(16, 13), QPoint(282, 41)), QStringLiteral("Netzfahrer Updates"),
         font("Liberation Sans", 21, true), QColor(linkBlue));
    // The blue block fills 9-282 by 99-321; the 2-px gaps left between the cells drawn over it
    // form the table's grid lines.
    p.fillRect(QRect(QPoint(9, 99), QPoint(282, 321)), QColor(gridBlue));
    p.fillRect(QRect(QPoint(11, 101), QPoint(201, 119)), QColor(cyan));
    p.fillRect(QRect(QPoint(204, 101), QPoint(280, 119)), QColor(cyan));
    const QFont heading = font("Liberation Sans", 13, true);
    text(p, QRect(QPoint(14, 101), QPoint(201, 119)), QStringLiteral("Update-Beschreibung"), heading, Qt::black);
    text(p, QRect(QPoint(206, 101), QPoint(280, 119)), QStringLiteral("Download"), heading, Qt::black);
    tableRow(p, 122, 159, QStringLiteral("Lädt Bilder, bevor Sie sie anklicken"), true);
    tableRow(p, 162, 199, QStringLiteral("Beschleunigt das Internet um 300 Prozent"), true);
    tableRow(p, 202, 258, QStringLiteral("Behebt die Fehler, die das vorige Update verursacht hat"), true);
    tableRow(p, 261, 298, QStringLiteral("Entfernt die Sanduhr (die Wartezeit bleibt)"), true);
    // An empty last row with no link, which keeps the grid closed at the bottom.
    tableRow(p, 301, 319, QString(), false);
    // The tiled logo's antialiased gradient adds many colours, so the page is reduced to a
    // 256-colour palette before it is written as a GIF.
    return fitPalette(img);
}

} // namespace

PictureList updatePagePictures()
{
    return {{"ie2/microsoft.gif", Format::Gif, updatePage, GifOptions{256, false, std::nullopt}}};
}

} // namespace painter::internet
