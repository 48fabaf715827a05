#pragma once

#include <QObject>

#include <vector>

namespace platform {

class Timer;

// A clock that only moves when told to. Timers made on it tick as the clock
// is advanced, in the order their ticks fall due, so that a test can run
// seconds of animation at once and exactly.
class ManualClock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    qint64 nowMs() const { return m_nowMs; }

    // Moves the clock on by ms milliseconds, ticking every timer whose tick
    // falls due on the way; what a tick enables or disables takes effect
    // from that moment.
    void advance(qint64 ms);

private:
    friend class Timer;
    void attach(Timer *timer);
    void detach(Timer *timer);
    Timer *nextDue(qint64 untilMs) const;
    quint64 nextStartOrder() { return ++m_starts; }

    qint64 m_nowMs = 0;
    quint64 m_starts = 0;
    std::vector<Timer *> m_timers;
};

} // namespace platform
