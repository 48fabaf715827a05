#pragma once

#include <QPushButton>

namespace platform {

// A command button that Return and the keypad's Enter press as Space does,
// wherever it stands. In a dialog Qt's buttons take those keys already (the
// focused one, or the default one); elsewhere, as in a main window, they
// would let them go by. One press is one click: a key held down clicks once.
class Button : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace platform
