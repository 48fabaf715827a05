/*
 * Checks when platform::LostFocus emits lostFocus for the line edit it is built on. Each test
 * builds a FocusWindow and gives the watched box the focus. It then moves the focus by key, click,
 * code or another window and counts or orders the signals. The tests expect the signal only after
 * the event that moved the focus has finished, and once per move. They expect it only for moves
 * out of the watched box, and not for moves made with the menu bar, popup or window-activation
 * focus reasons. Several checks wait a short while after the first signal so that a late second
 * emission would still be counted.
 */
#include "ui/platform/widgets/lost_focus.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// A small window: the watched box, another box and a button.
struct FocusWindow
{
    QWidget window;
    QLineEdit *watched = new QLineEdit(&window);
    QLineEdit *other = new QLineEdit(&window);
    QPushButton *button = new QPushButton(QStringLiteral("Go"), &window);
    // Created after the three controls, on the watched box, which is the only control whose focus
    // losses the tests expect to be reported.
    platform::LostFocus *lostFocus = new platform::LostFocus(watched);

    FocusWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *control : {static_cast<QWidget *>(watched), static_cast<QWidget *>(other),
                                 static_cast<QWidget *>(button)})
            layout->addWidget(control);
        // The Tab order watched, other, button makes a Tab from the watched box land on other and
        // a Tab from other land on button, which onlyMovesFromTheWatchedControlAreTold relies on.
        QWidget::setTabOrder(watched, other);
        QWidget::setTabOrder(other, button);
    }

    // Returns false instead of failing itself so callers can wrap it in QVERIFY. The window must
    // be active first, since hasFocus stays false for a widget in an inactive window.
    bool showWithFocusInWatched()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        watched->setFocus();
        // qWaitFor runs the event loop until the lambda is true or its timeout passes, so the
        // focus change is delivered before a test starts its spy.
        return QTest::qWaitFor([this] { return watched->hasFocus(); });
    }
};

class LostFocusTest : public QObject
{
    Q_OBJECT

private slots:
    void keyboardMoveIsToldOnceTheKeyIsDone_data();
    void keyboardMoveIsToldOnceTheKeyIsDone();
    void clickElsewhereIsToldAfterTheClick();
    void anotherWindowOrABoxTakingTheFocusIsNotTold();
    void onlyMovesFromTheWatchedControlAreTold();
    void movesForTheMenusAreNotTold_data();
    void movesForTheMenusAreNotTold();
};

void LostFocusTest::keyboardMoveIsToldOnceTheKeyIsDone_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
    // Qt sends Backtab with Shift for Shift+Tab, so both rows move the focus out of the watched
    // box, one forward and one backward.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
}

void LostFocusTest::keyboardMoveIsToldOnceTheKeyIsDone()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    FocusWindow w;
    QVERIFY(w.showWithFocusInWatched());
    QSignalSpy told(w.lostFocus, &platform::LostFocus::lostFocus);

    QTest::keyClick(w.watched, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!w.watched->hasFocus());
    // Not inside the key press: whatever the signal leads to comes after it.
    QCOMPARE(told.count(), 0);
    // QTRY_COMPARE processes events until the count reaches 1, so the signal must come through the
    // event loop. The 20 ms wait after it gives a duplicate emission time to show up.
    QTRY_COMPARE(told.count(), 1);
    QTest::qWait(20);
    QCOMPARE(told.count(), 1);
}

void LostFocusTest::clickElsewhereIsToldAfterTheClick()
{
    FocusWindow w;
    QVERIFY(w.showWithFocusInWatched());
    QStringList order;
    connect(w.lostFocus, &platform::LostFocus::lostFocus, w.lostFocus,
            [&order] { order << QStringLiteral("lost focus"); });
    connect(w.button, &QPushButton::clicked, w.button, [&order] { order << QStringLiteral("clicked"); });

    // The press alone already moves the focus to the button, yet nothing may be recorded: the
    // button's clicked, which needs the release, must come before lostFocus.
    QTest::mousePress(w.button, Qt::LeftButton);
    QVERIFY(w.button->hasFocus());
    QVERIFY(order.isEmpty());
    QTest::mouseRelease(w.button, Qt::LeftButton);

    QCOMPARE(order, (QStringList{"clicked", "lost focus"}));
    // Once told, the next click is just a click.
    QTest::mouseClick(w.button, Qt::LeftButton);
    QCOMPARE(order, (QStringList{"clicked", "lost focus", "clicked"}));
}

void LostFocusTest::anotherWindowOrABoxTakingTheFocusIsNotTold()
{
    FocusWindow w;
    QVERIFY(w.showWithFocusInWatched());
    QSignalSpy told(w.lostFocus, &platform::LostFocus::lostFocus);

    // A modal child dialog is shown and activated over the watched window; neither this move nor
    // the later one into a separate top-level window may produce the signal.
    QDialog box(&w.window);
    auto *field = new QLineEdit(&box);
    box.setModal(true);
    box.show();
    box.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    box.close();

    QWidget other;
    auto *otherField = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    otherField->setFocus();
    QTRY_VERIFY(otherField->hasFocus());

    // Gives any queued signal time to arrive before checking that none came.
    QTest::qWait(20);
    QCOMPARE(told.count(), 0);
}

void LostFocusTest::onlyMovesFromTheWatchedControlAreTold()
{
    FocusWindow w;
    QVERIFY(w.showWithFocusInWatched());
    QSignalSpy told(w.lostFocus, &platform::LostFocus::lostFocus);
    // Moved away in code: that is a move to another control too.
    w.other->setFocus();
    QTRY_COMPARE(told.count(), 1);

    // A move from other to button does not leave the watched box, so the count must stay at the
    // single signal from the earlier move.
    QTest::keyClick(w.other, Qt::Key_Tab);
    QTRY_VERIFY(w.button->hasFocus());
    QTest::qWait(20);
    QCOMPARE(told.count(), 1);
}

void LostFocusTest::movesForTheMenusAreNotTold_data()
{
    // The reason Qt gives as it moves the focus: the menu bar and its menus
    // take it with their own reasons, and give it back with them.
    QTest::addColumn<int>("reason");
    QTest::addColumn<int>("told");
    // The told column holds the expected number of signals: 0 for the menu and window-activation
    // reasons, 1 for keyboard and mouse moves.
    QTest::newRow("menu bar") << int(Qt::MenuBarFocusReason) << 0;
    QTest::newRow("menu") << int(Qt::PopupFocusReason) << 0;
    QTest::newRow("window") << int(Qt::ActiveWindowFocusReason) << 0;
    QTest::newRow("Tab") << int(Qt::TabFocusReason) << 1;
    QTest::newRow("Shift+Tab") << int(Qt::BacktabFocusReason) << 1;
    QTest::newRow("click") << int(Qt::MouseFocusReason) << 1;
}

void LostFocusTest::movesForTheMenusAreNotTold()
{
    QFETCH(int, reason);
    QFETCH(int, told);
    FocusWindow w;
    QVERIFY(w.showWithFocusInWatched());
    QSignalSpy spy(w.lostFocus, &platform::LostFocus::lostFocus);

    // setFocus with an explicit reason imitates each kind of move without opening a menu or
    // pressing a key; the window stays active, so the focus really moves.
    w.other->setFocus(Qt::FocusReason(reason));
    QVERIFY(w.other->hasFocus());
    QTest::qWait(20);
    QCOMPARE(spy.count(), told);
}

QTEST_MAIN(LostFocusTest)
#include "tst_lost_focus.moc"
