#include "stored_text.h"
#include "form1_fixture.h"
#include "ui/main/form1_design.h"

#include "assets/assets.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/widgets/picture_box.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/look/twips.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

using platform::twipsRect;
using platform::twipsToPixels;

class Form1LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        assets::load();
        platform::applyClassicLook();
    }

    void startHeightEndsAtTheLowerFrames();
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void frameHalvesCoverTheCalculator();
    void looksAtFirstShow();
    void menus();
    void clientAreaStandsAtItsPlaceOnTheScreen();
    void closedFrameHoldsTheKeyboard();
    void openFrameHandsTheKeyboardOn_data();
    void openFrameHandsTheKeyboardOn();
    void loadErrorEndsBeforeTheWindowShows();
};

void Form1LayoutTest::startHeightEndsAtTheLowerFrames()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QCOMPARE(f.c().client->size(), QSize(twipsToPixels(4605), twipsToPixels(3480)));
    QCOMPARE(f.window->height(), f.window->menuBar()->height() + f.c().client->height());
    QCOMPARE(f.window->minimumSize(), f.window->maximumSize());
    // Nothing below the calculator is there until the window grows.
    QVERIFY(!f.c().Frame2 && !f.c().Frame3 && !f.c().Frame4 && !f.c().Frame5);
    const int startClientHeight = f.c().client->height();
    f.showMore();
    // The visible client area ended exactly where the languages frame starts.
    QCOMPARE(f.c().Frame2->y(), startClientHeight);
}

void Form1LayoutTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");

    QTest::newRow("Text1") << "Text1" << QRect(120, 960, 1215, 285);
    QTest::newRow("Text2") << "Text2" << QRect(3120, 960, 1215, 285);
    QTest::newRow("Command1") << "Command1" << QRect(1560, 1440, 1455, 375);
    QTest::newRow("Command3") << "Command3" << QRect(3360, 3000, 1095, 375);
    QTest::newRow("Frame1") << "Frame1" << QRect(1800, 2400, 975, 735);
    QTest::newRow("Frame2") << "Frame2" << QRect(120, 3480, 4455, 855);
    QTest::newRow("Frame5") << "Frame5" << QRect(120, 6000, 4455, 975);
    QTest::newRow("list1 in Frame2") << "list1" << QRect(720, 360, 1095, 315);
    QTest::newRow("face in Frame1") << "img3" << QRect(240, 240, 480, 480);
}

void Form1LayoutTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    Form1Fixture f;
    f.showMore();
    auto *control = f.c().client->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void Form1LayoutTest::frameHalvesCoverTheCalculator()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QCOMPARE(f.c().pic[0]->geometry(), twipsRect(0, 0, 2335, 3495));
    QCOMPARE(f.c().pic[1]->geometry(), twipsRect(2280, 0, 2363, 3495));

    // Whatever lies in the calculator area is under a half; the left half
    // is in front where they overlap.
    for (QWidget *control : {static_cast<QWidget *>(f.c().Text1), static_cast<QWidget *>(f.c().Text2),
                             static_cast<QWidget *>(f.c().Command1), static_cast<QWidget *>(f.c().Picture1)}) {
        const QPoint centre = control->geometry().center();
        QWidget *top = f.c().client->childAt(centre);
        QVERIFY2(top == f.c().pic[0] || top == f.c().pic[1], qPrintable(control->objectName()));
    }
    QCOMPARE(f.c().client->childAt(QPoint(twipsToPixels(2300), 100)), f.c().pic[0]);

    // The digit labels stay in place, and left to right: tens, ones, sign.
    QCOMPARE(f.c().Lblval[1]->pos(), twipsRect(1920, 1920, 1, 1).topLeft());
    QCOMPARE(f.c().Lblval[0]->pos(), twipsRect(2445, 1920, 1, 1).topLeft());
    QCOMPARE(f.c().Lblval[2]->pos(), twipsRect(2880, 1920, 1, 1).topLeft());
}

void Form1LayoutTest::looksAtFirstShow()
{
    Form1Fixture f;
    QCOMPARE(f.window->windowTitle(), QStringLiteral("The Amberdoor"));
    QVERIFY(!f.window->windowIcon().isNull());
    QVERIFY(!(f.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.c().lblclk->isHidden());
    QVERIFY(f.c().Picture4->isHidden());
    QVERIFY(f.c().Lblval[2]->isHidden());
    QCOMPARE(f.c().lblhead->text(), QStringLiteral("Love Calculator"));
    QCOMPARE(f.c().lblhead->font().pointSizeF(), 18.0);
    QVERIFY(f.c().lblhead->font().bold());
    QCOMPARE(f.c().lblhead->font().family(),
             platform::installedFace(QStringLiteral("Felix Titling")));
    QCOMPARE(f.c().lblhead->palette().color(QPalette::WindowText), platform::paletteColor(4));
    QCOMPARE(f.c().lblclk->palette().color(QPalette::WindowText), platform::paletteColor(4));
    QCOMPARE(f.c().Command1->palette().color(QPalette::Button), platform::paletteColor(3));
    QCOMPARE(f.c().Command3->palette().color(QPalette::Button), platform::paletteColor(3));
    QCOMPARE(f.c().client->palette().color(QPalette::Window), QColor(255, 128, 128));
    QCOMPARE(f.c().pic[0]->toolTip(), QStringLiteral("Knock to open the \"Amberdoor"));
    QCOMPARE(f.c().Picture1->toolTip(), QStringLiteral("Surprise yourself!!!!!!Click Here......"));
    // What the frames below the calculator show once MORE>> is pressed.
    f.showMore();
    QCOMPARE(f.c().Frame2->title(), QStringLiteral("\"LOVE\" in other langauges, worldwide....."));
    QCOMPARE(f.c().Label5->text(), QStringLiteral("Amberdoor has been opened"));
    QCOMPARE(f.c().Label3->text(), QStringLiteral("time(s)."));
    QCOMPARE(f.c().lovelbl->text(), QStringLiteral("LOVE"));
    QCOMPARE(f.c().Timer1->interval(), 1);
    QVERIFY(!f.c().Timer1->isEnabled());
    QCOMPARE(f.c().Timer2->interval(), 3000);
    QVERIFY(f.c().Timer2->isEnabled());
    QCOMPARE(f.c().Timer3->interval(), 100);
    QVERIFY(!f.c().Timer3->isEnabled());
}

void Form1LayoutTest::menus()
{
    Form1Fixture f;
    const auto captions = [](const QList<QAction *> &actions) {
        QStringList texts;
        for (QAction *action : actions)
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    QCOMPARE(captions(f.window->menuBar()->actions()),
             (QStringList{"&Options", "&Logic", "&Help"}));
    QCOMPARE(captions(f.c().mnuopt->actions()),
             (QStringList{"&Zaroro ZareVuvur", "&Counter", "Love &Quote"}));
    QCOMPARE(captions(f.c().mnuhelp123->actions()), (QStringList{"&Help", "-", "&About Amberdoor"}));
    QVERIFY(f.c().mnulog->menu() == nullptr);
}

void Form1LayoutTest::clientAreaStandsAtItsPlaceOnTheScreen()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // 2565 and 615 twips from the screen's corner, below the menu bar.
    QCOMPARE(f.c().client->mapToGlobal(QPoint(0, 0)), QPoint(171, 41));
}

void Form1LayoutTest::closedFrameHoldsTheKeyboard()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(QApplication::focusWidget(), f.c().pic[0]);

    // Tab goes from half to half; nothing under the frame takes a key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.c().pic[1]);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kamiv"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.c().pic[0]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.c().pic[1]);
    QVERIFY(f.c().Text1->text().isEmpty());
    QVERIFY(f.c().Text2->text().isEmpty());
    QVERIFY(f.dialogs.shown().isEmpty());
    QVERIFY(!f.c().Timer1->isEnabled());

    // Space knocks on the half that has the focus: the frame slides open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(f.c().Timer1->isEnabled());
}

void Form1LayoutTest::openFrameHandsTheKeyboardOn_data()
{
    QTest::addColumn<bool>("fullHeight");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("round");

    QTest::newRow("start height: the first name box")
        << false << "Text1"
        << QStringList{"Text2", "Command1", "Command3", "Picture1", "Text1"};
    // The Counter command shows the lower frames before the slide begins.
    QTest::newRow("full height: the language list")
        << true << "list1"
        << QStringList{"lovelbl", "Text1", "Text2", "Command1", "Picture1", "list1"};
}

void Form1LayoutTest::openFrameHandsTheKeyboardOn()
{
    QFETCH(bool, fullHeight);
    QFETCH(QString, first);
    QFETCH(QStringList, round);

    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    if (fullHeight)
        f.c().mnucou->trigger();
    // Until the last half is out of sight, the frame keeps the keyboard.
    QTest::mouseClick(f.c().pic[0], Qt::LeftButton);
    f.advanceUntilTicked(f.c().Timer1, 46);
    QVERIFY(QApplication::focusWidget() == f.c().pic[0]
            || QApplication::focusWidget() == f.c().pic[1]);
    f.openFrame();
    QCOMPARE(QApplication::focusWidget()->objectName(), first);

    // The round of Tab through what shows. Leaving the second name box
    // calculates: the rejection, scripted, empties both boxes.
    for (const QString &next : round) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

void Form1LayoutTest::loadErrorEndsBeforeTheWindowShows()
{
    Form1Fixture f(false);
    storeText(f.store, "adr", "load", "cou", "abc");
    QVERIFY(!f.window->Form_Load());
    QCOMPARE(f.dialogs.shown().size(), 1);
    QCOMPARE(f.dialogs.shown().first().text, QStringLiteral("Unknown/Unexpected Error. Quiting!"));
    QVERIFY(f.dialogs.shown().first().title.isEmpty());
    QCOMPARE(f.dialogs.shown().first().icon, platform::Dialogs::Icon::Error);
    QVERIFY(!f.window->isVisible());
    for (platform::Timer *timer : {f.c().Timer1, f.c().Timer2, f.c().Timer3})
        QVERIFY(!timer->isEnabled());
}

QTEST_MAIN(Form1LayoutTest)
#include "tst_form1_layout.moc"
