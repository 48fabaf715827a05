#pragma once

#include <QPushButton>

class QKeyEvent;

namespace platform {

// Return and the keypad's Enter click the focused button, as Space does,
// wherever it stands: Qt's own buttons take those keys in a dialog only, and
// there click again and again while the key is held down. One press is one
// click. Returns whether the key was one of them.
bool clickOnEnter(QAbstractButton *button, QKeyEvent *event);

// A command button that takes Return and the keypad's Enter (clickOnEnter).
class Button : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;
    // What the style is told of the button as it lays out its caption.
    using QPushButton::initStyleOption;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace platform
