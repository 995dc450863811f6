// The recycle-bin window: a file manager open on the bin with five system files, painted as the
// form's whole face. The white cover shown on the first click must hide every file and nothing else.
#include "chrome.h"
#include "draw.h"
#include "flag.h"
#include "paint_recycle_icons.h"
#include "pictures.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>

#include <array>

namespace painter {
namespace {

using namespace recycle;

// Each band starts on the row after the previous band's bottom, and its named bottom row is its
// last row, painted by a separator line. The menu bar covers rows 30 to 52, the toolbar 53 to 98
// and the address bar 99 to 121.
constexpr int width = 667, height = 480;
constexpr int frameWidth = 4;
constexpr int titleBottom = 29, menuBottom = 52, toolBottom = 98, addressBottom = 121;
constexpr int paneSplit = 256;          // first column of the file pane
constexpr int bottomEdge = 476;         // first row of the bottom frame

// linkBlue is used for task-pane links and plain box headers; greyText for disabled toolbar labels
// and their drop marks.
constexpr QRgb linkBlue = 0x215dc6;
constexpr QRgb greyText = 0xaca899;

// The icon captions run a little narrower, so that three fit the pane's grid.
QFont nameFont()
{
    QFont f = chrome::uiFont();
    // Narrows the font to 92% of normal width.
    f.setStretch(92);
    return f;
}

int textWidth(const QString& s, const QFont& f) { return QFontMetrics(f).horizontalAdvance(s); }

// ---- window frame and title bar --------------------------------------------------------------

void frame(QPainter& p)
{
    // Shades run from the outer ring (index 0) inward. Ring i draws the left, right and bottom
    // edges, each ending at row height - 1 - i, so the rings nest and meet at the bottom corners.
    // The top is left to the title bar.
    constexpr std::array<QRgb, frameWidth> shades{0x0019cf, 0x0846df, 0x0855dd, 0x166aee};
    for (int i = 0; i < frameWidth; ++i) {
        vline(p, i, titleBottom + 1, height - 1 - i, shades[i]);
        vline(p, width - 1 - i, titleBottom + 1, height - 1 - i, shades[i]);
        hline(p, i, width - 1 - i, height - 1 - i, shades[i]);
    }
}

void titleGradient(QPainter& p)
{
    // The bar includes row titleBottom, so it is 30 rows high, and the gradient runs from its top
    // to its bottom.
    const QRect bar(0, 0, width, titleBottom + 1);
    QLinearGradient g(bar.topLeft(), bar.bottomLeft());
    g.setColorAt(0.0, QColor(0x0997ff));
    g.setColorAt(0.1, QColor(0x0053ee));
    g.setColorAt(0.18, QColor(0x0050ee));
    g.setColorAt(0.45, QColor(0x0066ff));
    g.setColorAt(0.75, QColor(0x005bf6));
    g.setColorAt(0.92, QColor(0x0049dd));
    g.setColorAt(1.0, QColor(0x003dc4));
    p.fillRect(bar, g);
    hline(p, 0, width - 1, 0, 0x3d8cf5);
    // The rounded top corners of the window, with the frame's dark edge.
    for (int i = 0; i < 3; ++i) {
        // Rows 0, 1 and 2 get 3, 2 and 1 dark pixels at each end, a staircase that cuts the
        // corners round.
        p.fillRect(QRect(0, i, 3 - i, 1), QColor(0x0019cf));
        p.fillRect(QRect(width - 3 + i, i, 3 - i, 1), QColor(0x0019cf));
    }
}

void captionButton(QPainter& p, const QRect& r, QColor top, QColor bottom)
{
    // The gradient spans the button inset by half a pixel, so it runs corner to corner over the
    // same area as a one-pixel rim drawn on pixel centres.
    chrome::captionButton(p, r, diagonal(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), top, bottom));
}

void titleButtons(QPainter& p)
{
    constexpr int size = 21, top = 4;
    // The buttons are 21 square with 2-pixel gaps: 594 + 21 + 2 = 617 and 617 + 21 + 2 = 640. The
    // close button ends at x 660.
    const QRect minimise(594, top, size, size), maximise(617, top, size, size), close(640, top, size, size);
    captionButton(p, minimise, QColor(0x5b97ff), QColor(0x1449d8));
    captionButton(p, maximise, QColor(0x5b97ff), QColor(0x1449d8));
    captionButton(p, close, QColor(0xf0a286), QColor(0xc4381a));
    chrome::minimiseMark(p, minimise);
    // White 11x11 square with a blue 9x7 inside starting three rows lower, leaving a three-row
    // white top bar and one-pixel sides and bottom.
    p.fillRect(QRect(maximise.left() + 5, maximise.top() + 5, 11, 11), Qt::white);
    p.fillRect(QRect(maximise.left() + 6, maximise.top() + 8, 9, 7), QColor(0x2c66e6));
    // Insetting the 21-pixel button by 6.5 on each side leaves an 8x8 square for the cross.
    chrome::closeMark(p, QRectF(close).adjusted(6.5, 6.5, -6.5, -6.5), Qt::SquareCap);
}

void titleBar(QPainter& p)
{
    titleGradient(p);
    bin16(p, 7, 7);
    const QFont f = chrome::uiFont(13, true);
    // A dark copy one pixel right and down is painted first, as a shadow under the white title.
    text(p, QRect(30, 1, 300, 29), "Papierkorb", f, QColor(0x0a1e6a));
    text(p, QRect(29, 0, 300, 29), "Papierkorb", f, Qt::white);
    titleButtons(p);
}

// ---- menu bar, toolbar, address bar ---------------------------------------------------------------

void menuBar(QPainter& p)
{
    // Spans only between the side frames, whose width is frameWidth each.
    const QRect bar(frameWidth, titleBottom + 1, width - 2 * frameWidth, menuBottom - titleBottom);
    p.fillRect(bar, QColor(chrome::face));
    const QFont f = chrome::uiFont();
    chrome::menuTitles(p, QPoint(12, bar.top()), bar.height() - 1,
                       {{"Datei"}, {"Bearbeiten"}, {"Ansicht"}, {"Favoriten"}, {"Extras"}, {"?"}}, f, 14);
    // The logo box at the right end, as on every window of the system.
    const QRect logo(621, bar.top(), width - frameWidth - 621, bar.height() - 1);
    p.fillRect(logo, Qt::white);
    vline(p, logo.left(), logo.top(), logo.bottom(), chrome::faceShadow);
    drawFlag(p, QRectF(logo.left() + 9, logo.top() + 3, 22, 16));
    hline(p, frameWidth, width - frameWidth - 1, menuBottom, 0xd8d2bd);
}

void grip(QPainter& p, int x, int top, int last) { chrome::grip(p, x, top, last, QColor(0xc1beb3)); }

void dropMark(QPainter& p, int x, int y, QRgb c)
{
    // Rows of 5, 3 and 1 pixels form a down-pointing triangle with its tip at (x + 2, y + 2).
    for (int i = 0; i < 3; ++i)
        hline(p, x + i, x + 4 - i, y + i, c);
}

// One toolbar button: icon, label and optionally the small drop-down mark after it.
int toolButton(QPainter& p, int x, void (*icon)(QPainter&, int, int), const QString& label, bool greyed,
               bool dropDown)
{
    // Every icon is drawn at y 64, 11 rows below the toolbar's top row 53.
    constexpr int iconTop = 64;
    icon(p, x, iconTop);
    const QFont f = chrome::uiFont();
    const int labelX = x + 28;
    text(p, QRect(labelX, iconTop, 120, 24), label, f, greyed ? QColor(greyText) : Qt::black);
    // The return value is where the next button starts, so buttons are laid out left to right by
    // chaining it. The label's end gets 14 pixels of spacing, plus 11 for a drop mark: the mark
    // starts at right + 6 and is 5 wide.
    int right = labelX + textWidth(label, f);
    if (dropDown) {
        dropMark(p, right + 6, iconTop + 11, greyed ? greyText : 0x000000);
        right += 11;
    }
    return right + 14;
}

// Both are drawn greyed; back is the forward arrow mirrored.
void back24(QPainter& p, int x, int y) { roundArrow24(p, x, y, false, true); }
void forward24(QPainter& p, int x, int y) { roundArrow24(p, x, y, true, true); }

void toolbar(QPainter& p)
{
    const QRect bar(frameWidth, menuBottom + 1, width - 2 * frameWidth, toolBottom - menuBottom);
    verticalGradient(p, bar, QColor(0xf6f5ef), QColor(chrome::face));
    hline(p, bar.left(), bar.right(), bar.top(), 0xffffff);
    grip(p, 8, bar.top() + 6, bar.bottom() - 6);
    int x = 16;
    x = toolButton(p, x, back24, "Zurück", true, true);
    x = toolButton(p, x, forward24, "Vorwärts", true, true);
    x = toolButton(p, x, folderUp24, "Aufwärts", false, false);
    // The etched line sits 6 pixels left of where the next button would start, and "Ordner" is
    // pushed 4 to the right for space on both sides. Its return value is not needed because it is
    // the last button.
    chrome::etched(p, x - 6, bar.top() + 8, bar.bottom() - 8);
    toolButton(p, x + 4, folderTree24, "Ordner", false, false);
    hline(p, bar.left(), bar.right(), toolBottom, chrome::faceShadow);
}

void comboArrow(QPainter& p, const QRect& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel rim crisp inside `r`.
    const QRectF box = QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, QColor(0xe1eafe));
    g.setColorAt(1, QColor(0xaec8f7));
    p.setPen(QPen(QColor(0xbccef5), 1));
    p.setBrush(g);
    p.drawRoundedRect(box, 2, 2);
    p.restore();
    const int cx = r.center().x(), cy = r.center().y();
    // Rows of 7, 5, 3 and 1 pixels, starting one row above the centre, form a down-pointing
    // triangle.
    for (int i = 0; i < 4; ++i)
        hline(p, cx - 3 + i, cx + 3 - i, cy - 1 + i, 0x4d6185);
}

void addressBar(QPainter& p)
{
    const QRect bar(frameWidth, toolBottom + 1, width - 2 * frameWidth, addressBottom - toolBottom);
    p.fillRect(bar, QColor(chrome::face));
    hline(p, bar.left(), bar.right(), bar.top(), 0xffffff);
    grip(p, 8, bar.top() + 4, bar.bottom() - 4);
    const QFont f = chrome::uiFont();
    text(p, QRect(16, bar.top(), 60, bar.height()), "Adresse", f, QColor(0x716f64));
    const QString go = "Wechseln zu";
    // "Wechseln zu" is right-aligned 3 pixels inside the right frame. The field's right edge falls
    // at goText - 31, leaving room for the 18-wide go arrow at goText - 22 to goText - 5.
    const int goText = width - frameWidth - 3 - textWidth(go, f);
    const QRect field(62, bar.top() + 2, goText - 30 - 62, bar.height() - 4);
    p.fillRect(field, Qt::white);
    p.setPen(QColor(0x7f9db9));
    p.drawRect(field.adjusted(0, 0, -1, -1));
    bin16(p, field.left() + 3, field.top() + 2);
    text(p, QRect(field.left() + 23, field.top(), 200, field.height()), "Papierkorb", f, Qt::black);
    // The drop button is 17 wide, inside the field's right end and one pixel inside its top and
    // bottom.
    comboArrow(p, QRect(field.right() - 17, field.top() + 1, 17, field.height() - 2));
    goArrow18(p, goText - 22, bar.top() + 3);
    text(p, QRect(goText, bar.top(), 80, bar.height()), go, f, Qt::black);
    hline(p, frameWidth, width - frameWidth - 1, addressBottom, chrome::faceShadow);
}

// ---- task pane ------------------------------------------------------------------------------------

constexpr int boxLeft = 16, boxWidth = 228, headerHeight = 25;

void chevron(QPainter& p, QPointF c, bool special)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A 17-pixel ball centred on `c`. Two carets at dy -2.5 and 1.5 stack 4 pixels apart, each an
    // upward point 3 pixels high.
    const QRectF ball(c.x() - 8.5, c.y() - 8.5, 17, 17);
    QLinearGradient g(ball.topLeft(), ball.bottomRight());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, special ? QColor(0xc0d3f9) : QColor(0xc6d3f7));
    p.setPen(QPen(special ? QColor(0x9fb8ee) : QColor(0xb2c2ec), 1));
    p.setBrush(g);
    p.drawEllipse(ball);
    p.setPen(QPen(QColor(special ? 0x0a3fa8 : linkBlue), 1.4));
    for (double dy : {-2.5, 1.5}) {
        p.drawLine(QPointF(c.x() - 3, c.y() + dy + 2.5), QPointF(c.x(), c.y() + dy - 0.5));
        p.drawLine(QPointF(c.x(), c.y() + dy - 0.5), QPointF(c.x() + 3, c.y() + dy + 2.5));
    }
    p.restore();
}

// A box of the task pane: a rounded header with its title and a body below; returns the body.
QRect taskBox(QPainter& p, int top, int bodyHeight, const QString& title, bool special)
{
    const QRect header(boxLeft, top, boxWidth, headerHeight);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The rounded shape reaches 6 pixels below the header and is clipped to the header, so only
    // the top corners come out rounded and the bottom joins the body square.
    shape.addRoundedRect(QRectF(header).adjusted(0, 0, 0, 6), 3, 3);
    p.setClipRect(header);
    QLinearGradient g(header.topLeft(), header.topRight());
    g.setColorAt(0, special ? QColor(0x0048f1) : QColor(0xffffff));
    g.setColorAt(1, special ? QColor(0x2d6ee6) : QColor(0xc6d3f7));
    p.fillPath(shape, g);
    p.restore();
    // The 12-pixel indent keeps the title clear of the left edge; the 30 pixels held back on the
    // right leave room for the chevron, centred 12.5 from the right edge.
    text(p, header.adjusted(12, 1, -30, 0), title, chrome::uiFont(11, true), special ? Qt::white : QColor(linkBlue));
    chevron(p, QPointF(header.right() - 12.5, header.center().y() + 1), special);
    const QRect body(boxLeft, top + headerHeight, boxWidth, bodyHeight);
    p.fillRect(body, QColor(special ? 0xeff3ff : 0xd6dff7));
    p.setPen(Qt::white);
    // The rectangle runs from body.top() - 1, the header's last row, to the body's bottom row, and
    // adjusting the right by -1 keeps the outline within the body's columns.
    p.drawRect(body.adjusted(0, -1, -1, -1));
    return body;
}

struct Link {
    void (*icon)(QPainter&, int, int);
    QString label;
};

void links(QPainter& p, const QRect& body, const std::vector<Link>& items)
{
    // The first link sits 9 pixels into the body, with one every 22 pixels after; the 56-high
    // tasks body holds its two at +9 and +31.
    int y = body.top() + 9;
    QFont f = chrome::uiFont();
    for (const Link& link : items) {
        link.icon(p, body.left() + 10, y);
        text(p, QRect(body.left() + 32, y - 1, body.width() - 36, 18), link.label, f, QColor(linkBlue));
        y += 22;
    }
}

void taskPane(QPainter& p)
{
    // Covers x 4 to 255 and rows 122 to 475, between the address bar and the bottom frame.
    const QRect pane(frameWidth, addressBottom + 1, paneSplit - frameWidth, bottomEdge - addressBottom - 1);
    verticalGradient(p, pane, QColor(0x7ba2e7), QColor(0x6375d6));
    // The boxes stack with 16-pixel gaps. Tasks' body covers rows 159 to 214, so "Andere Orte"
    // starts at 230 with its body on 255 to 354, and "Details" starts at 370 with its body on 395
    // to 444.
    const QRect tasks = taskBox(p, 134, 56, "Papierkorbaufgaben", true);
    links(p, tasks, {{emptyBin16, "Papierkorb leeren"}, {restoreBin16, "Alle Elemente wiederherstellen"}});
    const QRect places = taskBox(p, tasks.bottom() + 16, 100, "Andere Orte", false);
    links(p, places, {{desktop16, "Desktop"}, {myFiles16, "Eigene Dateien"}, {computer16, "Arbeitsplatz"},
                      {network16, "Netzwerkumgebung"}});
    const QRect details = taskBox(p, places.bottom() + 16, 50, "Details", false);
    text(p, QRect(details.left() + 12, details.top() + 8, 200, 15), "Papierkorb", chrome::uiFont(11, true), Qt::black);
    text(p, QRect(details.left() + 12, details.top() + 25, 200, 15), "Systemordner", chrome::uiFont(), Qt::black);
}

// ---- file pane ----------------------------------------------------------------------------------------

struct FileItem {
    void (*icon)(QPainter&, int, int);
    QString name;
    int column;  // left edge of the 32x32 icon
    int row;     // top edge of the 32x32 icon
};

// Icon tops and name tops of the two rows; fileItem picks the name row by comparing the icon row
// with firstRowIcons.
constexpr int firstRowIcons = 127, secondRowIcons = 202;
constexpr int firstRowNames = 163, secondRowNames = 240;

void focusFrame(QPainter& p, const QRect& r)
{
    // Sets every other pixel along each edge, which gives a dotted frame.
    for (int x = r.left(); x <= r.right(); x += 2) {
        p.fillRect(QRect(x, r.top(), 1, 1), Qt::black);
        p.fillRect(QRect(x, r.bottom(), 1, 1), Qt::black);
    }
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        p.fillRect(QRect(r.left(), y, 1, 1), Qt::black);
        p.fillRect(QRect(r.right(), y, 1, 1), Qt::black);
    }
}

void fileItem(QPainter& p, const FileItem& item, bool focused)
{
    item.icon(p, item.column, item.row);
    const QFont f = nameFont();
    const int centre = item.column + 16;
    // Half the caption width plus 2 pixels of padding on each side, centred under the 32-pixel
    // icon.
    const int half = textWidth(item.name, f) / 2 + 2;
    const int nameTop = item.row == firstRowIcons ? firstRowNames : secondRowNames;
    // The focus frame holds a 15-pixel line; the plain names sit with their letters on the same baseline.
    const QRect line(centre - half, nameTop - (item.row == firstRowIcons ? 0 : 3), 2 * half, 15);
    text(p, line, item.name, f, Qt::black, Qt::AlignCenter);
    if (focused)
        focusFrame(p, QRect(280, firstRowNames, 2 * (centre - 280), 15));
}

void filePane(QPainter& p)
{
    // The white pane covers x 256 to 662 and rows 122 to 475.
    p.fillRect(QRect(paneSplit, addressBottom + 1, width - frameWidth - paneSplit, bottomEdge - addressBottom - 1),
               Qt::white);
    // Columns are 114 apart (298, 412, 526), three to a row; the second row holds two.
    const std::array<FileItem, 5> files{{
        {batchFile32, "autoexec.bat", 298, firstRowIcons},
        {iniFile32, "boot.ini", 412, firstRowIcons},
        {dosProgram32, "command.com", 526, firstRowIcons},
        {systemFile32, "config.sys", 298, secondRowIcons},
        {dataFile32, "user.dat", 412, secondRowIcons},
    }};
    for (const FileItem& item : files)
        fileItem(p, item, &item == &files.front());
}

QImage recycleWindow()
{
    // Bands are painted from the top down. The frame comes last so its rings lie over the edges of
    // the pane fills.
    QImage image = canvas(width, height, QColor(chrome::face));
    QPainter p(&image);
    titleBar(p);
    menuBar(p);
    toolbar(p);
    addressBar(p);
    taskPane(p);
    filePane(p);
    frame(p);
    return image;
}

} // namespace

PictureList recyclePictures()
{
    return {{"recy/recy.bmp", Format::Bmp24, recycleWindow}};
}

} // namespace painter
