// Pieces shared by the painters of the word-processor pictures.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace painter {

// The square "S" logo of the Schreibwerk word processor.
void schreibwerkLogo(QPainter& p, const QRectF& r);
// The whole document window, title bar to status bar.
QImage wordDocument();

} // namespace painter
