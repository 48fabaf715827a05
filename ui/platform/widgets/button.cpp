#include "ui/platform/widgets/button.h"

#include <QKeyEvent>

namespace platform {

void Button::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // A button that would press itself, or the dialog's default button,
    // keeps Qt's own handling, so that nothing is clicked twice.
    if (!enter || !plain || autoDefault() || isDefault()) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

} // namespace platform
