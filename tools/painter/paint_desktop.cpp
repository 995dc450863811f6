// Pictures of the desktop forms.
#include "pictures.h"

namespace painter {

PictureList desktopPictures()
{
    return {};
}

} // namespace painter
