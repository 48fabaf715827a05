#include "assets/assets.h"

#include <QtGlobal>

namespace assets {

void load()
{
    Q_INIT_RESOURCE(pictures);
}

} // namespace assets
