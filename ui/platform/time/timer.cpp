#include "ui/platform/time/timer.h"

#include "ui/platform/time/manual_clock.h"

namespace platform {
namespace {

// Below this the timer asks for the fastest ticking the system allows;
// coarse timers would stretch short intervals.
constexpr int kPreciseBelowMs = 20;

} // namespace

Timer::Timer(int intervalMs, bool enabled, QObject *parent, ManualClock *clock)
    : QObject(parent)
    , m_intervalMs(intervalMs)
    , m_clock(clock)
{
    if (m_clock) {
        m_clock->attach(this);
    } else {
        m_timer.setInterval(intervalMs);
        m_timer.setTimerType(intervalMs < kPreciseBelowMs ? Qt::PreciseTimer : Qt::CoarseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
    }
    setEnabled(enabled);
}

Timer::~Timer()
{
    if (m_clock)
        m_clock->detach(this);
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

void Timer::rest()
{
    stop();
}

void Timer::wake()
{
    if (m_enabled && !isActive())
        start();
}

void Timer::start()
{
    if (!m_clock) {
        m_timer.start();
        return;
    }
    m_runningOnClock = true;
    m_dueMs = m_clock->nowMs() + m_intervalMs;
    m_startOrder = m_clock->nextStartOrder();
}

void Timer::stop()
{
    m_timer.stop();
    m_runningOnClock = false;
}

bool Timer::isActive() const
{
    return m_clock ? m_runningOnClock : m_timer.isActive();
}

} // namespace platform
