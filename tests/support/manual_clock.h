#pragma once

#include "ui/platform/time/clock.h"

#include <QPointer>

#include <vector>

namespace platform {
class Timer;
}

// A clock that only moves when told to. Timers it has taken over tick as the
// clock is advanced, in the order their ticks fall due, so that a test can
// run seconds of animation at once and exactly.
//
class ManualClock : public platform::Clock
{
    Q_OBJECT

public:
    using platform::Clock::Clock;

    // The timers among the object and its children from now on run on this
    // clock.
    void takeOver(QObject *object);
    // And so do those of every window shown from now on (such as an About
    // window opened from a menu), as it shows: no time passes on the clock
    // in between, so their countdowns run as if they had been on it from
    // the start. Only the clock that asked last follows the windows.
    void takeOverWindowsAsTheyShow();

    qint64 nowMs() const { return m_nowMs; }

    // Moves the clock on by ms milliseconds, ticking every timer whose tick
    // falls due on the way; what a tick enables or disables takes effect
    // from that moment.
    void advance(qint64 ms);

    // Whether the timer is counting down towards a tick: enabled and not
    // resting.
    bool isCounting(const platform::Timer &timer) const override;

    void start(platform::Timer &timer) override;
    void stop(platform::Timer &timer) override;
    void forget(platform::Timer &timer) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Countdown
    {
        platform::Timer *timer;
        qint64 dueMs;
        // Ties go to the timer that was started first, as with real timers.
        quint64 startOrder;
    };

    Countdown *countdownOf(const platform::Timer &timer);
    Countdown *nextDue(qint64 untilMs);

    qint64 m_nowMs = 0;
    quint64 m_starts = 0;
    std::vector<Countdown> m_counting;
};
