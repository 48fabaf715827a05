#include "ui/platform/widgets/reachable.h"

#include <QApplication>
#include <QWidget>

namespace platform {

bool isReachable(const QWidget *widget)
{
    // The modal window itself is reachable; every other window waits for it.
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == widget->window();
}

} // namespace platform
