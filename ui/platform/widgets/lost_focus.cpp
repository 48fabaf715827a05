#include "ui/platform/widgets/lost_focus.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWidget>

namespace platform {

LostFocus::LostFocus(QWidget *control)
    : QObject(control)
    , m_control(control)
{
    control->installEventFilter(this);
}

void LostFocus::focusMoved(Qt::FocusReason reason)
{
    // The menu bar or a menu taking the focus, or another window, is no
    // move to another control. Qt has made the new focus widget by now.
    if (reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::ActiveWindowFocusReason)
        return;
    const QWidget *now = QApplication::focusWidget();
    if (!now || now->window() != m_control->window())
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
    if (watched == m_control && event->type() == QEvent::FocusOut)
        focusMoved(static_cast<QFocusEvent *>(event)->reason());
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
