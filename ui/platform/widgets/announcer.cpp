#include "ui/platform/widgets/announcer.h"

#include "ui/platform/widgets/accessible_factory.h"

#include <QEvent>

namespace platform {

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    seeThrough<Announcer, AccessibleAs<QAccessible::Notification>>();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // Nothing to tell until the first text.
    hide();
}

void Announcer::announce(const QString &text)
{
    m_waiting = text;
    if (window()->isActiveWindow()) {
        tellWhenSettled();
        return;
    }
    // Installed again, a filter stays one.
    window()->installEventFilter(this);
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && watched == window()) {
        window()->removeEventFilter(this);
        tellWhenSettled();
    }
    return QWidget::eventFilter(watched, event);
}

void Announcer::tellWhenSettled()
{
    // The focus moves on within the key press, click or activation that
    // brought the text; told after it, the text is not cut off by what a
    // screen reader says about the focus.
    QMetaObject::invokeMethod(this, &Announcer::tell, Qt::QueuedConnection);
}

void Announcer::tell()
{
    if (!m_waiting)
        return;
    setAccessibleName(*m_waiting);
    m_waiting.reset();
    // Shown anew, the notification is spoken anew, also with the same text.
    hide();
    show();
}

} // namespace platform
