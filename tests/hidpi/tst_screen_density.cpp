#include "assets/assets.h"
#include "assets/rendered_picture.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/widgets/pictures.h"
#include "ui/platform/widgets/widget_kit.h"

#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWindow>

using namespace platform;

// A window moved between two screens of different density, as on a desktop
// with a laptop screen and a monitor (ctest runs this on two screens, the
// second of twice the density): its pictures are drawn anew for each
// screen, never enlarged or shrunk.
class ScreenDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void picturesFollowTheirScreen_data();
    void picturesFollowTheirScreen();

private:
    QScreen *m_usual = nullptr;
    QScreen *m_dense = nullptr;
};

void ScreenDensityTest::initTestCase()
{
    assets::load();
    applyClassicLook();
    for (QScreen *screen : QGuiApplication::screens())
        (screen->devicePixelRatio() == 1 ? m_usual : m_dense) = screen;
    QVERIFY(m_usual);
    QVERIFY(m_dense);
    QCOMPARE(m_dense->devicePixelRatio(), 2.0);
}

void ScreenDensityTest::picturesFollowTheirScreen_data()
{
    QTest::addColumn<bool>("clicked");
    QTest::newRow("picture that is only shown") << false;
    QTest::newRow("picture button") << true;
}

void ScreenDensityTest::picturesFollowTheirScreen()
{
    QFETCH(bool, clicked);
    QWidget window;
    window.resize(100, 100);
    const TwipsRect place{0, 0, 480, 480};
    const Look look{.back = color::kPink};
    QWidget *picture = nullptr;
    if (clicked)
        picture = addPictureButton(&window, "Heart", assets::kHeart, place, look);
    else
        picture = addPicture(&window, "Heart", assets::kHeart, place, look);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // There and back again.
    for (QScreen *screen : {m_usual, m_dense, m_usual}) {
        window.windowHandle()->setScreen(screen);
        window.move(screen->geometry().topLeft() + QPoint(50, 50));
        const qreal density = screen->devicePixelRatio();
        QTRY_COMPARE(window.devicePixelRatioF(), density);

        QImage sharp(picture->size() * density, QImage::Format_RGB32);
        sharp.fill(color::kPink);
        sharp.setDevicePixelRatio(density);
        QPainter(&sharp).drawPixmap(0, 0, assets::renderedPicture(assets::kHeart, density));
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(shown == sharp, qPrintable(screen->name()));
    }
}

QTEST_MAIN(ScreenDensityTest)
#include "tst_screen_density.moc"
