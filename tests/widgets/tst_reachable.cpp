/*
 * Checks platform::isReachable, connectWhileReachable and keepShutWhileUnreachable against
 * application-modal dialogs. Window wires a Button and a menu command through
 * connectWhileReachable, so its two counters show which handler calls went through. The tests
 * raise one or two modal dialogs and then drive the controls directly and through the
 * accessibility interface that a screen reader would use. They expect a modal dialog to put the
 * other windows and their children out of reach, the signals to still fire while the connected
 * handlers do not run, and the menu to refuse to open until the dialog is hidden.
 */
#include "ui/platform/widgets/reachable.h"

#include "ui/platform/widgets/button.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

using platform::connectWhileReachable;
using platform::isReachable;

namespace {

// A window with a button and a menu command whose handlers count their runs.
class Window : public QWidget
{
public:
    Window()
    {
        bar = new QMenuBar(this);
        menu = bar->addMenu(QStringLiteral("&Menu"));
        // Called on the menu before any dialog exists; itsMenusStayShutBehindAModalWindow shows
        // that the menu then stays closed while a modal dialog keeps this window out of reach.
        platform::keepShutWhileUnreachable(menu, this);
        command = menu->addAction(QStringLiteral("&Command"));
        button = new platform::Button(QStringLiteral("Go"), this);
        button->move(0, 40);
        // Only these two connections go through connectWhileReachable, so presses and commands
        // count just the handler runs that reachability allowed.
        connectWhileReachable(button, &QPushButton::clicked, this, &Window::go);
        connectWhileReachable(command, &QAction::triggered, this, [this] { ++commands; });
    }

    void go() { ++presses; }

    QMenuBar *bar = nullptr;
    QMenu *menu = nullptr;
    QAction *command = nullptr;
    QPushButton *button = nullptr;
    int presses = 0;
    int commands = 0;
};

// Runs the press action as a screen reader does, through the accessibility
// interface.
void press(QAccessibleInterface *accessible)
{
    QVERIFY(accessible);
    QAccessibleActionInterface *actions = accessible->actionInterface();
    QVERIFY(actions);
    // Fails the test when the press action is not offered, before trying to run it.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// The menu command's entry in its menu, as assistive technology sees it.
QAccessibleInterface *entryIn(QWidget *menu, QAction *action)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
    // Returns null when the menu has no accessible interface or no child whose object is the
    // action; press then fails on its first check.
    for (int i = 0; accessible && i < accessible->childCount(); ++i) {
        if (accessible->child(i)->object() == action)
            return accessible->child(i);
    }
    return nullptr;
}

} // namespace

class ReachableTest : public QObject
{
    Q_OBJECT

private slots:
    void aModalWindowKeepsTheOthersOutOfReach();
    void handlersBehindAModalWindowDoNotRun();
    void itsMenusStayShutBehindAModalWindow();
};

void ReachableTest::aModalWindowKeepsTheOthersOutOfReach()
{
    Window window;
    window.show();
    QVERIFY(isReachable(&window));
    QVERIFY(isReachable(window.button));

    QDialog box(&window);
    auto *inBox = new QPushButton(QStringLiteral("OK"), &box);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    // While the modal box is shown, the window and its button are out of reach, but the box and
    // its own child stay in reach.
    QVERIFY(!isReachable(&window));
    QVERIFY(!isReachable(window.button));
    QVERIFY(isReachable(&box));
    QVERIFY(isReachable(inBox));

    // A box over the box: now the first one waits too.
    QDialog second(&box);
    second.setWindowModality(Qt::ApplicationModal);
    second.show();
    QVERIFY(!isReachable(inBox));
    QVERIFY(isReachable(&second));

    // Hiding both dialogs brings the window's button back in reach.
    second.hide();
    box.hide();
    QVERIFY(isReachable(window.button));
}

void ReachableTest::handlersBehindAModalWindowDoNotRun()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog box(&window);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QSignalSpy clicked(window.button, &QPushButton::clicked);

    // Four ways to run the handlers while the box is up: a direct click, a direct trigger, and an
    // accessible press on each control.
    window.button->click();
    window.command->trigger();
    press(QAccessible::queryAccessibleInterface(window.button));
    press(entryIn(window.menu, window.command));
    // Qt's accessible button clicks after showing itself pressed for a
    // moment.
    QTRY_COMPARE(clicked.count(), 2);
    // The clicked signal fired twice, once directly and once through accessibility, yet neither
    // counter moved: the signal is sent but the handler is held back.
    QCOMPARE(window.presses, 0);
    QCOMPARE(window.commands, 0);

    box.hide();
    press(QAccessible::queryAccessibleInterface(window.button));
    press(entryIn(window.menu, window.command));
    // With the box hidden, the same accessible presses run each handler once.
    QTRY_COMPARE(window.presses, 1);
    QCOMPARE(window.commands, 1);
}

void ReachableTest::itsMenusStayShutBehindAModalWindow()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QDialog box(&window);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();

    // The menu bar's entry opens its menu as a screen reader asks it to.
    const auto open = [&window] {
        QAccessibleInterface *entry = entryIn(window.bar, window.menu->menuAction());
        QVERIFY(entry);
        entry->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    };
    open();
    // QTRY waits for a menu that may have opened to be shut again; the processEvents and the
    // second check make sure it does not reopen on a later event.
    QTRY_VERIFY(!window.menu->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(!window.menu->isVisible());

    box.hide();
    open();
    // The same two-step check, now expecting the menu to open and stay open once nothing modal is
    // shown.
    QTRY_VERIFY(window.menu->isVisible());
    QCoreApplication::processEvents();
    QVERIFY(window.menu->isVisible());
    // Closes the popup so it does not outlive the window.
    window.menu->close();
}

QTEST_MAIN(ReachableTest)
#include "tst_reachable.moc"
