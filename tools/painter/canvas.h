// Shared pieces of the picture painter: the picture list, the file writers and a few drawing helpers.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace painter {

enum class Format { Bmp24, Gif, Jpeg, Ico16, Png };

struct GifOptions {
    int colors = 256;                    // palette entries written (2, 4, ..., 256)
    bool interlaced = false;
    std::optional<int> transparentIndex; // declared transparent palette index
};

// One picture file below assets/. `paint` returns the image (for Ico16: the 32x32 image;
// `paintSmall` gives the 16x16 one).
struct Picture {
    std::string file;                    // e.g. "load/splash.bmp"
    Format format;
    std::function<QImage()> paint;
    GifOptions gif = {};
    int jpegQuality = 92;
    std::function<QImage()> paintSmall = {};
};

using PictureList = std::vector<Picture>;

// Writers. Each throws std::runtime_error when the file cannot be written.
void writeBmp24(const QImage& image, const std::string& path);
// Quantises to at most options.colors colours; when transparentIndex is set, that palette
// entry is kept free of pixels.
void writeGif(const QImage& image, const std::string& path, const GifOptions& options);
void writeJpeg(const QImage& image, const std::string& path, int quality);
// A PNG with alpha (the Linux desktop entry's icon).
void writePng(const QImage& image, const std::string& path);
// A Windows icon with one 4-bit (16-colour) image per given size, largest first.
void writeIco16(const std::vector<QImage>& images, const std::string& path);

// Drawing helpers.
QImage canvas(int width, int height, QColor fill);
QFont font(const QString& family, int pixelSize, bool bold = false, bool italic = false);
void verticalGradient(QPainter& p, const QRect& r, QColor top, QColor bottom);
void horizontalGradient(QPainter& p, const QRect& r, QColor left, QColor right);
// Light at the middle, `edge` towards both ends (the splash's light lines).
void centreGlow(QPainter& p, const QRect& r, QColor edge, QColor middle);
void text(QPainter& p, const QRect& r, const QString& s, const QFont& f, QColor c,
          int flags = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace painter
