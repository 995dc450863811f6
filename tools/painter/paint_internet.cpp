// Pictures of the internet prank: the pieces of the dial-up window, the browser window,
// the update page and the photo that the browser pretends to download; here what they share.
#include "paint_internet.h"

#include "chrome.h"
#include "draw.h"

#include <QLinearGradient>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

namespace painter {
namespace internet {
namespace {

// roundTopCorner blends every corner pixel toward this colour by the share of the pixel that lies
// outside the arc.
constexpr QRgb navy = 0xff000080;       // the desktop behind the rounded corners

// One row of a 30-row title bar. Every title piece takes its rows from here, so the
// pieces of the dial-up window join without a seam.
QColor titleRow(int y)
{
    // Stops are (row, colour) pairs in ascending row order; the search below relies on that order.
    struct Stop { int y; QRgb c; };
    constexpr std::array<Stop, 7> stops{{{0, 0xff0a3cb4}, {1, 0xff8cb4ff}, {3, 0xff3c82f5},
                                         {14, 0xff0a5ae6}, {25, 0xff0050dc}, {27, 0xff0040b8},
                                         {29, 0xff002a82}}};
    // Finds the first stop whose row is at or below y and blends it with the stop before it. For
    // example, y = 2 lies between the stops at rows 1 and 3, so the weight is (2 - 1) / (3 - 1) =
    // 0.5.
    for (std::size_t i = 1; i < stops.size(); ++i)
        if (y <= stops[i].y)
            return mix(QColor(stops[i - 1].c), QColor(stops[i].c),
                       double(y - stops[i - 1].y) / (stops[i].y - stops[i - 1].y));
    // Rows past 29 keep the last stop's colour.
    return QColor(stops.back().c);
}

} // namespace

QImage fitPalette(const QImage& source)
{
    // Converting to RGB32 makes every pixel() read opaque, so colours that differ only in alpha
    // are counted as one colour.
    QImage img = source.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++counts[img.pixel(x, y)];
    std::vector<std::pair<int, QRgb>> byCount;
    for (auto [c, n] : counts) byCount.push_back({n, c});
    // Reverse iterators sort by count in descending order. Equal counts are ordered by the larger
    // QRgb first, because the pair also compares its second member.
    std::sort(byCount.rbegin(), byCount.rend());
    // Only the 256 most frequent colours survive. An image with 256 colours or fewer keeps all of
    // them, so the table becomes an identity mapping.
    const std::size_t kept = std::min<std::size_t>(byCount.size(), 256);
    std::map<QRgb, QRgb> target;
    for (std::size_t i = 0; i < byCount.size(); ++i) {
        const QRgb c = byCount[i].second;
        QRgb best = c;
        // A kept colour starts at distance 0, so the inner loop never runs and the colour maps to
        // itself. A dropped colour starts at LONG_MAX and is compared with every kept colour.
        long bestDistance = i < kept ? 0 : LONG_MAX;
        for (std::size_t k = 0; k < kept && bestDistance > 0; ++k) {
            const QRgb o = byCount[k].second;
            const long dr = qRed(c) - qRed(o), dg = qGreen(c) - qGreen(o), db = qBlue(c) - qBlue(o);
            // The distance is squared Euclidean distance in RGB; for example, (10,0,0) against
            // (7,4,0) gives 9 + 16 = 25. The strict comparison means a tie goes to the earlier,
            // more frequent colour.
            if (dr * dr + dg * dg + db * db < bestDistance) {
                bestDistance = dr * dr + dg * dg + db * db;
                best = o;
            }
        }
        target[c] = best;
    }
    // Each pixel read here was also counted in the first pass, so target always holds an entry for
    // it.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, target[img.pixel(x, y)]);
    return img;
}


// Full hinting snaps the glyphs to whole pixels, so the same text renders identically on every
// run.
QFont uiFont(int pixelSize, bool bold) { return chrome::uiFont(pixelSize, bold, chrome::Hinting::Full); }

// Rows are limited to 30 and to the image height, but columns are not, so left and right must lie
// inside the image.
void titleBand(QImage& img, int left, int right)
{
    for (int y = 0; y < 30 && y < img.height(); ++y)
        for (int x = left; x <= right; ++x)
            img.setPixel(x, y, titleRow(y).rgb());
}

// Writes all 30 rows, so the image must be at least 30 rows tall. The outer column is blended
// toward the darkest frame shade and the inner column toward the lightest, continuing the side
// columns that the frame paints from row 30 down.
void titleSide(QImage& img, int outer, int inner)
{
    for (int y = 0; y < 30; ++y) {
        img.setPixel(outer, y, mix(titleRow(y), QColor(frameShades[0]), 0.75).rgb());
        img.setPixel(inner, y, mix(titleRow(y), QColor(frameShades[3]), 0.45).rgb());
    }
}

// Blended along the arc from 16 samples a pixel.
void roundTopCorner(QImage& img, int radius, bool right)
{
    // The arc's centre lies radius pixels in from the top and from the chosen side; for the right
    // corner cx = width - radius.
    const double cx = right ? img.width() - radius : radius, cy = radius;
    for (int y = 0; y < radius; ++y)
        for (int i = 0; i < radius; ++i) {
            // i counts columns from the image edge inward, so the same loop serves both corners.
            const int x = right ? img.width() - 1 - i : i;
            int inside = 0;
            // Sixteen samples sit at quarter-pixel offsets from 0.125 to 0.875 within the pixel.
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    const double dx = x + (sx + 0.5) / 4 - cx, dy = y + (sy + 0.5) / 4 - cy;
                    const bool inCornerBox = right ? dx > 0 : dx < 0;
                    // A sample counts as inside unless it lies in the outer quadrant beyond the
                    // centre and outside the circle.
                    inside += !inCornerBox || dy > 0 || dx * dx + dy * dy <= radius * radius;
                }
            // inside / 16 is the covered fraction. With radius 8, pixel (0,0) has every sample
            // about 10.6 px from the centre, so inside is 0 and the pixel takes the navy.
            img.setPixel(x, y, mix(QColor(navy), img.pixelColor(x, y), inside / 16.0).rgb());
        }
}

void captionButton(QPainter& p, const QRectF& r, QColor top, QColor bottom)
{
    // The gradient runs diagonally. A lightened top colour sits at 0 and the plain top colour at
    // 0.45, so the highlight stays in the upper-left corner.
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, top.lighter(125));
    g.setColorAt(0.45, top);
    g.setColorAt(1, bottom);
    chrome::captionButton(p, r, g);
}

void redButton(QPainter& p, const QRectF& r)
{
    captionButton(p, r, QColor(232, 96, 62), QColor(190, 44, 18));
    const QPointF c = r.center();
    // h is 22% of the width, so on a 21-px button the cross fills a square of about 9.2 px around
    // the centre.
    const double h = r.width() * 0.22;
    chrome::closeMark(p, QRectF(c - QPointF(h, h), c + QPointF(h, h)), Qt::FlatCap);
}

} // namespace internet

PictureList internetPictures()
{
    PictureList all;
    // Groups are appended in this order; each group is copied into the loop variable before it is
    // inserted.
    for (PictureList group : {internet::dialUpPictures(), internet::browserPictures(),
                              internet::updatePagePictures(), internet::photoPictures()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

} // namespace painter
