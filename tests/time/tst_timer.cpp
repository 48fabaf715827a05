/*
 * Tests platform::Timer driven by a ManualClock. The tests cover re-enabling an enabled timer,
 * full intervals after enabling, stopping on disable, tick order with ties and with a handler that
 * switches a timer off, and resting and waking. The first four tests move time only through
 * advance. The last uses real waits to show that handing a timer to a clock stops real time from
 * moving it.
 */
#include "manual_clock.h"
#include "ui/platform/time/timer.h"

#include <QSignalSpy>
#include <QTest>

class TimerTest : public QObject
{
    Q_OBJECT

private slots:
    // The rules of tst_timer_real_time on a clock that the test moves on,
    // exactly.
    void onAClockEnablingAnEnabledTimerKeepsItsCountdown();
    void onAClockEnablingStartsAFullIntervalAndDisablingStops();
    void onAClockTicksComeInTheOrderTheyFallDue();
    void onAClockRestingSkipsTicksUntilWoken();
    void aTimerHandedToAClockLeavesRealTime();
};

// fast ticks every millisecond and re-enables slow each time. If that restarted slow's countdown,
// slow would never reach 100 ms. Instead it ticks at 100, 200, 300, 400 and 500, which makes 5 by
// 550.
void TimerTest::onAClockEnablingAnEnabledTimerKeepsItsCountdown()
{
    ManualClock clock;
    platform::Timer slow(100, true);
    clock.takeOver(&slow);
    platform::Timer fast(1, true);
    clock.takeOver(&fast);
    connect(&fast, &platform::Timer::tick, &slow, [&slow] { slow.setEnabled(true); });
    QSignalSpy slowTicks(&slow, &platform::Timer::tick);
    QSignalSpy fastTicks(&fast, &platform::Timer::tick);

    clock.advance(550);
    QCOMPARE(slowTicks.count(), 5);
    QCOMPARE(fastTicks.count(), 550);
}

void TimerTest::onAClockEnablingStartsAFullIntervalAndDisablingStops()
{
    ManualClock clock;
    platform::Timer timer(200, false);
    clock.takeOver(&timer);
    QSignalSpy ticks(&timer, &platform::Timer::tick);
    // Disabled from construction, so 1000 ms bring no tick.
    clock.advance(1000);
    QCOMPARE(ticks.count(), 0);

    timer.setEnabled(true);
    // Enabled at 1000, so the tick is due at 1200; 199 ms fall one short, and the next millisecond
    // ticks.
    clock.advance(199);
    QCOMPARE(ticks.count(), 0);
    clock.advance(1);
    QCOMPARE(ticks.count(), 1);

    // Disabled and enabled again mid-way: the countdown starts over.
    clock.advance(120);
    // At 1320 the timer is disabled and enabled again, so the next tick is due at 1520, not 1400.
    timer.setEnabled(false);
    timer.setEnabled(true);
    clock.advance(199);
    QCOMPARE(ticks.count(), 1);
    clock.advance(1);
    QCOMPARE(ticks.count(), 2);

    timer.setEnabled(false);
    clock.advance(5000);
    QCOMPARE(ticks.count(), 2);
}

void TimerTest::onAClockTicksComeInTheOrderTheyFallDue()
{
    ManualClock clock;
    QStringList order;
    platform::Timer often(30, true);
    clock.takeOver(&often);
    platform::Timer seldom(70, true);
    clock.takeOver(&seldom);
    platform::Timer tie(60, true);
    clock.takeOver(&tie);
    connect(&often, &platform::Timer::tick, &often, [&] { order << QStringLiteral("often@%1").arg(clock.nowMs()); });
    connect(&seldom, &platform::Timer::tick, &seldom, [&] { order << QStringLiteral("seldom@%1").arg(clock.nowMs()); });
    connect(&tie, &platform::Timer::tick, &tie, [&] {
        order << QStringLiteral("tie@%1").arg(clock.nowMs());
        // Switched off by a tick that falls due at the same moment: it
        // does not tick again.
        often.setEnabled(false);
    });

    // Started in the order often, seldom, tie. often ticks at 30 and 60, and at 60 tie follows it
    // as the later start. tie's handler disables often, so there is no often@90. seldom ticks at
    // 70 and 140, and tie ticks again at 120.
    clock.advance(140);
    QCOMPARE(order, (QStringList{"often@30", "often@60", "tie@60", "seldom@70", "tie@120",
                                 "seldom@140"}));
    QCOMPARE(clock.nowMs(), 140);
}

void TimerTest::onAClockRestingSkipsTicksUntilWoken()
{
    ManualClock clock;
    platform::Timer timer(10, true);
    clock.takeOver(&timer);
    QSignalSpy ticks(&timer, &platform::Timer::tick);
    // Resting keeps the timer enabled but stops its countdown, and setEnabled(true) on an enabled
    // timer does not wake it. wake starts a full 10 ms interval.
    timer.rest();
    QVERIFY(timer.isEnabled());
    QVERIFY(!clock.isCounting(timer));
    clock.advance(100);
    QCOMPARE(ticks.count(), 0);

    timer.setEnabled(true);
    QVERIFY(!clock.isCounting(timer));
    timer.wake();
    QVERIFY(clock.isCounting(timer));
    clock.advance(9);
    QCOMPARE(ticks.count(), 0);
    clock.advance(1);
    QCOMPARE(ticks.count(), 1);
}

void TimerTest::aTimerHandedToAClockLeavesRealTime()
{
    // Handed over counting, resting or disabled, a timer keeps its state on
    // the clock, and real time no longer moves it.
    platform::Timer counting(10, true);
    platform::Timer resting(10, true);
    resting.rest();
    platform::Timer disabled(10, false);
    QSignalSpy countingTicks(&counting, &platform::Timer::tick);
    QSignalSpy restingTicks(&resting, &platform::Timer::tick);
    QSignalSpy disabledTicks(&disabled, &platform::Timer::tick);
    // 5 ms of real time, short of the 10 ms interval.
    QTest::qWait(5);

    ManualClock clock;
    for (platform::Timer *timer : {&counting, &resting, &disabled})
        clock.takeOver(timer);
    // 60 ms of real time would cover several real ticks.
    QTest::qWait(60);
    QCOMPARE(countingTicks.count(), 0);
    QVERIFY(clock.isCounting(counting));
    QVERIFY(!clock.isCounting(resting));
    QVERIFY(resting.isEnabled());
    QVERIFY(!clock.isCounting(disabled));

    // The counting timer's interval is counted on the clock's own time, from 0, so it is due at 10
    // whatever real time has passed.
    clock.advance(10);
    QCOMPARE(countingTicks.count(), 1);
    QCOMPARE(restingTicks.count(), 0);
    QCOMPARE(disabledTicks.count(), 0);
    // Woken and enabled at 10, both are due at 20, together with counting's second tick.
    resting.wake();
    disabled.setEnabled(true);
    clock.advance(10);
    QCOMPARE(countingTicks.count(), 2);
    QCOMPARE(restingTicks.count(), 1);
    QCOMPARE(disabledTicks.count(), 1);
}

QTEST_GUILESS_MAIN(TimerTest)
#include "tst_timer.moc"
