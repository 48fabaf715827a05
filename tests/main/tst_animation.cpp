#include "form1_fixture.h"

#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/widgets/picture_box.h"
#include "ui/platform/time/timer.h"

#include <QElapsedTimer>
#include <QTest>

class AnimationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        assets::load();
        platform::applyClassicLook();
    }

    void slideUncoversTheCalculatorAfter47Ticks();
    void halvesStopOnceOutOfSight();
    void timer2StartsTheSlideOnce();
    void clickOnAHalfStartsTheSlide();
    void captionTypesItselfInCyclesOf28();
    void blinkEvery50Ticks();
    void slideStartsByItselfAfterThreeSeconds();
    void slideStartsOnRealTime();
};

void AnimationTest::slideUncoversTheCalculatorAfter47Ticks()
{
    Form1Fixture f;
    for (int tick = 0; tick < 46; ++tick)
        f.window->Timer1_Timer();
    // A strip of each half still shows.
    QCOMPARE(f.window->picLeftTwips(0) + 2335, 35);
    QCOMPARE(4605 - f.window->picLeftTwips(1), 25);
    QVERIFY(f.c().pic[0]->geometry().right() >= 0);
    QVERIFY(!f.c().pic[0]->isHidden());
    QVERIFY(!f.c().pic[1]->isHidden());

    f.window->Timer1_Timer();
    QCOMPARE(f.window->picLeftTwips(0) + 2335, -15);
    QCOMPARE(f.window->picLeftTwips(1), 4630);
    QVERIFY(!f.c().client->rect().intersects(f.c().pic[0]->geometry()));
    QVERIFY(!f.c().client->rect().intersects(f.c().pic[1]->geometry()));
    QVERIFY(f.c().pic[0]->isHidden());
    QVERIFY(f.c().pic[1]->isHidden());
    QCOMPARE(f.c().client->childAt(f.c().Command1->geometry().center()), f.c().Command1);
    QVERIFY(f.c().Timer3->isEnabled());
}

void AnimationTest::halvesStopOnceOutOfSight()
{
    Form1Fixture f;
    f.window->pic_Click(0);
    for (int tick = 0; tick < 5000; ++tick)
        f.window->Timer1_Timer();
    QCOMPARE(f.window->picLeftTwips(0), -2350);
    QCOMPARE(f.window->picLeftTwips(1), 4630);
    // With nothing left to move, the slide timer stays enabled but rests
    // until the caption timer switches itself off and wakes it.
    QVERIFY(f.c().Timer1->isEnabled());
    QVERIFY(!f.clock.isCounting(*f.c().Timer1));
    for (int tick = 0; tick < 27; ++tick)
        f.window->Timer3_Timer();
    QVERIFY(!f.clock.isCounting(*f.c().Timer1));
    f.window->Timer3_Timer();
    QVERIFY(!f.c().Timer3->isEnabled());
    QVERIFY(f.clock.isCounting(*f.c().Timer1));
}

void AnimationTest::timer2StartsTheSlideOnce()
{
    Form1Fixture f;
    QVERIFY(!f.c().Timer1->isEnabled());
    f.window->Timer2_Timer();
    QVERIFY(f.c().Timer1->isEnabled());
    QVERIFY(!f.c().Timer2->isEnabled());
}

void AnimationTest::clickOnAHalfStartsTheSlide()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTest::mouseClick(f.c().pic[1], Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(f.c().Timer1->isEnabled());
    f.clock.advance(46);
    QVERIFY(f.window->picLeftTwips(1) < 4605);
    f.clock.advance(1);
    QCOMPARE(f.window->picLeftTwips(1), 4630);
    // The later tick of the opening timer only switches it off.
    f.window->Timer2_Timer();
    QVERIFY(!f.c().Timer2->isEnabled());
    QVERIFY(f.c().Timer1->isEnabled());
    QCOMPARE(f.window->picLeftTwips(1), 4630);
}

void AnimationTest::captionTypesItselfInCyclesOf28()
{
    Form1Fixture f;
    QStringList captions;
    QStringList buttons;
    for (int tick = 0; tick < 29; ++tick) {
        f.window->Timer1_Timer(); // keeps the caption timer enabled
        f.window->Timer3_Timer();
        captions << f.window->windowTitle();
        buttons << f.c().Command3->text();
    }
    QCOMPARE(captions.at(0), QStringLiteral("T"));
    QCOMPARE(captions.at(2), QStringLiteral("The"));
    QCOMPARE(captions.at(12), QStringLiteral("The Amberdoor"));
    QCOMPARE(captions.at(13), QStringLiteral("The Amberdoor."));
    QCOMPARE(captions.at(27), QStringLiteral("The Amberdoor."));
    QCOMPARE(captions.at(28), QStringLiteral("T"));
    QCOMPARE(buttons.at(0), QStringLiteral("M"));
    QCOMPARE(buttons.at(4), QStringLiteral("MORE>"));
    QCOMPARE(buttons.at(5), QStringLiteral("MORE>>"));
    QCOMPARE(buttons.at(27), QStringLiteral("MORE>>"));
    QCOMPARE(buttons.at(28), QStringLiteral("M"));

    // Step 28 switches the caption timer off; the next slide tick enables it.
    for (int tick = 0; tick < 27; ++tick)
        f.window->Timer3_Timer();
    QVERIFY(!f.c().Timer3->isEnabled());
    f.window->Timer1_Timer();
    QVERIFY(f.c().Timer3->isEnabled());
}

void AnimationTest::blinkEvery50Ticks()
{
    Form1Fixture f;
    const auto tick = [&](int count) {
        for (int i = 0; i < count; ++i)
            f.window->Timer3_Timer();
    };
    tick(49);
    QVERIFY(f.c().lblclk->isHidden());
    QCOMPARE(f.window->clickHereTag(), QStringLiteral("off"));
    tick(1);
    QVERIFY(!f.c().lblclk->isHidden());
    QVERIFY(!f.c().Picture4->isHidden());
    QCOMPARE(f.window->clickHereTag(), QStringLiteral("no"));
    tick(49);
    QVERIFY(!f.c().lblclk->isHidden());
    tick(1);
    QVERIFY(f.c().lblclk->isHidden());
    QVERIFY(f.c().Picture4->isHidden());
    QCOMPARE(f.window->clickHereTag(), QStringLiteral("off"));
    tick(50);
    QVERIFY(!f.c().lblclk->isHidden());
}

void AnimationTest::slideStartsByItselfAfterThreeSeconds()
{
    Form1Fixture f;
    const auto at = [&f](qint64 ms) { f.clock.advance(ms - f.clock.nowMs()); };

    at(2999);
    QCOMPARE(f.window->picLeftTwips(0), 0);
    QVERIFY(!f.c().Timer1->isEnabled());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("The Amberdoor"));
    at(3000);
    QVERIFY(f.c().Timer1->isEnabled());
    QVERIFY(!f.c().Timer2->isEnabled());
    // 47 ticks of a millisecond open the frame.
    at(3046);
    QVERIFY(f.window->picLeftTwips(1) < 4605);
    at(3047);
    QCOMPARE(f.window->picLeftTwips(1), 4630);

    // The first slide tick enabled the caption timer: a letter every 100 ms,
    // although the slide keeps enabling it.
    at(3100);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("The Amberdoor"));
    at(3101);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("T"));
    at(4401);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("The Amberdoor."));
    // The 28th step switches the caption timer off; the slide timer, woken,
    // switches it on a millisecond later for a fresh cycle.
    at(5801);
    QVERIFY(!f.c().Timer3->isEnabled());
    at(5802);
    QVERIFY(f.c().Timer3->isEnabled());
    at(5902);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("T"));
    // Fifty caption steps after the first, "Click Here" shows.
    at(8001);
    QVERIFY(f.c().lblclk->isHidden());
    at(8002);
    QVERIFY(!f.c().lblclk->isHidden());
    QVERIFY(!f.c().Picture4->isHidden());
}

void AnimationTest::slideStartsOnRealTime()
{
    // No test clock here: the window's timers run on real time.
    QTemporaryDir folder;
    settings::SettingsStore store(folder.path());
    ScriptedDialogs dialogs;
    Form1 window(dialogs, store);
    window.Form_Load();
    QElapsedTimer clock;
    clock.start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY_WITH_TIMEOUT(window.picLeftTwips(1) == 4630, 6000);
    QVERIFY2(clock.elapsed() >= 2900, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("The Amberdoor."), 4000);
}

QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"
