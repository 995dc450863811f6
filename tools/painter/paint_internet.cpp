// Pictures of the internet forms.
#include "pictures.h"

namespace painter {

PictureList internetPictures()
{
    return {};
}

} // namespace painter
