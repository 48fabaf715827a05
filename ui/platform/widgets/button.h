#pragma once

#include <QPushButton>

namespace platform {

// A command button that Return and the keypad's Enter press when it has the
// focus, as Space does, wherever it stands: Qt's own buttons take those keys
// in a dialog only, and there click again and again while the key is held
// down. One press is one click.
class Button : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace platform
