#pragma once

#include <QObject>
#include <QTimer>

namespace platform {

// A timer with an enabled flag. Enabling a disabled timer starts a full
// interval; enabling one that is already enabled leaves its countdown running
// (a plain QTimer::start() would restart it). Disabling stops it.
class Timer : public QObject
{
    Q_OBJECT

public:
    explicit Timer(int intervalMs, bool enabled, QObject *parent = nullptr);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_timer.isActive(); }

    int interval() const { return m_timer.interval(); }

signals:
    void tick();

private:
    QTimer m_timer;
};

} // namespace platform
