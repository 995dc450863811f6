// Pictures of the recycle forms.
#include "pictures.h"

namespace painter {

PictureList recyclePictures()
{
    return {};
}

} // namespace painter
