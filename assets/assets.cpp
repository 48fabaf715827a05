#include "assets/assets.h"

#include <QtGlobal>

// The resource initialiser must be named from the global namespace.
static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(drawn_pictures);
    Q_INIT_RESOURCE(packed_pictures);
}

namespace assets {

void load()
{
    initPictures();
}

} // namespace assets
