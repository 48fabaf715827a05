#include "about_colour.h"
#include "close_on_show.h"
#include "designed_places.h"
#include "fixed_window_checks.h"
#include "assets/assets.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "manual_clock.h"
#include "ui/platform/time/timer.h"
#include "ui/platform/look/twips.h"
#include "ui/side/form2.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace color = platform::color;

// The About window as the Help menu opens it: its looks, the colour cycle of
// the title label, the heart slide, and that it never ends the program.
class Form2Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowLooks();
    void controlsStandWhereDesigned();
    void controlsWearTheirFontsAndColours_data();
    void controlsWearTheirFontsAndColours();
    void textsAndStacking();
    void colourCycle_data();
    void colourCycle();
    void heartSlide_data();
    void heartSlide();
    void everyOpeningStartsFromTheDesign();
    void openedFromTheMenuItNeverEndsTheProgram();
    void openingAndClosingLeavesNoWindowsBehind();
};

void Form2Test::initTestCase()
{
    assets::load();
    platform::applyClassicLook();
}

void Form2Test::windowLooks()
{
    QWidget owner;
    Form2 about(&owner);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));

    checkFixedWindow(about, QStringLiteral("About: Amberdoor."), {2010, 2130, 5745, 3090});
    if (QTest::currentTestFailed())
        return;

    auto *ok = about.findChild<QPushButton *>("Command1");
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QCOMPARE(QApplication::focusWidget(), ok);
    // Nothing else in the window takes the focus.
    for (QWidget *child : about.findChildren<QWidget *>())
        QVERIFY2(child == ok || child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));
}

void Form2Test::controlsStandWhereDesigned()
{
    Form2 about;
    // In the window or in Frame1. The labels that size themselves to their
    // texts keep their left and top.
    checkDesignedPlaces(about, {
        {"Picture1", 4920, 840, 480, 480},
        {"Frame1", 120, 120, 5535, 2295},
        {"Command1", 1920, 2520, 1935, 495},
        {"Label8", 2040, 1800, -1, -1},
        {"Label7", 1200, 1800, -1, -1},
        {"Line1", 120, 1080, 4440, 15},
        {"Label6", 240, 1080, -1, -1},
        {"Label5", 720, 840, -1, -1},
        {"Label1", 1560, 840, -1, -1},
        {"Label4", 120, 1440, 5265, 615},
        {"Label3", 120, 600, 4455, 735},
        {"lbl", 120, 240, -1, -1},
        {"Label2", 1800, 240, -1, -1},
    });
}

void Form2Test::controlsWearTheirFontsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("alignment");

    using namespace platform;
    const QString times = QStringLiteral("Times New Roman");
    const QFont homePage = makeFont(times, 9, Bold | Italic | Underline);
    const int left = Qt::AlignLeft | Qt::AlignTop;
    const int centre = Qt::AlignHCenter | Qt::AlignTop;
    const int right = Qt::AlignRight | Qt::AlignTop;

    QTest::newRow("Label8") << "Label8" << homePage << color::kPink << QColor(Qt::blue) << right;
    QTest::newRow("Label7") << "Label7" << makeFont(times, 9, Bold | Italic) << color::kPink
                            << color::kButtonText << left;
    QTest::newRow("Label6") << "Label6" << makeFont(times, 8.25, Bold | Italic)
                            << color::kButtonFace << color::kButtonText << left;
    QTest::newRow("Label5") << "Label5" << makeFont(times, 9, Bold | Italic) << color::kButtonFace
                            << color::kButtonText << left;
    QTest::newRow("Label1") << "Label1" << homePage << color::kButtonFace << QColor(Qt::blue)
                            << right;
    QTest::newRow("Label4") << "Label4" << makeFont(times, 11.25, Italic) << color::kPink
                            << color::kButtonText << centre;
    // The title takes its text's size, so it stands centred all the same;
    // indented, its leaning capital keeps clear of the line around it.
    QTest::newRow("lbl") << "lbl" << makeFont(times, 9.75, Bold | Italic) << color::kWindow
                         << color::kWindowText << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("Label2") << "Label2" << makeFont(kDefaultFace, kDefaultPoints) << color::kWindow
                            << color::kWindowText << centre;
}

void Form2Test::controlsWearTheirFontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QFont, font);
    QFETCH(QColor, back);
    QFETCH(QColor, text);
    QFETCH(int, alignment);

    Form2 about;
    auto *label = about.findChild<platform::Label *>(name);
    QVERIFY(label);
    QCOMPARE(label->font(), font);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), back);
    QCOMPARE(label->palette().color(QPalette::WindowText), text);
    QCOMPARE(int(label->alignment()), alignment);
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void Form2Test::textsAndStacking()
{
    Form2 about;
    auto label = [&about](const char *name) { return about.findChild<platform::Label *>(name); };

    auto *frame = about.findChild<QGroupBox *>("Frame1");
    QVERIFY(frame);
    QCOMPARE(frame->title(), QStringLiteral("INFORMATION"));
    QCOMPARE(frame->font(), platform::makeFont("Times New Roman", 9.75, platform::Bold | platform::Italic));
    QCOMPARE(label("lbl")->text(), QStringLiteral("Amberdoor"));
    QCOMPARE(label("Label6")->text(),
             QStringLiteral("LOVE Quote: Excerpts from 'A Saga of LOVE'  -By Velmor"));
    QCOMPARE(label("Label5")->text(), QStringLiteral("HomePage:"));
    QCOMPARE(label("Label7")->text(), QStringLiteral("HomePage:"));
    for (const char *name : {"Label1", "Label8"}) {
        QVERIFY(label(name)->text().contains("example.org"));
        QVERIFY(!label(name)->toolTip().isEmpty());
    }
    QVERIFY(label("Label4")->text().contains("@example.org"));
    for (const char *name : {"Label2", "Label3"})
        QVERIFY(!label(name)->text().isEmpty());
    // A screen reader passes over texts in a titled frame as the window
    // opens; it reads the window's description, which is what shows.
    QCOMPARE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Description),
             shownTexts(about));

    // Label3 is a bare box drawn around the first homepage row.
    QVERIFY(!label("Label3")->autoFillBackground());
    QCOMPARE(label("Label3")->frameShape(), QFrame::Box);
    QCOMPARE(label("Label4")->frameShape(), QFrame::Box);

    // Each homepage row lies inside its box and shows above it; the heart
    // shows above the frame.
    const QList<std::pair<const char *, const char *>> rows = {
        {"Label5", "Label3"}, {"Label1", "Label3"}, {"Label7", "Label4"}, {"Label8", "Label4"}};
    for (const auto &[row, box] : rows) {
        QVERIFY2(label(box)->geometry().contains(label(row)->geometry()), row);
        const QPoint centre = label(row)->mapTo(&about, label(row)->rect().center());
        QCOMPARE(about.childAt(centre), label(row));
    }
    auto *heart = about.findChild<QLabel *>("Picture1");
    QVERIFY(frame->geometry().intersects(heart->geometry()));
    QCOMPARE(about.childAt(heart->geometry().center()), heart);
}

void Form2Test::colourCycle_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("index");
    QTest::newRow("first step") << 1 << 3;
    QTest::newRow("13 steps: white") << 13 << 15;
    QTest::newRow("14 steps: back to 2") << 14 << 2;
    QTest::newRow("15 steps: 3 again") << 15 << 3;
    QTest::newRow("two full rounds") << 28 << 2;
}

void Form2Test::colourCycle()
{
    QFETCH(int, steps);
    QFETCH(int, index);

    Form2 about;
    ManualClock clock;
    clock.takeOver(&about);
    auto *lbl = about.findChild<platform::Label *>("lbl");
    // The designed colour until the first step of the cycle.
    clock.advance(1499);
    QCOMPARE(lbl->palette().color(QPalette::Window), color::kWindow);

    clock.advance(1);
    for (int step = 1; step < steps; ++step) {
        QVERIFY(shownColourIndex(about) >= 2 && shownColourIndex(about) <= 15);
        clock.advance(1500);
    }
    QCOMPARE(shownColourIndex(about), index);
    QCOMPARE(lbl->palette().color(QPalette::Window), kSixteenColours.at(index));
    QCOMPARE(lbl->palette().color(QPalette::WindowText), color::kWindowText);
}

void Form2Test::heartSlide_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("width");
    // From the designed width 480 the 19th tick leaves 5 twips and the 20th
    // resets to 540; from 540 the 21st tick after that leaves exactly 15,
    // which is not more than 15, so the next one resets again.
    QTest::newRow("1st tick") << 1 << 4945 << 455;
    QTest::newRow("19th tick: 5 wide") << 19 << 5395 << 5;
    QTest::newRow("20th tick: reset to 540") << 20 << 4920 << 540;
    QTest::newRow("21st tick: first step from 540") << 21 << 4945 << 515;
    QTest::newRow("21st tick from 540: 15 wide") << 20 + 21 << 5445 << 15;
    QTest::newRow("22nd tick from 540: reset") << 20 + 22 << 4920 << 540;
    QTest::newRow("a second round from 540") << 20 + 22 + 21 << 5445 << 15;
}

void Form2Test::heartSlide()
{
    QFETCH(int, ticks);
    QFETCH(int, left);
    QFETCH(int, width);

    Form2 about;
    ManualClock clock;
    clock.takeOver(&about);
    auto *heart = about.findChild<QLabel *>("Picture1");
    QVERIFY(heart);
    const int designedRightEdge = platform::twipsToPixels(4920 + 480);
    for (int tick = 1; tick <= ticks; ++tick) {
        clock.advance(100);
        // Until the first reset the right edge stays put; top and height
        // never change.
        if (tick < 20)
            QCOMPARE(heart->geometry().x() + heart->width(), designedRightEdge);
        QCOMPARE(heart->y(), platform::twipsToPixels(840));
        QCOMPARE(heart->height(), platform::twipsToPixels(480));
    }
    // The box follows the twips, rounded edge by edge.
    QCOMPARE(heart->geometry(), platform::twipsRect(left, 840, width, 480));
}

void Form2Test::everyOpeningStartsFromTheDesign()
{
    for (int opening = 0; opening < 3; ++opening) {
        Form2 about;
        auto *lbl = about.findChild<platform::Label *>("lbl");
        // The designed colour until the first step of the cycle.
        QCOMPARE(lbl->palette().color(QPalette::Window), color::kWindow);
        QCOMPARE(about.findChild<QLabel *>("Picture1")->geometry(),
                 platform::twipsRect(4920, 840, 480, 480));

        const QList<std::tuple<const char *, int, bool>> timers = {
            {"Timer1", 1500, true}, {"Timer2", 100, true}, {"Timer3", 2000, false}};
        for (const auto &[name, interval, enabled] : timers) {
            auto *timer = about.findChild<platform::Timer *>(name);
            QVERIFY2(timer, name);
            QCOMPARE(timer->interval(), interval);
            QCOMPARE(timer->isEnabled(), enabled);
        }

        // Leave this one somewhere else in both cycles.
        ManualClock clock;
        clock.takeOver(&about);
        clock.advance(7 * 1500);
        QCOMPARE(shownColourIndex(about), 9);
    }
}

void Form2Test::openedFromTheMenuItNeverEndsTheProgram()
{
    QWidget owner;
    owner.show();
    ManualClock clock;
    Form2 about(&owner);
    clock.takeOver(&about);
    QSignalSpy ended(&about, &Form2::programShouldEnd);

    bool endTimerWasOff = false;
    bool shownAfterAMinute = false;
    QTimer::singleShot(0, &about, [&] {
        QTRY_COMPARE(QApplication::activeModalWidget(), &about);
        endTimerWasOff = !about.findChild<platform::Timer *>("Timer3")->isEnabled();
        // Well past the end timer's two seconds, the window is still up.
        clock.advance(2500);
        shownAfterAMinute = about.isVisible();
        clock.advance(57500);
        shownAfterAMinute = shownAfterAMinute && about.isVisible();
        about.findChild<QPushButton *>("Command1")->click();
    });
    about.exec();

    QVERIFY(endTimerWasOff);
    QVERIFY(shownAfterAMinute);
    QCOMPARE(ended.count(), 0);
    QVERIFY(!about.isVisible());
    // Its own timers did run meanwhile: 40 colour steps from 2 (3 ... 15,
    // then 2 ...), and the heart slid through its cycles.
    QCOMPARE(shownColourIndex(about), 2 + (40 % 14));
    QCOMPARE(about.findChild<QLabel *>("Picture1")->geometry(),
             platform::twipsRect(4920 + 25 * ((600 - 20) % 22), 840,
                                 540 - 25 * ((600 - 20) % 22), 480));
}

void Form2Test::openingAndClosingLeavesNoWindowsBehind()
{
    QWidget owner;
    owner.show();
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    for (int opening = 0; opening < 200; ++opening) {
        Form2 about(&owner);
        QSignalSpy ended(&about, &Form2::programShouldEnd);
        execAndClose(about, opening % 2 == 0);
        QVERIFY(!about.isVisible());
        QCOMPARE(ended.count(), 0);
    }
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    QVERIFY(owner.isVisible());
}

QTEST_MAIN(Form2Test)
#include "tst_form2.moc"
