#include "about_colour.h"
#include "assets/assets.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "manual_clock.h"
#include "ui/side/exit_sequence.h"
#include "ui/side/form2.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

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

    // Starts the way out, with the About window's timers on the test's
    // clock.
    Form2 *start();

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<ExitSequence> m_sequence;
    Ending m_ending;
    qint64 m_startedMs = 0;
    QPointer<Form2> m_about;
    qsizetype m_windowsBefore = 0;
};

void ExitSequenceTest::initTestCase()
{
    assets::load();
    platform::applyClassicLook();
}

void ExitSequenceTest::init()
{
    m_ending = {};
    m_clock = std::make_unique<ManualClock>();
    m_windowsBefore = QApplication::topLevelWidgets().size();
}

void ExitSequenceTest::cleanup()
{
    // A window whose end timer "ended the program" here is still open.
    if (m_about)
        m_about->deleteLater();
    QTRY_VERIFY(m_about.isNull());
    m_sequence.reset();
    m_clock.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), m_windowsBefore);
}

Form2 *ExitSequenceTest::start()
{
    m_sequence = std::make_unique<ExitSequence>();
    connect(m_sequence.get(), &ExitSequence::programShouldEnd, this, [this] {
        ++m_ending.calls;
        m_ending.afterMs = m_clock->nowMs() - m_startedMs;
        if (m_about) {
            m_ending.windowShown = m_about->isVisible();
            m_ending.colourIndex = shownColourIndex(*m_about);
            m_ending.titleBack =
                m_about->findChild<platform::Label *>("lbl")->palette().color(QPalette::Window);
        }
    });
    m_startedMs = m_clock->nowMs();
    m_clock->takeOverWindowsAsTheyShow();
    m_sequence->start();
    // The About window that the way out shows, alone.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *about = qobject_cast<Form2 *>(window); about && about->isVisible())
            m_about = about;
    }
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

    m_clock->advance(1999);
    QCOMPARE(m_ending.calls, 0);
    m_clock->advance(1);
    QCOMPARE(m_ending.calls, 1);
    QCOMPARE(m_ending.afterMs, 2000);
    QVERIFY(m_ending.windowShown);
    // The title label changed colour once, at 1500 ms.
    QCOMPARE(m_ending.colourIndex, 3);
    QCOMPARE(m_ending.titleBack, kSixteenColours.at(3));

    // Told once is enough.
    m_clock->advance(10000);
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
    m_clock->advance(1000);

    if (how == "click")
        QTest::mouseClick(ok, Qt::LeftButton);
    else if (how == "enter")
        QTest::keyClick(ok, Qt::Key_Return);
    else if (how == "alt+o")
        QTest::keyClick(about, Qt::Key_O, Qt::AltModifier);
    else
        about->close();

    QTRY_COMPARE(m_ending.calls, 1);
    QCOMPARE(m_ending.afterMs, 1000);
    // The window is gone, and with it its end timer.
    QTRY_VERIFY(m_about.isNull());
    m_clock->advance(5000);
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
        QCOMPARE(m_ending.calls, exit + 1);
    }
}

QTEST_MAIN(ExitSequenceTest)
#include "tst_exit_sequence.moc"
