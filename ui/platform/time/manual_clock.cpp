/*
 * Moves time by hand for attached timers, emitting each one's due ticks in time order and leaving
 * the clock at the target.
 */
#include "ui/platform/time/manual_clock.h"

#include "ui/platform/time/timer.h"

#include <algorithm>

namespace platform {

void ManualClock::advance(qint64 ms)
{
    const qint64 untilMs = m_nowMs + ms;
    // Searching anew after each tick lets a tick that starts or stops timers change what follows;
    // from 0, a 100 ms timer advanced by 250 ticks at 100 and 200, and is next due at 300.
    while (Timer *due = nextDue(untilMs)) {
        m_nowMs = due->m_dueMs;
        due->m_dueMs += due->interval();
        emit due->tick();
    }
    m_nowMs = untilMs;
}

void ManualClock::attach(Timer *timer)
{
    m_timers.push_back(timer);
}

void ManualClock::detach(Timer *timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

Timer *ManualClock::nextDue(qint64 untilMs) const
{
    // Ties go to the timer that was started first, as with real timers.
    Timer *next = nullptr;
    for (Timer *timer : m_timers) {
        if (!timer->isActive() || timer->m_dueMs > untilMs)
            continue;
        if (!next || timer->m_dueMs < next->m_dueMs
            || (timer->m_dueMs == next->m_dueMs && timer->m_startOrder < next->m_startOrder))
            next = timer;
    }
    return next;
}

} // namespace platform
