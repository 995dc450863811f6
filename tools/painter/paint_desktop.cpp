// Pictures of the desktop: the six icons, the start menu, the start button and the taskbar strip.
#include "paint_desktop_symbols.h"
#include "draw.h"
#include "flag.h"
#include "pictures.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <array>

namespace painter {
namespace {

// This navy is the background of every icon canvas. The start menu and taskbar do not use it.
constexpr QRgb navy = qRgb(0, 0, 128);

// ---- Icons: a 32 x 32 symbol over a white caption, on the desktop's navy.

// Hinted, so that the small white letters stay crisp on the navy.
QFont captionFont(const char* family, int size)
{
    // This keeps font()'s pixel size and antialiasing and replaces only its hinting.
    QFont f = font(family, size);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// The widest font that still fits the caption inside the navy margin.
QFont captionFont(const QString& caption, int width)
{
    // Candidates are tried in order: Sans 11, Sans 10, Narrow 11, Narrow 10. The first whose text
    // advance fits in width - 4 is used. For a 57-wide icon the caption must fit in 53 px. If none
    // fits, Narrow 9 is returned without being measured.
    for (const char* family : {"Liberation Sans", "Liberation Sans Narrow"})
        for (int size : {11, 10})
            if (QFontMetricsF(captionFont(family, size)).horizontalAdvance(caption) <= width - 4)
                return captionFont(family, size);
    return captionFont("Liberation Sans Narrow", 9);
}

QImage desktopIcon(int width, int height, Symbol symbol, bool shortcut, const QString& caption)
{
    // The symbol, gap and caption stack to 47 px.
    constexpr int symbolSize = 32, gap = 2, captionHeight = 13;
    QImage img = canvas(width, height, navy);
    QPainter p(&img);
    // This centres the 47 px stack vertically using integer division, with a floor of 1. A height
    // of 56 gives (56 - 47) / 2 = 4, and 51 gives 2.
    const int top = std::max(1, (height - symbolSize - gap - captionHeight) / 2);
    // Integer division centres the symbol: a width of 57 gives x = 12.
    const QRectF place((width - symbolSize) / 2, top, symbolSize, symbolSize);
    drawSymbol(p, place, symbol);
    if (shortcut)
        drawSymbol(p, place, shortcutArrow);
    const QRect line(1, top + symbolSize + gap, width - 2, captionHeight);
    const QFont f = captionFont(caption, width);
    // The black copy, one pixel down and right, is drawn first so the white caption lies over it
    // as a shadow.
    text(p, line.translated(1, 1), caption, f, Qt::black, Qt::AlignCenter);
    text(p, line, caption, f, Qt::white, Qt::AlignCenter);
    return img;
}

// ---- Taskbar: the strip's rows, which the start button repeats to its right.

constexpr int barHeight = 30;

// Rows 0 to 3 of the bar use these colours in order. The next array covers the last four rows, 26
// to 29.
constexpr std::array<QRgb, 4> barTopRows{0x3b75e0, 0x7eaaf5, 0x6698f0, 0x5086e8};
constexpr std::array<QRgb, 4> barBottomRows{0x2054c8, 0x1c4ab8, 0x1840a4, 0x12328c};

// Rows 4 to 25 are interpolated with t = (y - 4) / 21. Row 4 gives (60, 122, 228) and row 25 gives
// (36, 94, 214). Any y outside 0 to 29 would index past the arrays.
QColor barRow(int y)
{
    if (y < 4)
        return QColor(barTopRows[y]);
    if (y >= barHeight - 4)
        return QColor(barBottomRows[y - (barHeight - 4)]);
    const double t = (y - 4) / double(barHeight - 9);
    return QColor(int(60 - 24 * t), int(122 - 28 * t), int(228 - 14 * t));
}

// Every pixel of a row gets that row's colour, so the black fill is fully overwritten.
QImage strip(int width)
{
    QImage img = canvas(width, barHeight, Qt::black);
    for (int y = 0; y < barHeight; ++y)
        for (int x = 0; x < width; ++x)
            img.setPixelColor(x, y, barRow(y));
    return img;
}

QImage startButton()
{
    constexpr int buttonWidth = 99;
    // The strip is 121 wide and the button covers 99 of it, so the last 22 columns show plain bar.
    QImage img = strip(121);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(0, 0, buttonWidth, barHeight);
    QPainterPath button;
    // The rectangle starts 20 px left of the image, so its left corners are clipped away. Only the
    // right end appears rounded, with radii 13 by 15.
    button.addRoundedRect(QRectF(-20, 0, buttonWidth + 20, barHeight), 13, 15);
    QLinearGradient green(0, 0, 0, barHeight);
    green.setColorAt(0, QColor(120, 200, 110));
    green.setColorAt(0.12, QColor(70, 166, 62));
    green.setColorAt(0.55, QColor(52, 142, 46));
    green.setColorAt(0.9, QColor(38, 116, 34));
    green.setColorAt(1, QColor(24, 84, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawPath(button);
    p.setPen(QPen(QColor(20, 70, 20, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    // The outline is shifted 0.6 px left. With the clip at x = 99, it stays visible along the
    // rounded right edge.
    p.drawPath(button.translated(-0.6, 0));
    drawFlag(p, QRectF(9, 6, 21, 18));
    const QFont f = font("Liberation Sans", 18, true, true);
    // The translucent dark-green copy is drawn one pixel down and right, before the white text, as
    // its shadow.
    text(p, QRect(36, 1, 60, barHeight), QStringLiteral("Start"), f, QColor(10, 50, 10, 170));
    text(p, QRect(35, 0, 60, barHeight), QStringLiteral("Start"), f, Qt::white);
    return img;
}

// ---- Start menu.

constexpr int menuWidth = 209, menuHeight = 403, bandWidth = 21, entryHeight = 32;
// Both rows fall in the gaps between entries. Entry 98 ends at 130 and the next starts at 138.
// Entry 298 ends at 330 and the next starts at 338.
constexpr std::array<int, 2> separatorRows{133, 333};

struct MenuEntry {
    int top;
    Symbol icon;
    const char* label;
    bool submenu = false;
};

// Four entries, a line, six, a line, two; the last sits right on the bottom frame.
constexpr std::array<MenuEntry, 12> menuEntries{{
    {2, symbols::updateGlobe, "Windows Update"},
    {34, symbols::catalogue, "Morvane Katalog"},
    {66, symbols::newDocument, "Neues Office-Dokument"},
    {98, symbols::openDocument, "Office-Dokument öffnen"},
    {138, symbols::programs, "Programme", true},
    {170, symbols::folder, "Dokumente", true},
    {202, symbols::settings, "Einstellungen", true},
    {234, symbols::search, "Suchen", true},
    {266, symbols::help, "Hilfe und Support"},
    {298, symbols::run, "Ausführen..."},
    {338, symbols::logOff, "Jens Wolter abmelden..."},
    {370, symbols::powerOff, "Computer ausschalten"},
}};

// The band runs from black at the top to blue at the bottom. The name is then drawn over it,
// turned to read upwards.
void editionBand(QPainter& p)
{
    QLinearGradient band(0, 0, 0, menuHeight);
    band.setColorAt(0, Qt::black);
    band.setColorAt(0.35, QColor(0, 10, 60));
    band.setColorAt(0.9, QColor(20, 80, 210));
    band.setColorAt(1, QColor(30, 96, 230));
    p.fillRect(QRect(0, 0, bandWidth, menuHeight), band);
    p.save();
    // After rotating by -90 degrees, the origin (16, menuHeight - 10) is the baseline start, and
    // the text runs up from ten pixels above the bottom.
    p.translate(16, menuHeight - 10);
    p.rotate(-90);
    QPainterPath lettering;
    const QFont bold = font("Liberation Sans", 15, true), plain = font("Liberation Sans", 15);
    const QString name = QStringLiteral("Morvane XP ");
    lettering.addText(0, 0, bold, name);
    // "Professional" starts where the bold name, including its trailing space, ends.
    lettering.addText(QFontMetricsF(bold).horizontalAdvance(name), 0, plain, QStringLiteral("Professional"));
    p.fillPath(lettering, Qt::white);
    p.restore();
}

void menuEntry(QPainter& p, const MenuEntry& e)
{
    // The 24 px icon sits 4 px below the entry's top, centring it in the 32 px entry: (32 - 24) /
    // 2 = 4.
    drawSymbol(p, QRectF(bandWidth + 5, e.top + 4, 24, 24), e.icon);
    text(p, QRect(bandWidth + 36, e.top, 140, entryHeight), QString::fromUtf8(e.label),
         font("Liberation Sans", 12), Qt::black);
    if (!e.submenu)
        return;
    const double mid = e.top + entryHeight / 2.0;
    // A right-pointing triangle spans x 197 to 201 and is centred on the entry. Top 138 gives a
    // middle of 154 and points at 150, 154 and 158.
    QPainterPath arrow(QPointF(197, mid - 4));
    arrow.lineTo(201, mid);
    arrow.lineTo(197, mid + 4);
    arrow.closeSubpath();
    p.fillPath(arrow, Qt::black);
}

QImage startMenu()
{
    QImage img = canvas(menuWidth, menuHeight, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    editionBand(p);
    for (const MenuEntry& e : menuEntries)
        menuEntry(p, e);
    // Antialiasing is turned off so the one-pixel separators and frame land on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor grey(160, 160, 160);
    // Separators start at x 23, just past the band, and are 183 wide, so they end at 205, short of
    // the right frame at 208.
    for (int row : separatorRows)
        p.fillRect(QRect(bandWidth + 2, row, menuWidth - bandWidth - 5, 1), grey);
    // The frame covers the top, bottom and right edges. On the left, the band itself forms the
    // edge.
    p.fillRect(QRect(0, 0, menuWidth, 1), grey);
    p.fillRect(QRect(0, menuHeight - 1, menuWidth, 1), grey);
    p.fillRect(QRect(menuWidth - 1, 0, 1, menuHeight), grey);
    return img;
}

enum class Link { Direct, Shortcut };

Picture icon(const char* file, int width, int height, Symbol symbol, Link link, const char* caption)
{
    // The lambda captures the arguments by value, so the icon is painted only when the writer
    // calls it.
    return {file, Format::Bmp24, [=] {
                return desktopIcon(width, height, symbol, link == Link::Shortcut, QString::fromUtf8(caption));
            }};
}

} // namespace

// main writes the pictures in the order of this list.
PictureList desktopPictures()
{
    return {
        {"deskt/taskbar3.bmp", Format::Bmp24, startMenu},
        icon("deskt/Image5.bmp", 110, 56, symbols::console, Link::Shortcut, "Eingabeaufforderung"),
        icon("deskt/Image4.bmp", 83, 59, symbols::browser, Link::Direct, "Netzfahrer"),
        icon("deskt/recycle.bmp", 57, 57, symbols::recycleBin, Link::Direct, "Papierkorb"),
        icon("deskt/Image3.bmp", 83, 51, symbols::updateGlobe, Link::Shortcut, "Windows Update"),
        icon("deskt/Image2.bmp", 77, 54, symbols::document, Link::Shortcut, "Schreibwerk"),
        icon("deskt/Image1.bmp", 62, 52, symbols::computer, Link::Direct, "Arbeitssplatz"),
        {"deskt/bar2.bmp", Format::Bmp24, [] { return strip(6); }},
        {"deskt/bar1.bmp", Format::Bmp24, startButton},
    };
}

} // namespace painter
