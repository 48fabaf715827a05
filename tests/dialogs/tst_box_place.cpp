/*
 * Checks where message boxes open. framePlace runs platform::centredFramePlace over a table of
 * frame sizes, owner rectangles and screen areas and compares the top-left point it returns.
 * boxScreenArea is checked to fall back to the whole screen when the available area is empty. The
 * last two tests open a real box through QtDialogs and read where the window system put its frame.
 */
#include "ui/platform/dialogs/box_place.h"
#include "ui/platform/dialogs/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

// Where message and input boxes open: centred over their owner or the
// screen, and whole on the screen.
class BoxPlaceTest : public QObject
{
    Q_OBJECT

private slots:
    void framePlace_data();
    void framePlace();
    void emptyAvailableAreaFallsBackToTheScreen();
    void boxWithoutOwnerOpensInTheMiddleOfTheScreen();
    void boxOpensOverItsOwner();
};

void BoxPlaceTest::framePlace_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("place");

    const QRect screen(0, 0, 1024, 768);
    // Centred on the whole screen: (1024 − 242) / 2 = 391 across and (768 − 106) / 2 = 331 down.
    QTest::newRow("middle of the screen") << QSize(242, 106) << screen << screen
                                          << QPoint(391, 331);
    // Centred over the owner: 200 + (400 − 100) / 2 = 350 and 100 + (300 − 50) / 2 = 225.
    QTest::newRow("over an owner") << QSize(100, 50) << QRect(200, 100, 400, 300) << screen
                                   << QPoint(350, 225);
    // Centring gives (−200, −50), which is pulled in to the screen's corner.
    QTest::newRow("owner in the top-left corner, partly off the screen")
        << QSize(300, 120) << QRect(-150, -40, 200, 100) << screen << QPoint(0, 0);
    // Centring gives (850, 690), pulled back to 1024 − 300 = 724 and 768 − 120 = 648 so the right
    // and bottom edges stay on the screen.
    QTest::newRow("owner in the bottom-right corner")
        << QSize(300, 120) << QRect(900, 700, 200, 100) << screen << QPoint(724, 648);
    // Centring gives (−88, −66); a frame larger than the screen keeps its top-left corner on it
    // and lets its right and bottom run off.
    QTest::newRow("taller and wider than the screen: the title bar stays on it")
        << QSize(1200, 900) << screen << screen << QPoint(0, 0);
    QTest::newRow("a second screen to the right")
        << QSize(200, 100) << QRect(1024, 0, 800, 600) << QRect(1024, 0, 800, 600)
        << QPoint(1324, 250);
    // Centring puts the top at −20 + (60 − 100) / 2 = −40, so it is pushed down to the available
    // area's top at 30.
    QTest::newRow("the area below a top panel") << QSize(200, 100) << QRect(0, -20, 200, 60)
                                                << QRect(0, 30, 1024, 738) << QPoint(0, 30);
}

void BoxPlaceTest::framePlace()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, over);
    QFETCH(QRect, screen);
    QFETCH(QPoint, place);
    QCOMPARE(platform::centredFramePlace(frame, over, screen), place);
}

void BoxPlaceTest::emptyAvailableAreaFallsBackToTheScreen()
{
    const QRect whole(0, 0, 1024, 768);
    // QRect() and a zero-sized rectangle are both empty, so the whole screen is used instead; a
    // non-empty area is returned as given.
    QCOMPARE(platform::boxScreenArea(QRect(), whole), whole);
    QCOMPARE(platform::boxScreenArea(QRect(0, 0, 0, 0), whole), whole);
    QCOMPARE(platform::boxScreenArea(QRect(0, 30, 1024, 738), whole), QRect(0, 30, 1024, 738));
}

namespace {

// Shows a box through the real dialogs and returns where it opened.
QRect openedAt(QWidget *owner)
{
    platform::QtDialogs dialogs(owner);
    QRect opened;
    // message() blocks in the box's own event loop, so the frame is read from a zero-delay timer
    // that fires once that loop runs; closing the box lets message() return.
    QTimer::singleShot(0, [&opened] {
        QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
        auto *box = QApplication::activeModalWidget();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // frameGeometry takes in the title bar and frame, which is what centredFramePlace places.
        opened = box->frameGeometry();
        box->close();
    });
    dialogs.message(QStringLiteral("Unknown/Unexpected Error. Quiting!"), {},
                    platform::Dialogs::Icon::Error, platform::Dialogs::Buttons::Ok);
    // If the box was never seen, opened stays an empty rectangle, which the callers catch with
    // isEmpty.
    return opened;
}

} // namespace

void BoxPlaceTest::boxWithoutOwnerOpensInTheMiddleOfTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect opened = openedAt(nullptr);
    QVERIFY(!opened.isEmpty());
    QVERIFY2(screen.contains(opened), qPrintable(QStringLiteral("opened at %1,%2")
                                                     .arg(opened.x())
                                                     .arg(opened.y())));
    // A one-pixel allowance covers halving an odd difference in size.
    QVERIFY(std::abs(opened.center().x() - screen.center().x()) <= 1);
    QVERIFY(std::abs(opened.center().y() - screen.center().y()) <= 1);
}

void BoxPlaceTest::boxOpensOverItsOwner()
{
    // An owner near the screen's top-left corner: the box opens over it as
    // far as the screen lets it.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    // Centred over this small owner, the box would reach past the top-left corner, so it is pulled
    // back onto the screen there.
    owner.setGeometry(screen.left() + 10, screen.top() + 10, 100, 60);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QRect opened = openedAt(&owner);
    QVERIFY(!opened.isEmpty());
    QCOMPARE(opened.topLeft(), screen.topLeft());

    owner.setGeometry(screen.center().x() - 150, screen.center().y() - 100, 300, 200);
    // The window system applies the new geometry later, so the size is waited for before the box
    // is opened.
    QTRY_COMPARE(owner.geometry().size(), QSize(300, 200));
    const QRect over = openedAt(&owner);
    QVERIFY(std::abs(over.center().x() - owner.frameGeometry().center().x()) <= 1);
    QVERIFY(std::abs(over.center().y() - owner.frameGeometry().center().y()) <= 1);
}

QTEST_MAIN(BoxPlaceTest)

#include "tst_box_place.moc"
