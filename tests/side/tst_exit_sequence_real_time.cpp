#include "about_colour.h"
#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"
#include "ui/side/exit_sequence.h"
#include "ui/side/form2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>

// The way out on real time: left alone, the About window that the way out
// shows ends the program two seconds later.
class ExitSequenceRealTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        assets::load();
        platform::applyClassicLook();
    }

    void endTimerOnRealTime();
};

void ExitSequenceRealTimeTest::endTimerOnRealTime()
{
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    ExitSequence sequence;
    QPointer<Form2> about;
    int calls = 0;
    bool windowShown = false;
    int colourIndex = -1;
    connect(&sequence, &ExitSequence::programShouldEnd, this, [&] {
        ++calls;
        windowShown = about && about->isVisible();
        colourIndex = about ? shownColourIndex(*about) : -1;
    });

    QElapsedTimer clock;
    clock.start();
    sequence.start();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *shown = qobject_cast<Form2 *>(window); shown && shown->isVisible())
            about = shown;
    }
    QVERIFY(about);
    QTRY_VERIFY_WITH_TIMEOUT(calls > 0, 4000);
    QVERIFY2(clock.elapsed() >= 1900 && clock.elapsed() <= 3500,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY(windowShown);
    QCOMPARE(colourIndex, 3);

    // Here the program would end; the window that ended it is still open.
    about->deleteLater();
    QTRY_VERIFY(about.isNull());
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
}

QTEST_MAIN(ExitSequenceRealTimeTest)
#include "tst_exit_sequence_real_time.moc"
