#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace platform {

class ManualClock;

// A timer with an enabled flag. Enabling a disabled timer starts a full
// interval; enabling one that is already enabled leaves its countdown running
// (a plain QTimer::start() would restart it). Disabling stops it.
//
// An enabled timer may also rest: it stays enabled, but skips its ticks
// without waking the program until wake() is called, for as long as its
// owner knows the ticks would change nothing.
//
// Timers run on real time, or, for tests, on a ManualClock.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(int intervalMs, bool enabled, QObject *parent = nullptr,
                   ManualClock *clock = nullptr);
    ~Timer() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    int interval() const { return m_intervalMs; }

    void rest();
    // Ticks again from a full interval on; nothing when not resting.
    void wake();
    bool isResting() const { return m_enabled && !isActive(); }

signals:
    void tick();

private:
    friend class ManualClock;

    void start();
    void stop();
    bool isActive() const;

    int m_intervalMs;
    bool m_enabled = false;
    QTimer m_timer;

    QPointer<ManualClock> m_clock;
    bool m_runningOnClock = false;
    qint64 m_dueMs = 0;
    quint64 m_startOrder = 0;
};

} // namespace platform
