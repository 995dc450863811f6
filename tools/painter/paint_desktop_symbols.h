// The little drawn symbols of the desktop icons and the start menu, each designed on a 32 x 32 grid.
#pragma once

#include <QPainter>
#include <QRectF>

namespace painter {

using Symbol = void (*)(QPainter&);

// Draws `symbol` scaled from its 32 x 32 grid into `r`.
void drawSymbol(QPainter& p, const QRectF& r, Symbol symbol);
// The small white box with the curved arrow that marks a shortcut, over a symbol's lower left corner.
void shortcutArrow(QPainter& p);

namespace symbols {
void console(QPainter& p);
void browser(QPainter& p);
void recycleBin(QPainter& p);
void updateGlobe(QPainter& p);
void document(QPainter& p);
void computer(QPainter& p);
void catalogue(QPainter& p);
void newDocument(QPainter& p);
void openDocument(QPainter& p);
void programs(QPainter& p);
void folder(QPainter& p);
void settings(QPainter& p);
void search(QPainter& p);
void help(QPainter& p);
void run(QPainter& p);
void logOff(QPainter& p);
void powerOff(QPainter& p);
} // namespace symbols

} // namespace painter
