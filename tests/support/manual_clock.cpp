/*
 * Simulates time for timers: each started timer holds one countdown with a due time. advance
 * repeatedly takes the earliest countdown due within the target, sets the time to it, reschedules
 * it one interval on and emits tick, so handlers see nowMs at the due moment. An application-wide
 * event filter hands over the timers of each window as it shows.
 */
#include "manual_clock.h"

#include "ui/platform/time/timer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

using platform::Timer;

void ManualClock::takeOverWindowsAsTheyShow()
{
    // One clock at a time follows the windows: the one that asked last.
    static QPointer<ManualClock> following;
    // Removes the previous follower's filter; the QPointer reads null once that clock has been
    // destroyed.
    if (following)
        QCoreApplication::instance()->removeEventFilter(following);
    following = this;
    QCoreApplication::instance()->installEventFilter(this);
}

void ManualClock::takeOver(QObject *object)
{
    if (auto *timer = qobject_cast<Timer *>(object))
        timer->runOn(this);
    for (Timer *timer : object->findChildren<Timer *>())
        timer->runOn(this);
}

bool ManualClock::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->isWindow())
        takeOver(watched);
    // Never consumes the event.
    return false;
}

void ManualClock::advance(qint64 ms)
{
    const qint64 untilMs = m_nowMs + ms;
    // Rescanned after every tick because a handler may start or stop timers.
    while (Countdown *due = nextDue(untilMs)) {
        m_nowMs = due->dueMs;
        Timer *timer = due->timer;
        // Rescheduled before the tick is emitted, so a handler that stops or restarts the timer
        // has the last word. With interval 30, the tick due at 30 is next due at 60.
        due->dueMs += timer->interval();
        emit timer->tick();
    }
    m_nowMs = untilMs;
}

bool ManualClock::isCounting(const Timer &timer) const
{
    return std::any_of(m_counting.begin(), m_counting.end(),
                       [&timer](const Countdown &countdown) { return countdown.timer == &timer; });
}

void ManualClock::start(Timer &timer)
{
    // Dropping any old countdown keeps at most one per timer and gives a restart a new, later
    // start order.
    stop(timer);
    m_counting.push_back({&timer, m_nowMs + timer.interval(), ++m_starts});
}

void ManualClock::stop(Timer &timer)
{
    std::erase_if(m_counting, [&timer](const Countdown &countdown) { return countdown.timer == &timer; });
}

void ManualClock::forget(Timer &timer)
{
    stop(timer);
}

ManualClock::Countdown *ManualClock::nextDue(qint64 untilMs)
{
    Countdown *next = nullptr;
    for (Countdown &countdown : m_counting) {
        if (countdown.dueMs > untilMs)
            continue;
        // Earliest due wins, and at equal due times the earlier start wins.
        if (!next || countdown.dueMs < next->dueMs
            || (countdown.dueMs == next->dueMs && countdown.startOrder < next->startOrder))
            next = &countdown;
    }
    return next;
}
