// Pictures of the start-up splash: the splash itself, its progress line and the application icon.
#include "draw.h"
#include "flag.h"
#include "pictures.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace painter {
namespace {

// The splash's four colours; midBlue and paleLine go to centreGlow both for the divider above the
// panel and for the progress line, so the two pictures share one glow.
constexpr QRgb titleBlue = qRgb(0, 51, 153);
constexpr QRgb midBlue = qRgb(64, 112, 214);
constexpr QRgb paleLine = qRgb(232, 240, 255);
constexpr QRgb navy = qRgb(0, 0, 128);

// The largest bold Liberation Sans whose lettering fits `box`, drawn centred in it.
void fittedWhiteText(QPainter& p, const QRect& box, const QString& s)
{
    QFont f = font("Liberation Sans", 8, true);
    // Sizes 9 to 40 are tried in turn, and the last one whose tight bounds fit is kept: at most
    // the box width less 2 and the height less 1. The loop stops at the first size that overflows.
    // If even size 9 is too big, size 8 is kept. For the 108x14 box the lettering may be at most
    // 106 wide and 13 high.
    for (int size = 8; size < 40; ++size) {
        QFont bigger = font("Liberation Sans", size + 1, true);
        const QRectF t = QFontMetricsF(bigger).tightBoundingRect(s);
        if (t.width() > box.width() - 2 || t.height() > box.height() - 1)
            break;
        f = bigger;
    }
    const QRectF t = QFontMetricsF(f).tightBoundingRect(s);
    // tightBoundingRect is measured from the baseline origin, so subtracting t.left() and t.top()
    // centres the ink itself in the box rather than the origin.
    const QPointF origin(box.left() + (box.width() - t.width()) / 2 - t.left(),
                         box.top() + (box.height() - t.height()) / 2 - t.top());
    QPainterPath path;
    path.addText(origin, f, s);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 30, 100, 90));
    // A translucent dark copy one pixel down and right is painted first as a shadow, then the
    // white lettering over it; save and restore give the caller back its pen and brush.
    p.drawPath(path.translated(1, 1));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.restore();
}

// A small bold white "TM" with its baseline at `at`; fillPath leaves the painter's pen and brush
// unchanged.
void trademark(QPainter& p, const QPointF& at)
{
    QPainterPath path;
    path.addText(at, font("Liberation Sans", 6, true), QStringLiteral("TM"));
    p.fillPath(path, Qt::white);
}

QImage splash()
{
    QImage img = canvas(312, 198, titleBlue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The two-pixel divider on rows 42 and 43 lies directly above the panel, which starts at row
    // 44.
    centreGlow(p, QRect(0, 42, 312, 2), midBlue, paleLine);

    // Runs left to right, with midBlue at both ends and the brightest point 58% of the way across.
    QLinearGradient panel(0, 0, 312, 0);
    panel.setColorAt(0, midBlue);
    panel.setColorAt(0.58, QColor(132, 170, 242));
    panel.setColorAt(1, midBlue);
    p.fillRect(QRect(0, 44, 312, 110), panel);
    fittedWhiteText(p, QRect(102, 90, 108, 14), QStringLiteral("Bitte warten"));

    // The panel covers rows 44 to 153, so this line on row 154 closes it off.
    p.fillRect(QRect(0, 154, 312, 1), midBlue);
    drawFlag(p, QRectF(263, 4, 29, 32));
    // The flag ends at x 263 + 29 = 292 and y 4 + 32 = 36, so the mark sits at the flag's lower
    // right corner.
    trademark(p, QPointF(292.5, 36));
    // The bottom border is one black row (195) and two navy rows (196 and 197) reaching the
    // image's last row; column 0 gets a navy left edge.
    p.fillRect(QRect(0, 195, 312, 1), Qt::black);
    p.fillRect(QRect(0, 196, 312, 2), navy);
    p.fillRect(QRect(0, 0, 1, 198), navy);
    return img;
}

QImage progressLine()
{
    QImage img = canvas(311, 2, midBlue);
    QPainter p(&img);
    // Uses the same colours as the splash divider so the moving line matches it.
    centreGlow(p, img.rect(), midBlue, paleLine);
    return img;
}

// The application icon keeps to the sixteen classic colours, so it is drawn without smoothing.
QImage appIcon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const FlagColours vga{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255), QColor(255, 255, 0)};
    // No Antialiasing hint is set, so edges stay hard. For size 32 the flag box is (0.5, 3.7, 30,
    // 26.24); for size 16 it is (0.5, 2.1, 14, 13.12).
    drawFlag(p, QRectF(0.5, size * 0.1 + 0.5, size - 2, size * 0.82), vga, FlagLook::FlatOutlined);
    return img;
}

} // namespace

PictureList loadPictures()
{
    // Each entry pairs an output path and format with a paint function. The .ico entry uses named
    // fields because it also sets paintSmall, giving a 32- and a 16-pixel painting. The two PNGs
    // repeat those same sizes.
    return {
        {"load/splash.bmp", Format::Bmp24, splash},
        {"load/progress.bmp", Format::Bmp24, progressLine},
        {.file = "load/tesvirk.ico", .format = Format::Ico16, .paint = [] { return appIcon(32); },
         .paintSmall = [] { return appIcon(16); }},
        {"load/tesvirk-32.png", Format::Png, [] { return appIcon(32); }},
        {"load/tesvirk-16.png", Format::Png, [] { return appIcon(16); }},
    };
}

} // namespace painter
