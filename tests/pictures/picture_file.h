// Reads a committed picture: its raw header facts and its decoded pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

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

} // namespace pictures
