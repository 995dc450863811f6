// Little pictures of the recycle-bin window: file icons, task-pane symbols and toolbar glyphs.
#pragma once

#include <QPainter>
#include <QRectF>

namespace painter::recycle {

// Each draws into a square whose top-left corner is at (x, y); the size is in the name
// (32: a file icon; 16: a small symbol; 24: a toolbar glyph).
void batchFile32(QPainter& p, int x, int y);
void iniFile32(QPainter& p, int x, int y);
void dosProgram32(QPainter& p, int x, int y);
void systemFile32(QPainter& p, int x, int y);
void dataFile32(QPainter& p, int x, int y);

void bin16(QPainter& p, int x, int y);
void emptyBin16(QPainter& p, int x, int y);
void restoreBin16(QPainter& p, int x, int y);
void desktop16(QPainter& p, int x, int y);
void myFiles16(QPainter& p, int x, int y);
void computer16(QPainter& p, int x, int y);
void network16(QPainter& p, int x, int y);

void roundArrow24(QPainter& p, int x, int y, bool forward, bool greyed);
void folderUp24(QPainter& p, int x, int y);
void folderTree24(QPainter& p, int x, int y);
void goArrow18(QPainter& p, int x, int y);

} // namespace painter::recycle
