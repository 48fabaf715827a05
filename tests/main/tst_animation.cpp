#include "form1_fixture.h"

#include "assets/assets.h"
#include "ui/platform/label.h"
#include "ui/platform/picture_box.h"
#include "ui/platform/timer.h"

#include <QTest>

class AnimationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { assets::load(); }

    void slideUncoversTheCalculatorAfter47Ticks();
    void halvesStopOnceOutOfSight();
    void timer2StartsTheSlideOnce();
    void clickOnAHalfStartsTheSlide();
    void captionTypesItselfInCyclesOf28();
    void blinkEvery50Ticks();
    void slideStartsByItselfAfterThreeSeconds();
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
    QVERIFY(f.c().Timer1->isResting());
    for (int tick = 0; tick < 27; ++tick)
        f.window->Timer3_Timer();
    QVERIFY(f.c().Timer1->isResting());
    f.window->Timer3_Timer();
    QVERIFY(!f.c().Timer3->isEnabled());
    QVERIFY(!f.c().Timer1->isResting());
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
    QTRY_VERIFY(f.window->picLeftTwips(1) >= 4605);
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
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTest::qWait(2500);
    QCOMPARE(f.window->picLeftTwips(0), 0);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("The Amberdoor"));
    QTRY_VERIFY_WITH_TIMEOUT(f.window->picLeftTwips(1) == 4630, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(f.window->windowTitle(), QStringLiteral("The Amberdoor."), 3000);
    // The typing starts over, cycle after cycle.
    QTRY_COMPARE_WITH_TIMEOUT(f.window->windowTitle(), QStringLiteral("T"), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(f.window->windowTitle(), QStringLiteral("The Amberdoor."), 3000);
    // Five seconds of caption ticks later, "Click Here" shows.
    QTRY_VERIFY_WITH_TIMEOUT(!f.c().lblclk->isHidden(), 7000);
}

QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"
