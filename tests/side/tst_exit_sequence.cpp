#include "assets/assets.h"
#include "ui/platform/colors.h"
#include "ui/platform/fonts.h"
#include "ui/platform/label.h"
#include "ui/side/exit_sequence.h"
#include "ui/side/form2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// The way out: the main window has closed, the About window stands alone,
// and the program ends two seconds later or as soon as that window closes.
class ExitSequenceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void leftAloneItEndsTheProgramAfterTwoSeconds();
    void closingTheWindowEndsTheProgramAtOnce_data();
    void closingTheWindowEndsTheProgramAtOnce();
    void manyExitsLeaveNoWindowsBehind();

private:
    // What the program looked like when it was told to end.
    struct Ending
    {
        int calls = 0;
        qint64 afterMs = -1;
        bool windowShown = false;
        int colourIndex = -1;
        QColor titleBack;
    };

    Form2 *start();

    Ending m_ending;
    QElapsedTimer m_clock;
    QPointer<Form2> m_about;
    qsizetype m_windowsBefore = 0;
};

void ExitSequenceTest::initTestCase()
{
    assets::load();
    platform::registerFontSubstitutions();
}

void ExitSequenceTest::init()
{
    m_ending = {};
    m_windowsBefore = QApplication::topLevelWidgets().size();
}

void ExitSequenceTest::cleanup()
{
    // A window whose end timer "ended the program" here is still open.
    if (m_about)
        m_about->deleteLater();
    QTRY_VERIFY(m_about.isNull());
    QCOMPARE(QApplication::topLevelWidgets().size(), m_windowsBefore);
}

Form2 *ExitSequenceTest::start()
{
    m_clock.start();
    m_about = runExitSequence([this] {
        ++m_ending.calls;
        m_ending.afterMs = m_clock.elapsed();
        if (m_about) {
            m_ending.windowShown = m_about->isVisible();
            m_ending.colourIndex = m_about->colourIndex();
            m_ending.titleBack =
                m_about->findChild<platform::Label *>("lbl")->palette().color(QPalette::Window);
        }
    });
    return m_about;
}

void ExitSequenceTest::leftAloneItEndsTheProgramAfterTwoSeconds()
{
    Form2 *about = start();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!about->parentWidget());
    QVERIFY(!about->isModal());
    QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(about->endTimerEnabled());
    QCOMPARE(about->colourIndex(), 2);

    QTRY_VERIFY_WITH_TIMEOUT(m_ending.calls > 0, 4000);
    QVERIFY2(m_ending.afterMs >= 1800 && m_ending.afterMs <= 3000,
             qPrintable(QString::number(m_ending.afterMs)));
    QVERIFY(m_ending.windowShown);
    // The title label changed colour once, at 1500 ms.
    QCOMPARE(m_ending.colourIndex, 3);
    QCOMPARE(m_ending.titleBack, platform::paletteColor(3));

    // Told once is enough.
    QTest::qWait(2200);
    QCOMPARE(m_ending.calls, 1);
}

void ExitSequenceTest::closingTheWindowEndsTheProgramAtOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << "click";
    QTest::newRow("Enter on OK") << "enter";
    QTest::newRow("Alt+O") << "alt+o";
    QTest::newRow("close box") << "close";
}

void ExitSequenceTest::closingTheWindowEndsTheProgramAtOnce()
{
    QFETCH(QString, how);

    Form2 *about = start();
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto *ok = about->findChild<QPushButton *>("Command1");
    QCOMPARE(QApplication::focusWidget(), ok);

    if (how == "click")
        QTest::mouseClick(ok, Qt::LeftButton);
    else if (how == "enter")
        QTest::keyClick(ok, Qt::Key_Return);
    else if (how == "alt+o")
        QTest::keyClick(about, Qt::Key_O, Qt::AltModifier);
    else
        about->close();

    QTRY_COMPARE_WITH_TIMEOUT(m_ending.calls, 1, 1000);
    QVERIFY2(m_ending.afterMs < 1000, qPrintable(QString::number(m_ending.afterMs)));
    // The window is gone, and with it its end timer.
    QTRY_VERIFY(m_about.isNull());
    QCOMPARE(m_ending.calls, 1);
}

void ExitSequenceTest::manyExitsLeaveNoWindowsBehind()
{
    for (int exit = 0; exit < 200; ++exit) {
        Form2 *about = start();
        if (exit % 2 == 0)
            about->findChild<QPushButton *>("Command1")->click();
        else
            about->close();
        QTRY_VERIFY(m_about.isNull());
    }
    QCOMPARE(m_ending.calls, 200);
}

QTEST_MAIN(ExitSequenceTest)
#include "tst_exit_sequence.moc"
