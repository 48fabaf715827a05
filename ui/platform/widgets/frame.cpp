/*
 * Holds back caption font handling while the frame is hidden and replays it when the frame shows.
 */
#include "ui/platform/widgets/frame.h"

#include <QEvent>

namespace platform {

void Frame::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange && !isVisibleTo(window())) {
        m_measureWhenShown = true;
        QWidget::changeEvent(event);
        return;
    }
    QGroupBox::changeEvent(event);
}

void Frame::showEvent(QShowEvent *event)
{
    if (m_measureWhenShown) {
        m_measureWhenShown = false;
        QEvent fontChange(QEvent::FontChange);
        // Handled before the base show so the caption is measured before the frame appears.
        QGroupBox::changeEvent(&fontChange);
    }
    QGroupBox::showEvent(event);
}

} // namespace platform
