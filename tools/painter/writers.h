// The picture files: one writer for each format below assets/.
#pragma once

#include "pictures.h"

#include <QImage>

#include <string>
#include <vector>

namespace painter {

// Each throws std::runtime_error when the file cannot be written.
void writeBmp24(const QImage& image, const std::string& path);
// Quantises to at most options.colors colours; when transparentIndex is set, that palette
// entry is kept free of pixels.
void writeGif(const QImage& image, const std::string& path, const GifOptions& options);
void writeJpeg(const QImage& image, const std::string& path, int quality);
// A PNG with alpha (the Linux desktop entry's icon).
void writePng(const QImage& image, const std::string& path);
// A Windows icon with one 4-bit (16-colour) image per given size, largest first.
void writeIco16(const std::vector<QImage>& images, const std::string& path);

} // namespace painter
