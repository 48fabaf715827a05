/*
 * Checks the main form's expanded panel through a fresh Form1Fixture per test. Each of MORE>>,
 * Counter and Love Quote expands the client area once, fills the language list, sets the word and
 * speaks through the platform Announcer; later triggers leave the panel as it is. Picking a
 * language sets its word, and a keyboard pick also announces "LANGUAGE: WORD". Help adds one
 * identical box to the fixture's dialog record per trigger. initTestCase must load assets and
 * apply the classic look before any fixture builds a window.
 */
#include "form1_fixture.h"
#include "ui/main/form1_design.h"

#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/widgets/announcer.h"

#include <QAction>
#include <QEvent>
#include <QTest>

// Counts the texts the announcer tells: it shows anew for each.
class ToldCount : public QObject
{
public:
    int count = 0;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            ++count;
        // Returning false lets the announcer still receive its own Show event; the filter only
        // counts it.
        return false;
    }
};

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Runs once before every test function, so the assets are in place before the first
        // fixture builds a window.
        assets::load();
        platform::applyClassicLook();
    }

    void expansionShowsEverythingOnce_data();
    void expansionShowsEverythingOnce();
    void onceExpandedCounterAndQuoteAreToldAgain_data();
    void onceExpandedCounterAndQuoteAreToldAgain();
    void words_data();
    void words();
    void typedWordStaysUntilTheNextChoice();
    void help();
};

void LanguagesTest::expansionShowsEverythingOnce_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("MORE>>") << "Command3";
    QTest::newRow("Counter") << "mnucou";
    QTest::newRow("Love Quote") << "mnuquo";
}

void LanguagesTest::expansionShowsEverythingOnce()
{
    QFETCH(QString, command);
    Form1Fixture f;
    f.window->show();
    f.window->activateWindow();
    // The announcer and the key clicks used later act on the active window, so the test waits
    // until activation is complete.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    const int startHeight = f.window->height();
    const auto *announcer = f.window->findChild<platform::Announcer *>();

    // Any command other than the two named falls through to the quote action, so the third data
    // row needs no explicit branch.
    const auto run = [&] {
        if (command == "Command3")
            f.showMore();
        else if (command == "mnucou")
            f.c().mnucou->trigger();
        else
            f.c().mnuquo->trigger();
    };
    run();
    QCOMPARE(f.c().client->height(), platform::twipsToPixels(form1::kFullClientHeight));
    // The resize arrives asynchronously, hence QTRY. The window must grow by the client's new
    // height less 232, so a 500-pixel client makes the window 268 pixels taller.
    QTRY_COMPARE(f.window->height() - startHeight, f.c().client->height() - 232);
    QVERIFY(!f.c().Command3->isEnabled());
    QCOMPARE(f.c().list1->count(), 8);
    QCOMPARE(f.c().list1->currentText(), QStringLiteral("ENGLISH"));
    QCOMPARE(f.c().lovelbl->text(), QStringLiteral("LOVE"));
    for (QWidget *frame : {static_cast<QWidget *>(f.c().Frame2), static_cast<QWidget *>(f.c().Frame3),
                           static_cast<QWidget *>(f.c().Frame4), static_cast<QWidget *>(f.c().Frame5)}) {
        QVERIFY(frame->isVisible());
        // Each frame must lie wholly inside the client rectangle, so a frame placed partly outside
        // the expanded area fails here.
        QVERIFY(f.c().client->rect().contains(frame->geometry()));
    }
    // A screen reader hears the counter and the quote that have appeared,
    // as they read.
    const QString counterAndQuote = QStringLiteral("Amberdoor has been opened %1 time(s). %2 %3")
                                        .arg(f.c().lblcou->text(), f.c().lblq->text(),
                                             f.c().lblq1->text());
    // The announcement appears after the triggering event returns, so the value is polled rather
    // than read at once.
    QTRY_COMPARE(announcer->accessibleName(), counterAndQuote);
    QVERIFY(announcer->isVisible());

    // Once expanded, none of the three commands changes the panel.
    f.c().list1->setCurrentIndex(3);
    // The index and the label are changed first, so that a second expansion that refilled the list
    // or reset the word would show up in the checks below.
    f.c().lovelbl->setText("mine");
    f.showMore();
    f.c().mnucou->trigger();
    f.c().mnuquo->trigger();
    QCOMPARE(f.c().list1->count(), 8);
    QCOMPARE(f.c().list1->currentIndex(), 3);
    QCOMPARE(f.c().lovelbl->text(), QStringLiteral("mine"));
    QCOMPARE(f.c().client->height(), platform::twipsToPixels(form1::kFullClientHeight));
}

void LanguagesTest::onceExpandedCounterAndQuoteAreToldAgain_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Counter") << "mnucou";
    QTest::newRow("Love Quote") << "mnuquo";
}

void LanguagesTest::onceExpandedCounterAndQuoteAreToldAgain()
{
    QFETCH(QString, command);
    Form1Fixture f;
    f.window->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    auto *announcer = f.window->findChild<platform::Announcer *>();
    ToldCount told;
    // The filter is installed before showMore, so the first announcement is counted.
    announcer->installEventFilter(&told);
    f.showMore();
    QTRY_COMPARE(told.count, 1);

    const Form1Controls c = f.c();
    QAction *asked = command == "mnucou" ? c.mnucou : c.mnuquo;
    const QString expected =
        command == "mnucou"
            ? QStringLiteral("Amberdoor has been opened %1 time(s).").arg(c.lblcou->text())
            : c.lblq->text() + u' ' + c.lblq1->text();
    // Each time the user asks, the same words again.
    for (int times = 1; times <= 2; ++times) {
        asked->trigger();
        // Each trigger must add exactly one Show, even though the words are the same as last time.
        QTRY_COMPARE(told.count, 1 + times);
        QCOMPARE(announcer->accessibleName(), expected);
    }
    // MORE>>, disabled, tells nothing.
    f.showMore();
    // The wait gives a late announcement time to arrive. The count must stay at 3: one for the
    // expansion plus two for the triggers.
    QTest::qWait(20);
    QCOMPARE(told.count, 3);
}

void LanguagesTest::words_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("word");
    QTest::newRow("ENGLISH") << 0 << "ENGLISH" << "LOVE";
    QTest::newRow("HINDI") << 1 << "HINDI" << "PYAR";
    // The accented word is built from code points, so the check does not depend on how the source
    // file is encoded.
    QTest::newRow("SWEDISH") << 2 << "SWEDISH" << QString(QStringLiteral("K") + QChar(0x00C4) + QStringLiteral("RLEK"));
    QTest::newRow("FRENCH") << 3 << "FRENCH" << "AMOUR";
    QTest::newRow("SPANISH") << 4 << "SPANISH" << "AMOR";
    QTest::newRow("ITALIAN") << 5 << "ITALIAN" << "AMORE";
    QTest::newRow("ARABIC") << 6 << "ARABIC" << QString(QString(QChar(0x00CD)) + QChar(0x00C8));
    QTest::newRow("SWAHILI") << 7 << "SWAHILI" << "UPENDI";
}

void LanguagesTest::words()
{
    QFETCH(int, index);
    QFETCH(QString, entry);
    QFETCH(QString, word);
    Form1Fixture f;
    f.showMore();
    QCOMPARE(f.c().list1->itemText(index), entry);
    f.c().list1->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it by hand to run the form's handler.
    emit f.c().list1->activated(f.c().list1->currentIndex());
    QCOMPARE(f.c().lovelbl->text(), word);
}

void LanguagesTest::typedWordStaysUntilTheNextChoice()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.showMore();
    f.c().lovelbl->setText("my own word");
    f.c().list1->setFocus();
    QTest::keyClick(f.c().list1, Qt::Key_Down); // the user picks HINDI
    QCOMPARE(f.c().lovelbl->text(), QStringLiteral("PYAR"));
    // Checking the length as well confirms the typed text was replaced, not added to.
    QCOMPARE(f.c().lovelbl->text().size(), 4);
    // The language and its word are told, which the closed list does not.
    const auto *announcer = f.window->findChild<platform::Announcer *>();
    QTRY_COMPARE(announcer->accessibleName(), QStringLiteral("HINDI: PYAR"));
    QTest::keyClick(f.c().list1, Qt::Key_End);
    QTRY_COMPARE(announcer->accessibleName(), QStringLiteral("SWAHILI: UPENDI"));
    // Nothing selected leaves the word alone.
    f.c().lovelbl->setText("kept");
    // Index -1 means nothing is selected, and the activated handler must leave the label untouched
    // in that case.
    f.c().list1->setCurrentIndex(-1);
    emit f.c().list1->activated(f.c().list1->currentIndex());
    QCOMPARE(f.c().lovelbl->text(), QStringLiteral("kept"));
}

void LanguagesTest::help()
{
    Form1Fixture f;
    f.c().mnuhelp->trigger();
    f.c().mnuhelp->trigger();
    // The two triggers must give two entries, so the box is not shown only once per session.
    QCOMPARE(f.dialogs.shown().size(), 2);
    for (const auto &box : f.dialogs.shown()) {
        QCOMPARE(box.text,
                 QStringLiteral("Enter the names, click on CALCULATE and RadiRudavozudu gives the "
                                "percentage of LOVE between the two. Click on the HEART at the "
                                "centre and surprise yourself. 'Rar Izara Vozudor' tells you the "
                                "logic behind the LovePercentage."));
        QCOMPARE(box.title, QStringLiteral("HELP"));
        QCOMPARE(box.icon, platform::Dialogs::Icon::Question);
        QCOMPARE(box.buttons, platform::Dialogs::Buttons::Ok);
    }
}

// QTEST_MAIN creates the QApplication that the widget tests need.
QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
