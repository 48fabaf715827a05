#include "form1_fixture.h"

#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/look/twips.h"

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
};

namespace {

// Where a half of the gilded frame stands: its left edge, in twips.
bool standsAt(const QWidget *half, int leftTwips)
{
    return half->x() == platform::twipsToPixels(leftTwips);
}

} // namespace

void AnimationTest::slideUncoversTheCalculatorAfter47Ticks()
{
    Form1Fixture f;
    QTest::mouseClick(f.c().pic[0], Qt::LeftButton);
    f.advanceUntilTicked(f.c().Timer1, 46);
    // A strip of each half still shows.
    QVERIFY(standsAt(f.c().pic[0], 35 - 2335));
    QVERIFY(standsAt(f.c().pic[1], 4605 - 25));
    QVERIFY(f.c().pic[0]->geometry().right() >= 0);
    QVERIFY(!f.c().pic[0]->isHidden());
    QVERIFY(!f.c().pic[1]->isHidden());

    f.advanceUntilTicked(f.c().Timer1, 1);
    QVERIFY(standsAt(f.c().pic[0], -15 - 2335));
    QVERIFY(standsAt(f.c().pic[1], 4630));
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
    QTest::mouseClick(f.c().pic[0], Qt::LeftButton);
    f.clock.advance(100);
    QVERIFY(standsAt(f.c().pic[0], -2350));
    QVERIFY(standsAt(f.c().pic[1], 4630));
    // With nothing left to move, the slide timer stays enabled but rests
    // until the caption timer switches itself off and wakes it.
    QVERIFY(f.c().Timer1->isEnabled());
    QVERIFY(!f.clock.isCounting(*f.c().Timer1));
    f.advanceUntilTicked(f.c().Timer3, 27);
    QVERIFY(!f.clock.isCounting(*f.c().Timer1));
    f.advanceUntilTicked(f.c().Timer3, 1);
    QVERIFY(!f.c().Timer3->isEnabled());
    QVERIFY(f.clock.isCounting(*f.c().Timer1));
    QVERIFY(standsAt(f.c().pic[0], -2350));
    QVERIFY(standsAt(f.c().pic[1], 4630));
}

void AnimationTest::timer2StartsTheSlideOnce()
{
    Form1Fixture f;
    QVERIFY(!f.c().Timer1->isEnabled());
    f.advanceUntilTicked(f.c().Timer2, 1);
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
    QVERIFY(f.c().pic[1]->x() < platform::twipsToPixels(4605));
    f.clock.advance(1);
    QVERIFY(standsAt(f.c().pic[1], 4630));
    // The later tick of the opening timer only switches it off.
    QVERIFY(f.c().Timer2->isEnabled());
    f.advanceUntilTicked(f.c().Timer2, 1);
    QVERIFY(!f.c().Timer2->isEnabled());
    QVERIFY(f.c().Timer1->isEnabled());
    QVERIFY(standsAt(f.c().pic[1], 4630));
}

void AnimationTest::captionTypesItselfInCyclesOf28()
{
    Form1Fixture f;
    // The slide's first tick enables the caption timer, and keeps it
    // enabled.
    QTest::mouseClick(f.c().pic[0], Qt::LeftButton);
    QStringList captions;
    QStringList buttons;
    for (int tick = 0; tick < 29; ++tick) {
        f.advanceUntilTicked(f.c().Timer3, 1);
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
    f.advanceUntilTicked(f.c().Timer3, 27);
    QVERIFY(!f.c().Timer3->isEnabled());
    f.advanceUntilTicked(f.c().Timer1, 1);
    QVERIFY(f.c().Timer3->isEnabled());
}

void AnimationTest::blinkEvery50Ticks()
{
    Form1Fixture f;
    QTest::mouseClick(f.c().pic[0], Qt::LeftButton);
    const auto tick = [&](int count) { f.advanceUntilTicked(f.c().Timer3, count); };
    tick(49);
    QVERIFY(f.c().lblclk->isHidden());
    QVERIFY(f.c().Picture4->isHidden());
    tick(1);
    QVERIFY(!f.c().lblclk->isHidden());
    QVERIFY(!f.c().Picture4->isHidden());
    tick(49);
    QVERIFY(!f.c().lblclk->isHidden());
    tick(1);
    QVERIFY(f.c().lblclk->isHidden());
    QVERIFY(f.c().Picture4->isHidden());
    tick(50);
    QVERIFY(!f.c().lblclk->isHidden());
}

void AnimationTest::slideStartsByItselfAfterThreeSeconds()
{
    Form1Fixture f;
    const auto at = [&f](qint64 ms) { f.clock.advance(ms - f.clock.nowMs()); };

    at(2999);
    QVERIFY(standsAt(f.c().pic[0], 0));
    QVERIFY(!f.c().Timer1->isEnabled());
    QCOMPARE(f.window->windowTitle(), QStringLiteral("The Amberdoor"));
    at(3000);
    QVERIFY(f.c().Timer1->isEnabled());
    QVERIFY(!f.c().Timer2->isEnabled());
    // 47 ticks of a millisecond open the frame.
    at(3046);
    QVERIFY(f.c().pic[1]->x() < platform::twipsToPixels(4605));
    at(3047);
    QVERIFY(standsAt(f.c().pic[1], 4630));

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

QTEST_MAIN(AnimationTest)
#include "tst_animation.moc"
