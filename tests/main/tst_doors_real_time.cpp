// A screen reader presses a button as Qt shows a press: down, and up a
// tenth of a second later in real time.

#include "form1_fixture.h"

#include "assets/assets.h"
#include "ui/platform/dialogs/input_box.h"
#include "ui/platform/look/classic_look.h"
#include "ui/side/form2.h"
#include "ui/side/form4.h"
#include "ui/story/form3.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Runs the press action of a control, or of a menu command in its menu or
// menu bar, as a screen reader does: through the accessibility interface.
// False when the control offers none.
bool pressAsAScreenReader(QObject *control, QWidget *menu = nullptr)
{
    QAccessibleInterface *accessible = nullptr;
    if (menu) {
        QAccessibleInterface *inMenu = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; inMenu && i < inMenu->childCount(); ++i) {
            if (inMenu->child(i)->object() == control)
                accessible = inMenu->child(i);
        }
    } else {
        accessible = QAccessible::queryAccessibleInterface(control);
    }
    QAccessibleActionInterface *actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// A window of the kind the program shows modal over the main window.
std::unique_ptr<QWidget> modalOver(QWidget *owner, const QString &kind)
{
    std::unique_ptr<QWidget> modal;
    if (kind == "message box")
        modal = std::make_unique<QMessageBox>(QMessageBox::Question, "HELP", "help",
                                              QMessageBox::Ok, owner);
    else if (kind == "input box")
        modal = std::make_unique<platform::InputBox>(QStringLiteral("prompt"), owner);
    else if (kind == "story window")
        modal = std::make_unique<Form3>(owner);
    else if (kind == "Logic window")
        modal = std::make_unique<Form4>(owner);
    else
        modal = std::make_unique<Form2>(owner);
    modal->setWindowModality(Qt::ApplicationModal);
    return modal;
}

} // namespace

class DoorsRealTimeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        assets::load();
        platform::applyClassicLook();
    }

    void nothingBehindAModalWindowRuns_data();
    void nothingBehindAModalWindowRuns();
};

void DoorsRealTimeTest::nothingBehindAModalWindowRuns_data()
{
    QTest::addColumn<QString>("modal");
    for (const char *kind :
         {"message box", "input box", "story window", "Logic window", "About window"})
        QTest::newRow(kind) << kind;
}

void DoorsRealTimeTest::nothingBehindAModalWindowRuns()
{
    QFETCH(QString, modal);
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.openFrame();
    // A calculation would show the rejection of the missing second name.
    f.c().Text1->setText(QStringLiteral("Kamiv"));
    const Form1Controls c = f.c();

    const std::unique_ptr<QWidget> over = modalOver(f.window.get(), modal);
    over->show();
    QTRY_COMPARE(QApplication::activeModalWidget(), over.get());
    // Whatever opens all the same is noted and closed, so that the test
    // goes on.
    QStringList opened;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        QWidget *front = QApplication::activeModalWidget();
        if (front && front != over.get()) {
            opened << front->windowTitle();
            front->close();
        }
    });
    closer.start(10);

    QMenuBar *bar = f.window->menuBar();
    const QList<std::pair<QObject *, QWidget *>> doors = {
        {c.Command1, nullptr}, {c.Command3, nullptr}, {c.Picture1, nullptr},
        {c.mnustory, c.mnuopt}, {c.mnucou, c.mnuopt}, {c.mnuquo, c.mnuopt},
        {c.mnulog, bar},        {c.mnuhelp, c.mnuhelp123}, {c.mnuabout, c.mnuhelp123},
    };
    QSignalSpy calculateClicked(c.Command1, &QPushButton::clicked);
    QSignalSpy moreClicked(c.Command3, &QPushButton::clicked);
    QSignalSpy heartClicked(c.Picture1, &QAbstractButton::clicked);
    for (const auto &[door, menu] : doors)
        QVERIFY2(pressAsAScreenReader(door, menu), qPrintable(door->objectName()));
    // A button, the heart too, clicks a moment after it shows itself
    // pressed.
    for (QSignalSpy *clicked : {&calculateClicked, &moreClicked, &heartClicked}) {
        QVERIFY(!clicked->isEmpty() || clicked->wait());
        QCOMPARE(clicked->count(), 1);
    }

    QCOMPARE(f.dialogs.log(), QStringList());
    QCOMPARE(opened, QStringList());
    QVERIFY(c.Command3->isEnabled());
    QCOMPARE(f.shown(), QString());
    QVERIFY(over->isVisible());

    // Once it has gone, the same press calculates.
    over->hide();
    QVERIFY(pressAsAScreenReader(c.Command1));
    QVERIFY(calculateClicked.wait());
    QCOMPARE(f.dialogs.shown().size(), 1);
    QCOMPARE(f.shown(), QStringLiteral("00%"));
}

QTEST_MAIN(DoorsRealTimeTest)
#include "tst_doors_real_time.moc"
