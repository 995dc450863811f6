// Pictures of the load forms.
#include "pictures.h"

namespace painter {

PictureList loadPictures()
{
    return {};
}

} // namespace painter
