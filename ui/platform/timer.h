#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

// A timer with an enabled flag. Enabling a disabled timer starts a full
// interval; enabling one that is already enabled leaves its countdown running
// (a plain QTimer::start() would restart it). Disabling stops it.
//
// An enabled timer may also rest: it stays enabled, but skips its ticks
// without waking the program until wake() is called, for as long as its
// owner knows the ticks would change nothing.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(int intervalMs, bool enabled, QObject *parent = nullptr);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    int interval() const { return m_timer.interval(); }

    void rest();
    // Ticks again from a full interval on; nothing when not resting.
    void wake();
    bool isResting() const { return m_enabled && !m_timer.isActive(); }

signals:
    void tick();

private:
    QTimer m_timer;
    bool m_enabled = false;
};

} // namespace platform
