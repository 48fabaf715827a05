/*
 * Qt Test cases for the main window's doors: each story door starts the wizard, the Help and Logic
 * menus open modal windows over the window, a close hands over to an ExitSequence, and a close
 * made while a modal box is up is refused. Each test builds its own Form1Fixture, shows the window
 * and waits until it is exposed. The fixture's clock drives the timers, and its dialogs stub
 * answers and logs messages as scripted. Modal windows are checked from singleShot(0) lambdas, and
 * the code after trigger() reads what those lambdas stored.
 */
#include "about_colour.h"
#include "form1_fixture.h"

#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/widgets/label.h"
#include "ui/side/exit_sequence.h"
#include "ui/side/form2.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// The three texts the dialogs log holds, in this order, once a story door starts the wizard with
// Ok then Cancel scripted as answers.
const QString kOpening = QStringLiteral(
    "message: Simply follow the instructions to make your wishes of summer love come true");
const QString kFirstPrompt = QStringLiteral("input: Enter your sweet name");
const QString kInterrupted = QStringLiteral("message: Zaroro ZareVuvur Interruped!!!");

} // namespace

class DoorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        assets::load();
        platform::applyClassicLook();
    }

    void everyStoryDoorStartsTheWizard_data();
    void everyStoryDoorStartsTheWizard();
    void aboutAndLogicOpenModalOverTheWindow();
    void closingShowsTheAboutWindowAndEndsLater();
    void closeRequestedOverAModalBoxIsTurnedDown();
};

// "mnustory" names a menu action rather than a widget, so that row triggers the action instead of
// clicking it.
void DoorsTest::everyStoryDoorStartsTheWizard_data()
{
    QTest::addColumn<QString>("door");
    QTest::newRow("heart") << "Picture1";
    QTest::newRow("arrow") << "Picture4";
    QTest::newRow("blinking label") << "lblclk";
    QTest::newRow("story frame label") << "Label7";
    QTest::newRow("menu") << "mnustory";
}

void DoorsTest::everyStoryDoorStartsTheWizard()
{
    QFETCH(QString, door);
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The frame opens; "Click Here" shows with the caption timer's 50th tick.
    f.openFrame();
    // "Click Here" must already show and the lower frames must be open, or clicking lblclk or
    // Label7 could not reach a visible control.
    f.advanceUntilTicked(f.c().Timer3, 50);
    f.showMore();
    QVERIFY(!f.c().lblclk->isHidden());

    f.dialogs.answerMessages({platform::Dialogs::Answer::Ok, platform::Dialogs::Answer::Cancel});
    if (door == "mnustory") {
        f.c().mnustory->trigger();
    } else {
        auto *control = f.window->findChild<QWidget *>(door);
        // findChild returns null for an unknown name, so the row stops here instead of clicking
        // nothing.
        QVERIFY(control);
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(3, 3));
    }
    QCOMPARE(f.dialogs.log(), (QStringList{kOpening, kFirstPrompt, kInterrupted}));
}

void DoorsTest::aboutAndLogicOpenModalOverTheWindow()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // Counted with every control of the window made, the lower frames' too.
    f.c();
    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    QSignalSpy closes(f.window.get(), &Form1::closeAccepted);

    // The About window of the Help menu runs on the window's clock, and its
    // end timer never comes on, however long it is open.
    QString caption;
    int endings = -1;
    // The lambda runs once the About window's own event loop is turning. QTRY_VERIFY keeps the
    // events flowing until Form2 is the active modal widget.
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(qobject_cast<Form2 *>(QApplication::activeModalWidget()));
        auto *about = qobject_cast<Form2 *>(QApplication::activeModalWidget());
        QCOMPARE(about->parentWidget(), f.window.get());
        caption = about->windowTitle();
        QSignalSpy ended(about, &Form2::programShouldEnd);
        f.clock.advance(10000);
        endings = int(ended.count());
        QCOMPARE(shownColourIndex(*about), 2 + 6);
        about->close();
    });
    f.c().mnuabout->trigger();
    QCOMPARE(caption, QStringLiteral("About: Amberdoor."));
    QCOMPARE(endings, 0);

    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        caption = QApplication::activeModalWidget()->windowTitle();
        QApplication::activeModalWidget()->close();
    });
    // The Logic window is only known to be a modal widget, so it is found by its title rather than
    // by type.
    f.c().mnulog->trigger();
    QVERIFY(caption.contains(QStringLiteral("Rar Izara Vozudor")));

    // The count matches only if both windows closed without leaving a top-level widget behind.
    QCOMPARE(int(QApplication::topLevelWidgets().size()), windowsBefore);
    QCOMPARE(closes.count(), 0);
    QVERIFY(f.window->isVisible());
}

void DoorsTest::closingShowsTheAboutWindowAndEndsLater()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    ExitSequence exitSequence;
    connect(f.window.get(), &Form1::closeAccepted, &exitSequence, &ExitSequence::start);
    QSignalSpy ended(&exitSequence, &ExitSequence::programShouldEnd);

    // An accepted close emits closeAccepted, which starts the exit sequence. That shows the About
    // window without a parent and not modal.
    QVERIFY(f.window->close());
    QVERIFY(!f.window->isVisible());
    QWidget *about = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == QStringLiteral("About: Amberdoor."))
            about = widget;
    }
    QVERIFY(about);
    QVERIFY(about->parentWidget() == nullptr);
    QVERIFY(!about->isModal());
    // programShouldEnd comes 2000 ms after the start on the fixture clock: 1999 gives no signal,
    // and one more millisecond gives one.
    f.clock.advance(1999);
    QCOMPARE(ended.count(), 0);
    f.clock.advance(1);
    QCOMPARE(ended.count(), 1);
    // The QPointer turns null only when the widget is deleted, so this checks that closing the
    // About window destroys it.
    QPointer<QWidget> stillOpen(about);
    about->close();
    QTRY_VERIFY(stillOpen.isNull());
}

void DoorsTest::closeRequestedOverAModalBoxIsTurnedDown()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    ExitSequence exitSequence;
    connect(f.window.get(), &Form1::closeAccepted, &exitSequence, &ExitSequence::start);
    QSignalSpy closes(f.window.get(), &Form1::closeAccepted);
    const auto aboutShown = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == QStringLiteral("About: Amberdoor."))
                return true;
        }
        return false;
    };

    // Destroying the box through box.reset() is what ends its modality further down.
    auto box = std::make_unique<QDialog>(f.window.get());
    box->setModal(true);
    box->show();
    QTRY_COMPARE(QApplication::activeModalWidget(), box.get());
    // With the box modal, close() returns false and closeAccepted is not emitted, so no About
    // window may show.
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QVERIFY(box->isVisible());
    QVERIFY(!aboutShown());
    QCOMPARE(closes.count(), 0);

    // Once the box is answered, closing works as ever.
    box.reset();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(f.window->close());
    QCOMPARE(closes.count(), 1);
    QVERIFY(aboutShown());
    // Closes every About window, shown or not, so that none outlasts the test.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QStringLiteral("About: Amberdoor."))
            widget->close();
    }
    QTRY_VERIFY(!aboutShown());
}

// QTEST_MAIN creates the QApplication and runs each private slot. The moc include is needed
// because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(DoorsTest)
#include "tst_doors.moc"
