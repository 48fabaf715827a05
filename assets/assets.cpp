#include "assets/assets.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be named from the global namespace.
static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
    Q_INIT_RESOURCE(drawn_pictures);
    Q_INIT_RESOURCE(packed_pictures);
}

void assets::load()
{
    initPictures();
}
