#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

namespace platform {

class Clock;

// A timer with an enabled flag. Enabling a disabled timer starts a full
// interval; enabling one that is already enabled leaves its countdown running
// (a plain QTimer::start() would restart it). Disabling stops it.
//
// An enabled timer may also rest: it stays enabled, but skips its ticks
// without waking the program until wake() is called, for as long as its
// owner knows the ticks would change nothing.
//
// Timers run on real time, unless handed to a Clock.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(int intervalMs, bool enabled, QObject *parent = nullptr);
    ~Timer() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    int interval() const { return m_timer.interval(); }

    void rest() { stop(); }
    // Ticks again from a full interval on; nothing when not resting.
    void wake();

    // From now on the timer ticks when the clock says so, not on real time;
    // a countdown under way starts afresh on the clock.
    void runOn(Clock *clock);

signals:
    void tick();

private:
    void start();
    void stop();
    bool isCounting() const;

    bool m_enabled = false;
    QTimer m_timer;
    QPointer<Clock> m_clock;
};

} // namespace platform
