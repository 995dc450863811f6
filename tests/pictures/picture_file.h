// Reads a committed picture (its raw header facts and its decoded pixels) and the colour and
// byte tests that the picture tests share.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace pictures {

struct GifFacts {
    int width = 0, height = 0;
    int paletteSize = 0;          // entries of the global colour table
    bool interlaced = false;
    int transparentIndex = -1;    // -1: none declared
    int frames = 0;
    std::vector<int> usedIndices; // palette indices used by the first frame's pixels
};

QString path(const QString& file);          // below the assets folder
QByteArray bytes(const QString& file);
QImage image(const QString& file);          // decoded, RGB32
bool isBmp24(const QString& file);          // uncompressed 24-bit BMP
bool isJpeg(const QString& file);
GifFacts gif(const QString& file);          // decodes the GIF structure itself
QRgb rgb(int r, int g, int b);

// A little-endian number of `n` bytes at `at`.
quint32 le(const QByteArray& b, int at, int n);

int brightness(QRgb c);                     // red + green + blue, 0 to 765
bool isPureWhite(QRgb c);                   // exactly 255, 255, 255
bool isNearWhite(QRgb c);                   // every channel above 235
int channelDistance(QRgb a, QRgb b);        // the largest difference of one channel
bool near(QRgb a, QRgb b, int tolerance);   // no channel further apart than `tolerance`
// How many pixels of `r` pass `test`.
int count(const QImage& img, const QRect& r, const std::function<bool(QRgb)>& test);

} // namespace pictures
