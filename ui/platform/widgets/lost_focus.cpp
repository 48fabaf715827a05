#include "ui/platform/widgets/lost_focus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace platform {

LostFocus::LostFocus(QWidget *control)
    : QObject(control)
    , m_control(control)
{
    connect(qApp, &QApplication::focusChanged, this, &LostFocus::focusMoved);
}

void LostFocus::focusMoved(QWidget *old, QWidget *now)
{
    if (old != m_control || !now || now->window() != m_control->window())
        return;
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        QMetaObject::invokeMethod(this, &LostFocus::lostFocus, Qt::QueuedConnection);
        return;
    }
    // The release may come to any control, so the whole application is
    // watched, and only until then.
    m_waitingForRelease = true;
    qApp->installEventFilter(this);
}

bool LostFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_waitingForRelease || event->type() != QEvent::MouseButtonRelease)
        return QObject::eventFilter(watched, event);
    m_waitingForRelease = false;
    qApp->removeEventFilter(this);
    // The click ends first, then the focus loss is told.
    QCoreApplication::sendEvent(watched, event);
    emit lostFocus();
    return true;
}

} // namespace platform
