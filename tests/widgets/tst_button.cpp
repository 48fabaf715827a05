/*
 * Checks, row by row, which keys click a focused command button or picture button in a plain
 * window, in a dialog, and as a dialog's default button. Each row presses one key with its
 * modifiers and sends the given number of auto-repeated presses. It then releases the key and
 * counts the button's clicked signals and the dialog's accepted signals. A second button stands in
 * the same container in every row, so the focused button is never the only one there.
 */
#include "assets/assets.h"
#include "ui/platform/widgets/button.h"
#include "ui/platform/widgets/pictures.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

using platform::Button;
using platform::PictureButton;

// Return and the keypad's Enter press a focused command button, or picture
// button, wherever it stands, as Space does, and one press is one click.
class ButtonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { assets::load(); }
    void keysPressTheButton_data();
    void keysPressTheButton();
};

void ButtonTest::keysPressTheButton_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Further presses of the same key held down.
    QTest::addColumn<int>("repeats");
    // How many clicked signals the row expects; no row expects the dialog to be accepted.
    QTest::addColumn<int>("clicks");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // A window that is not a dialog, as the main window: Qt's button alone
    // would take Space only.
    QTest::newRow("window, Return") << "window" << int(Qt::Key_Return) << none << 0 << 1;
    QTest::newRow("window, keypad Enter")
        << "window" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << 1;
    QTest::newRow("window, Space") << "window" << int(Qt::Key_Space) << none << 0 << 1;
    QTest::newRow("window, Return held down") << "window" << int(Qt::Key_Return) << none << 3 << 1;
    QTest::newRow("window, Ctrl+Return")
        << "window" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("window, a letter") << "window" << int(Qt::Key_A) << none << 0 << 0;
    // In a dialog too, where Qt's button would take the key itself.
    QTest::newRow("dialog, Return") << "dialog" << int(Qt::Key_Return) << none << 0 << 1;
    QTest::newRow("dialog, Return held down") << "dialog" << int(Qt::Key_Return) << none << 3 << 1;
    QTest::newRow("dialog, keypad Enter")
        << "dialog" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << 1;
    QTest::newRow("dialog's default button, Return")
        << "default" << int(Qt::Key_Return) << none << 0 << 1;
    // A picture that is clicked takes the same keys.
    QTest::newRow("picture, Return") << "picture" << int(Qt::Key_Return) << none << 0 << 1;
    QTest::newRow("picture, keypad Enter")
        << "picture" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0 << 1;
    QTest::newRow("picture, Space") << "picture" << int(Qt::Key_Space) << none << 0 << 1;
    QTest::newRow("picture, Return held down") << "picture" << int(Qt::Key_Return) << none << 3
                                               << 1;
    QTest::newRow("picture, Ctrl+Return")
        << "picture" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("picture, a letter") << "picture" << int(Qt::Key_A) << none << 0 << 0;
}

void ButtonTest::keysPressTheButton()
{
    QFETCH(QString, where);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, repeats);
    QFETCH(int, clicks);

    QWidget window;
    QDialog dialog;
    // The picture rows use the plain window; the other rows show the window or the dialog as their
    // "where" says.
    QWidget *shown = where == "window" || where == "picture" ? static_cast<QWidget *>(&window)
                                                              : &dialog;
    QAbstractButton *button = nullptr;
    if (where == "picture") {
        button = new PictureButton(assets::kHeart, shown);
        // The picture button takes focus by Tab only, not by click, and is then focused directly
        // below.
        button->setFocusPolicy(Qt::TabFocus);
    } else {
        auto *command = new Button(QStringLiteral("Go"), shown);
        // Only the "default" row makes Go the dialog's default button.
        command->setDefault(where == "default");
        button = command;
    }
    // An unowned pointer, deleted with its parent; it only puts a second button beside the focused
    // one.
    new Button(QStringLiteral("Other"), shown);
    shown->show();
    // The focus can only be set once the shown window is active.
    QVERIFY(QTest::qWaitForWindowActive(shown));
    button->setFocus();
    QVERIFY(button->hasFocus());

    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // Spied in every row, even when the dialog is never shown, so a Return that reached the dialog
    // and accepted it would fail the check below.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QTest::keyPress(button, Qt::Key(key), modifiers);
    for (int i = 0; i < repeats; ++i) {
        // The last argument marks the press as auto-repeated, as a held key sends; "Return held
        // down" sends one press, 3 repeats and one release and still expects 1 click.
        QKeyEvent held(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(button, &held);
    }
    QTest::keyRelease(button, Qt::Key(key), modifiers);
    // Ctrl+Return and a letter expect 0 clicks, while Return, keypad Enter and Space expect 1.
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(accepted.count(), 0);
}

QTEST_MAIN(ButtonTest)
#include "tst_button.moc"
