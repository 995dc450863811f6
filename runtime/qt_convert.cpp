// Conversions from the definitions' units to Qt's.
#include "qt_convert.h"

#include "control.h"

#include <cmath>

namespace rt {

QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Red is the lowest byte. For example, 0x0000FF gives red 255, green 0 and blue 0.
QColor qtColor(Color c) { return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff)); }

QFont qtFont(const std::optional<Font>& font)
{
    // With no font given, the default is Arial at 8.25 points, which is lround(11.0) = 11 pixels
    // at 96 dpi.
    const Font f = font.value_or(Font{.name = "Arial", .size = 8.25f});
    QFont q(qstr(f.name));
    q.setPixelSize(int(std::lround(f.size * 96.0 / 72.0)));
    q.setBold(f.bold);
    q.setUnderline(f.underline);
    return q;
}

int pixels(Twips t) { return int(std::lround(double(t) / twipsPerPixel)); }

QRect pixelRect(const Control& c)
{
    const int x = pixels(c.left()), y = pixels(c.top());
    // Both edges are rounded, so controls that touch in twips touch in pixels. Example: left 10
    // and width 20 give x = 1 and a width of 2 − 1 = 1.
    return QRect(x, y, pixels(c.left() + c.width()) - x, pixels(c.top() + c.height()) - y);
}

} // namespace rt
