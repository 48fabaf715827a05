#include "ui/platform/widgets/shows_with_window.h"

#include <QWidget>

namespace platform {

bool showsWithItsWindow(const QWidget *widget)
{
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->isHidden())
            return false;
    }
    return true;
}

} // namespace platform
