/*
 * Wraps a QTimer with an enabled flag and an optional clock: start, stop and isCounting send each
 * call to the clock when one is set and to the QTimer otherwise, so resting, waking and enabling
 * work the same on either.
 */
#include "ui/platform/time/timer.h"

#include "ui/platform/time/clock.h"

namespace platform {
namespace {

// Below this the timer asks for the fastest ticking the system allows;
// coarse timers would stretch short intervals.
constexpr int kPreciseBelowMs = 20;

} // namespace

Timer::Timer(int intervalMs, bool enabled, QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(intervalMs < kPreciseBelowMs ? Qt::PreciseTimer : Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
    setEnabled(enabled);
}

// The clock is told before the timer goes, so it keeps no pointer to it; QPointer makes m_clock
// null if the clock went first.
Timer::~Timer()
{
    if (m_clock)
        m_clock->forget(*this);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        start();
    else
        stop();
}

void Timer::wake()
{
    if (m_enabled && !isCounting())
        start();
}

void Timer::runOn(Clock *clock)
{
    if (clock == m_clock)
        return;
    const bool counting = isCounting();
    stop();
    if (m_clock)
        m_clock->forget(*this);
    m_clock = clock;
    if (counting)
        start();
}

void Timer::start()
{
    if (m_clock)
        m_clock->start(*this);
    else
        m_timer.start();
}

void Timer::stop()
{
    m_timer.stop();
    if (m_clock)
        m_clock->stop(*this);
}

bool Timer::isCounting() const
{
    return m_clock ? m_clock->isCounting(*this) : m_timer.isActive();
}

} // namespace platform
