/*
 * Lets Return and keypad Enter click buttons once per press.
 */
#include "ui/platform/widgets/button.h"

#include <QKeyEvent>

namespace platform {

bool clickOnEnter(QAbstractButton *button, QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier, which is ignored; any other modifier leaves the
    // key alone.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || !plain)
        return false;
    event->accept();
    if (!event->isAutoRepeat())
        button->click();
    return true;
}

void Button::keyPressEvent(QKeyEvent *event)
{
    if (!clickOnEnter(this, event))
        QPushButton::keyPressEvent(event);
}

} // namespace platform
