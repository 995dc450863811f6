// The picture groups, one per form (or scene) file of the painter.
#pragma once

#include "canvas.h"

namespace painter {

PictureList loadPictures();      // splash, progress line, application icon
PictureList desktopPictures();   // the nine desktop pictures
PictureList shutdownPictures();  // dialog and progress window
PictureList wordPictures();      // word1, word2, bomb
PictureList internetPictures();  // ie1 pieces, browser, update page, photo
PictureList recyclePictures();   // the recycle-bin window

PictureList allPictures();

} // namespace painter
