#include "ui/platform/time/timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

// The timers on real time.
class TimerRealTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void enablingAnEnabledTimerKeepsItsCountdown();
    void enablingADisabledTimerStartsAFullInterval();
    void disablingStops();
    void restingSkipsTicksUntilWoken();
};

void TimerRealTimeTest::enablingAnEnabledTimerKeepsItsCountdown()
{
    // A 1-ms timer enables a 100-ms one on every tick, as the slide does with
    // the caption timer; the 100-ms timer must still tick every 100 ms.
    platform::Timer slow(100, true);
    platform::Timer fast(1, true);
    connect(&fast, &platform::Timer::tick, &slow, [&slow] { slow.setEnabled(true); });
    QSignalSpy ticks(&slow, &platform::Timer::tick);

    QTest::qWait(550);
    QVERIFY2(ticks.count() >= 4, qPrintable(QString::number(ticks.count())));
    QVERIFY(ticks.count() <= 6);
}

void TimerRealTimeTest::enablingADisabledTimerStartsAFullInterval()
{
    // A coarse timer may tick up to 5% early (190 ms of 200), and the clock
    // reads whole milliseconds; a countdown that went on would tick after
    // 80 ms.
    constexpr qint64 kFullIntervalAtLeastMs = 185;
    platform::Timer timer(200, false);
    QVERIFY(!timer.isEnabled());
    QSignalSpy ticks(&timer, &platform::Timer::tick);
    QElapsedTimer clock;
    clock.start();
    timer.setEnabled(true);
    QVERIFY(ticks.wait(1000));
    QVERIFY2(clock.elapsed() >= kFullIntervalAtLeastMs, qPrintable(QString::number(clock.elapsed())));

    // Disabled and enabled again mid-way: the countdown starts over.
    QTest::qWait(120);
    timer.setEnabled(false);
    timer.setEnabled(true);
    clock.restart();
    QVERIFY(ticks.wait(1000));
    QVERIFY2(clock.elapsed() >= kFullIntervalAtLeastMs, qPrintable(QString::number(clock.elapsed())));
}

void TimerRealTimeTest::disablingStops()
{
    platform::Timer timer(20, true);
    QSignalSpy ticks(&timer, &platform::Timer::tick);
    QVERIFY(ticks.wait(1000));
    timer.setEnabled(false);
    QVERIFY(!timer.isEnabled());
    const int seen = ticks.count();
    QTest::qWait(100);
    QCOMPARE(ticks.count(), seen);
    QCOMPARE(timer.interval(), 20);
}

void TimerRealTimeTest::restingSkipsTicksUntilWoken()
{
    platform::Timer timer(10, true);
    QSignalSpy ticks(&timer, &platform::Timer::tick);
    timer.rest();
    QVERIFY(timer.isEnabled());
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);

    // Enabling a resting timer leaves it resting: it is enabled already.
    timer.setEnabled(true);
    QTest::qWait(40);
    QCOMPARE(ticks.count(), 0);

    timer.wake();
    QVERIFY(ticks.wait(1000));

    // A disabled timer neither rests nor wakes.
    timer.setEnabled(false);
    timer.wake();
    QVERIFY(!timer.isEnabled());
    const int seen = ticks.count();
    QTest::qWait(40);
    QCOMPARE(ticks.count(), seen);
}

QTEST_GUILESS_MAIN(TimerRealTimeTest)
#include "tst_timer_real_time.moc"
