#include "ui/platform/widgets/reachable.h"

#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace platform {

bool isReachable(const QWidget *widget)
{
    // The modal window itself is reachable; every other window waits for it.
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == widget->window();
}

void keepShutWhileUnreachable(QMenu *menu, QWidget *window)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, window] {
        // Qt offers no way to keep it from opening: it closes right after.
        if (!isReachable(window))
            QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
    });
}

} // namespace platform
