#pragma once

#include <QObject>

namespace platform {

class Timer;

// What moves a timer on when real time does not: a timer handed to a clock
// (Timer::runOn) ticks when the clock says so. Tests use a clock that only
// moves when told to, so that seconds of animation run at once and exactly.
class Clock : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The timer's countdown starts afresh: its next tick is a full interval
    // away.
    virtual void start(Timer &timer) = 0;
    virtual void stop(Timer &timer) = 0;
    virtual bool isCounting(const Timer &timer) const = 0;
    // The timer is going away.
    virtual void forget(Timer &timer) = 0;
};

} // namespace platform
