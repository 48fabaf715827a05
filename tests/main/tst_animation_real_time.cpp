#include "form1_fixture.h"

#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"

#include <QElapsedTimer>
#include <QTest>

// The opening animation on real time: no test clock here, the window's
// timers run as they do for a user.
class AnimationRealTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        assets::load();
        platform::applyClassicLook();
    }

    void slideStartsOnRealTime();
};

void AnimationRealTimeTest::slideStartsOnRealTime()
{
    QTemporaryDir folder;
    settings::SettingsStore store(folder.path());
    ScriptedDialogs dialogs;
    Form1 window(dialogs, store);
    window.Form_Load();
    QElapsedTimer clock;
    clock.start();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *rightHalf = window.findChild<QAbstractButton *>("pic1");
    QTRY_VERIFY_WITH_TIMEOUT(rightHalf->isHidden(), 6000);
    // The three-second timer is a coarse one, which may tick up to 5% early.
    QVERIFY2(clock.elapsed() >= 2850, qPrintable(QString::number(clock.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(window.windowTitle(), QStringLiteral("The Amberdoor."), 4000);
}

QTEST_MAIN(AnimationRealTimeTest)
#include "tst_animation_real_time.moc"
