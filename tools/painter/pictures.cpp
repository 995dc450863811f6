// Every picture of the program, in form order.
#include "pictures.h"

namespace painter {

PictureList allPictures()
{
    PictureList all;
    for (PictureList group : {loadPictures(), desktopPictures(), shutdownPictures(),
                              recyclePictures(), internetPictures(), wordPictures()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

} // namespace painter
