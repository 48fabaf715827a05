#pragma once

#include <QObject>

class QWidget;

namespace platform {

// Reports when the keyboard focus leaves a control for another control of
// the same window; the menu bar or a menu, a box or another window taking the
// focus does not count.
// A move made by the keyboard is reported once the key press is done. A
// move made by a mouse press is reported once the click that the press began
// has ended, so that the clicked control gets its click first and whatever
// either of them shows comes one after the other, never one inside the
// other.
class LostFocus : public QObject
{
    Q_OBJECT

public:
    // Watches the control; lives as its child.
    explicit LostFocus(QWidget *control);

signals:
    void lostFocus();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusMoved(Qt::FocusReason reason);

    QWidget *m_control;
    bool m_waitingForRelease = false;
};

} // namespace platform
