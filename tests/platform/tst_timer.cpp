#include "ui/platform/timer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    void enablingAnEnabledTimerKeepsItsCountdown();
    void enablingADisabledTimerStartsAFullInterval();
    void disablingStops();
    void restingSkipsTicksUntilWoken();
};

void TimerTest::enablingAnEnabledTimerKeepsItsCountdown()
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

void TimerTest::enablingADisabledTimerStartsAFullInterval()
{
    platform::Timer timer(200, false);
    QVERIFY(!timer.isEnabled());
    QSignalSpy ticks(&timer, &platform::Timer::tick);
    QElapsedTimer clock;
    clock.start();
    timer.setEnabled(true);
    QVERIFY(ticks.wait(1000));
    QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));

    // Disabled and enabled again mid-way: the countdown starts over.
    QTest::qWait(120);
    timer.setEnabled(false);
    timer.setEnabled(true);
    clock.restart();
    QVERIFY(ticks.wait(1000));
    QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
}

void TimerTest::disablingStops()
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

void TimerTest::restingSkipsTicksUntilWoken()
{
    platform::Timer timer(10, true);
    QSignalSpy ticks(&timer, &platform::Timer::tick);
    timer.rest();
    QVERIFY(timer.isEnabled());
    QVERIFY(timer.isResting());
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);

    // Enabling a resting timer leaves it resting: it is enabled already.
    timer.setEnabled(true);
    QVERIFY(timer.isResting());

    timer.wake();
    QVERIFY(!timer.isResting());
    QVERIFY(ticks.wait(1000));

    // A disabled timer neither rests nor wakes.
    timer.setEnabled(false);
    timer.wake();
    QVERIFY(!timer.isEnabled());
    QVERIFY(!timer.isResting());
    const int seen = ticks.count();
    QTest::qWait(40);
    QCOMPARE(ticks.count(), seen);
}

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_timer.moc"
