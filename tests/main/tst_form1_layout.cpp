#include "designed_places.h"
#include "form1_fixture.h"
#include "ui/main/form1_design.h"

#include "assets/assets.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/look/twips.h"

#include <QAccessible>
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
    void controlsStandAtTheirPlaces();
    void lowerFramesTextsStandAtTheirPlaces();
    void frameHalvesCoverTheCalculator();
    void looksAtFirstShow();
    void menus();
    void clientAreaStandsAtItsPlaceOnTheScreen();
    void closedFrameHoldsTheKeyboard();
    void openFrameHandsTheKeyboardOn_data();
    void openFrameHandsTheKeyboardOn();
    void aNameFilledBeforeTheFrameOpensStaysUnselected();
    void theBlinkingArrowNeverHoldsTheKeyboard();
    void returnAndEnterPressTheFocusedButton_data();
    void returnAndEnterPressTheFocusedButton();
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
    // Nothing below the calculator shows until the window grows.
    const Form1Controls c = f.c();
    const std::initializer_list<QWidget *> lowerFrames = {c.Frame2, c.Frame3, c.Frame4, c.Frame5};
    for (QWidget *frame : lowerFrames)
        QVERIFY(!frame->isVisible());
    const int startClientHeight = c.client->height();
    f.showMore();
    for (QWidget *frame : lowerFrames)
        QVERIFY(frame->isVisible());
    // The visible client area ended exactly where the languages frame starts.
    QCOMPARE(c.Frame2->y(), startClientHeight);
}

void Form1LayoutTest::controlsStandAtTheirPlaces()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.openFrame();
    f.showMore();
    // In the client area, or in the frame named.
    checkDesignedPlaces(*f.c().client, {
        {"Line1", 0, 0, 4575, 15},
        {"lblhead", 1200, 120, -1, -1},
        {"Label1", 120, 720, -1, -1},
        {"Label2", 3120, 720, -1, -1},
        {"Text1", 120, 960, 1215, 285},
        {"Text2", 3120, 960, 1215, 285},
        {"Command1", 1560, 1440, 1455, 375},
        {"Command3", 3360, 3000, 1095, 375},
        {"Frame1", 1800, 2400, 975, 735},
        {"img3", 240, 240, 480, 480}, // Frame1
        {"Frame2", 120, 3480, 4455, 855},
        {"list1", 720, 360, 1095, 315}, // Frame2
        {"lovelbl", 2400, 360, 975, 285}, // Frame2
        {"Frame3", 120, 4440, 4455, 735},
        {"Frame4", 120, 5280, 4455, 615},
        {"Frame5", 120, 6000, 4455, 975},
        {"lblq", 240, 240, 3855, 255}, // Frame5
        {"lblq1", 120, 480, 4215, 255}, // Frame5
    });
}

void Form1LayoutTest::lowerFramesTextsStandAtTheirPlaces()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The labels that size themselves to their texts do so once the frames
    // they are in show.
    f.c().mnucou->trigger();
    QVERIFY(f.c().Frame5->isVisible());
    checkDesignedPlaces(*f.c().client, {
        {"Label5", 360, 360, -1, -1}, // Frame3
        {"lblcou", 3000, 360, -1, -1}, // Frame3
        {"Label3", 3600, 360, -1, -1}, // Frame3
        {"Label6", 495, 240, -1, -1}, // Frame4
        {"Label7", 3000, 240, -1, -1}, // Frame4
        {"Label4", 3480, 720, -1, -1}, // Frame5
    });
}

void Form1LayoutTest::frameHalvesCoverTheCalculator()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    checkDesignedPlaces(*f.c().client, {{"pic0", 0, 0, 2335, 3495}, {"pic1", 2280, 0, 2363, 3495}});

    // Whatever lies in the calculator area is under a half; the left half
    // is in front where they overlap.
    for (QWidget *control : {static_cast<QWidget *>(f.c().Text1), static_cast<QWidget *>(f.c().Text2),
                             static_cast<QWidget *>(f.c().Command1), static_cast<QWidget *>(f.c().Picture1)}) {
        const QPoint centre = control->geometry().center();
        QWidget *top = f.c().client->childAt(centre);
        QVERIFY2(top == f.c().pic[0] || top == f.c().pic[1], qPrintable(control->objectName()));
    }
    QCOMPARE(f.c().client->childAt(QPoint(twipsToPixels(2300), 100)), f.c().pic[0]);

    // What the closed frame hides is not even measured before it opens: the
    // labels under it show, at the size of their text, once it starts to.
    const Form1TestControls c = f.c();
    const std::initializer_list<platform::Label *> labelsUnderFrame = {
        c.lblhead, c.Label1, c.Label2, c.Lblval[1], c.Lblval[0]};
    for (platform::Label *label : labelsUnderFrame)
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
    f.advanceUntilTicked(c.Timer2, 1);
    f.advanceUntilTicked(c.Timer1, 1);
    for (platform::Label *label : labelsUnderFrame) {
        QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
        QCOMPARE(label->size(), label->sizeHint());
    }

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
             QFont::substitute(QStringLiteral("Felix Titling")));
    // The titling face has capitals only: its stand-in draws the heading in
    // capitals too, while assistive technology reads the text as written.
    QCOMPARE(f.c().lblhead->font().capitalization(), QFont::AllUppercase);
    QAccessibleInterface *heading = QAccessible::queryAccessibleInterface(f.c().lblhead);
    QVERIFY(heading);
    QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Love Calculator"));
    // In capitals, at the 12 points it was designed at, it fits the width
    // its box was designed with.
    QFont designed = f.c().lblhead->font();
    designed.setPointSizeF(12);
    QVERIFY(QFontMetrics(designed).horizontalAdvance(f.c().lblhead->text())
            <= platform::twipsToPixels(1905));
    QCOMPARE(f.c().lblhead->palette().color(QPalette::WindowText), QColor(Qt::darkRed));
    QCOMPARE(f.c().lblclk->palette().color(QPalette::WindowText), QColor(Qt::darkRed));
    QCOMPARE(f.c().Command1->palette().color(QPalette::Button), QColor(Qt::darkCyan));
    QCOMPARE(f.c().Command3->palette().color(QPalette::Button), QColor(Qt::darkCyan));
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

void Form1LayoutTest::aNameFilledBeforeTheFrameOpensStaysUnselected()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // The Logic window's DONE, reached through the menu while the frame is
    // still closed.
    f.refocus("kamiv", "india");
    f.openFrame();
    QCOMPARE(QApplication::focusWidget(), f.c().Text1);
    QVERIFY(!f.c().Text1->hasSelectedText());
    QTest::keyClick(f.c().Text1, Qt::Key_X);
    QCOMPARE(f.c().Text1->text(), QStringLiteral("kamivx"));
}

void Form1LayoutTest::theBlinkingArrowNeverHoldsTheKeyboard()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.openFrame();
    QCOMPARE(QApplication::focusWidget(), f.c().Text1);
    f.c().Text2->setText(QStringLiteral("India"));
    QTest::keyClicks(f.c().Text1, QStringLiteral("Kamiv"));
    // The arrow and "Click Here" show with the caption timer's 50th tick.
    f.advanceUntilTicked(f.c().Timer3, 50);
    QVERIFY(!f.c().Picture4->isHidden());

    // Tab goes round past it, both ways; Shift+Tab from the first name
    // box, where the arrow stood before it, reaches the heart.
    QStringList round;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        round << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(round, (QStringList{"Text2", "Command1", "Command3", "Picture1", "Text1"}));
    QTest::keyClick(f.c().Text1, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.c().Picture1);

    // The arrow hides; the focus stays where it was and the name as typed.
    f.advanceUntilTicked(f.c().Timer3, 50);
    QVERIFY(f.c().Picture4->isHidden());
    QCOMPARE(QApplication::focusWidget(), f.c().Picture1);
    QVERIFY(!f.c().Text1->hasSelectedText());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QCOMPARE(f.c().Text1->text(), QStringLiteral("Kamiv"));

    // The heart opens the story from the keyboard.
    const qsizetype before = f.dialogs.shown().size();
    QTest::keyClick(f.c().Picture1, Qt::Key_Return);
    QCOMPARE(f.dialogs.shown().size(), before + 3);
    QCOMPARE(f.dialogs.shown().at(before).text,
             QStringLiteral("Simply follow the instructions to make your wishes of summer love "
                            "come true"));
}

void Form1LayoutTest::returnAndEnterPressTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const auto keypad = Qt::KeyboardModifiers(Qt::KeypadModifier);
    for (const char *button : {"Command1", "Command3"}) {
        QTest::addRow("%s, Return", button) << button << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::addRow("%s, keypad Enter", button) << button << int(Qt::Key_Enter) << keypad;
        QTest::addRow("%s, Space", button) << button << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    }
}

void Form1LayoutTest::returnAndEnterPressTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.openFrame();
    // A second name missing: every calculation shows the rejection once.
    f.c().Text1->setText(QStringLiteral("Kamiv"));
    auto *pressed = f.window->findChild<QPushButton *>(button);
    pressed->setFocus();
    QVERIFY(pressed->hasFocus());

    QTest::keyClick(pressed, Qt::Key(key), modifiers);
    if (button == "Command1") {
        QCOMPARE(f.dialogs.shown().size(), 1);
        QCOMPARE(f.dialogs.shown().first().title, QStringLiteral("Error"));
        QCOMPARE(f.shown(), QStringLiteral("00%"));
    } else {
        QVERIFY(f.dialogs.shown().isEmpty());
        QVERIFY(!f.c().Command3->isEnabled());
        QCOMPARE(f.c().client->height(), twipsToPixels(form1::kFullClientHeight));
    }
}

void Form1LayoutTest::loadErrorEndsBeforeTheWindowShows()
{
    Form1Fixture f(false);
    f.store.write("abc");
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
