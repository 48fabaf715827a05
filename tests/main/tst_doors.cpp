#include "form1_fixture.h"

#include "assets/assets.h"
#include "ui/platform/label.h"
#include "ui/platform/picture_box.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

const QString kOpening = QStringLiteral(
    "message: Simply follow the instructions to make your wishes of summer love come true");
const QString kFirstPrompt = QStringLiteral("input: Enter your sweet name");
const QString kInterrupted = QStringLiteral("message: Zaroro ZareVuvur Interruped!!!");


} // namespace

class DoorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { assets::load(); }

    void everyStoryDoorStartsTheWizard_data();
    void everyStoryDoorStartsTheWizard();
    void aboutAndLogicOpenModalOverTheWindow();
    void closingShowsTheAboutWindowAndEndsLater();
    void closeRequestedOverAModalBoxIsTurnedDown();
};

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
    for (int tick = 0; tick < 50; ++tick) { // open the frame, let "Click Here" show
        f.window->Timer1_Timer();
        f.window->Timer3_Timer();
    }
    f.window->Command3_Click();
    QVERIFY(!f.c().lblclk->isHidden());

    f.dialogs.answerMessages({platform::Dialogs::Answer::Ok, platform::Dialogs::Answer::Cancel});
    if (door == "mnustory") {
        f.c().mnustory->trigger();
    } else {
        auto *control = f.window->findChild<QWidget *>(door);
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
    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    bool ended = false;
    f.window->setEndProgram([&ended] { ended = true; });

    QString caption;
    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QCOMPARE(QApplication::activeModalWidget()->parentWidget(), f.window.get());
        caption = QApplication::activeModalWidget()->windowTitle();
        QApplication::activeModalWidget()->close();
    });
    f.window->mnuabout_Click();
    QCOMPARE(caption, QStringLiteral("About: Amberdoor."));

    QTimer::singleShot(0, [&] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        caption = QApplication::activeModalWidget()->windowTitle();
        QApplication::activeModalWidget()->close();
    });
    f.c().mnulog->trigger();
    QVERIFY(caption.contains(QStringLiteral("Rar Izara Vozudor")));

    QCOMPARE(int(QApplication::topLevelWidgets().size()), windowsBefore);
    QVERIFY(!ended);
    QVERIFY(f.window->isVisible());
}

void DoorsTest::closingShowsTheAboutWindowAndEndsLater()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    bool ended = false;
    f.window->setEndProgram([&ended] { ended = true; });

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
    QVERIFY(!ended);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 3000);
    QPointer<QWidget> stillOpen(about);
    about->close();
    QTRY_VERIFY(stillOpen.isNull());
}

void DoorsTest::closeRequestedOverAModalBoxIsTurnedDown()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    bool ended = false;
    f.window->setEndProgram([&ended] { ended = true; });
    const auto aboutShown = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == QStringLiteral("About: Amberdoor."))
                return true;
        }
        return false;
    };

    auto box = std::make_unique<QDialog>(f.window.get());
    box->setModal(true);
    box->show();
    QTRY_COMPARE(QApplication::activeModalWidget(), box.get());
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QVERIFY(box->isVisible());
    QVERIFY(!aboutShown());
    QVERIFY(!ended);

    // Once the box is answered, closing works as ever.
    box.reset();
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(f.window->close());
    QVERIFY(aboutShown());
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == QStringLiteral("About: Amberdoor."))
            widget->close();
    }
    QTRY_VERIFY(!aboutShown());
}

QTEST_MAIN(DoorsTest)
#include "tst_doors.moc"
