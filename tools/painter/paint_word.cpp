// Pictures of the word forms.
#include "pictures.h"

namespace painter {

PictureList wordPictures()
{
    return {};
}

} // namespace painter
