// The Morvane flag: four waving panes, the one logo of the system in every picture.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace painter {

struct FlagColours {
    QColor orange{240, 98, 34}, green{118, 186, 24}, blue{28, 132, 226}, yellow{255, 194, 14};
};

// Paints the flag into `r`. Shaded panes get a soft highlight; flat ones (the 16-colour icon) a dark outline.
enum class FlagLook { Shaded, FlatOutlined };
void drawFlag(QPainter& p, const QRectF& r, const FlagColours& colours = {}, FlagLook look = FlagLook::Shaded);

} // namespace painter
