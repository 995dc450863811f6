// Pictures of the shutdown forms.
#include "pictures.h"

namespace painter {

PictureList shutdownPictures()
{
    return {};
}

} // namespace painter
