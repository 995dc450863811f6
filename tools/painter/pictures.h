// The picture list: every file below assets/ with its format and its painting, in groups by form.
#pragma once

#include <QImage>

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

// The groups, one per form (or scene) of the program.

PictureList loadPictures();      // splash, progress line, application icon
PictureList desktopPictures();   // the nine desktop pictures
PictureList shutdownPictures();  // dialog and progress window
PictureList wordPictures();      // word1, word2, bomb
PictureList internetPictures();  // ie1 pieces, browser, update page, photo
PictureList recyclePictures();   // the recycle-bin window

PictureList allPictures();

} // namespace painter
