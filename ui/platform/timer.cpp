#include "ui/platform/timer.h"

namespace platform {

Timer::Timer(int intervalMs, bool enabled, QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    // Short intervals ask for the fastest ticking the system allows; coarse
    // timers would stretch them.
    m_timer.setTimerType(intervalMs < 20 ? Qt::PreciseTimer : Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &Timer::tick);
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

void Timer::rest()
{
    m_timer.stop();
}

void Timer::wake()
{
    if (m_enabled && !m_timer.isActive())
        m_timer.start();
}

} // namespace platform
