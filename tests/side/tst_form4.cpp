/*
 * Tests the Logic window (Form4) against fixed expectations. It checks the window's fixed frame
 * and title, fonts, colours, designed positions and exact label texts, and drives its DONE button
 * through a modal exec() in several ways, recording each calculationRequested emission with
 * recordInto. Modal tests queue their actions on a zero-delay timer, because exec() blocks until
 * the window closes. initTestCase runs first so that assets and the classic look are in place;
 * every font and colour comparison depends on them. A last test checks that assistive technology
 * reads the ornamented captions as their plain words.
 */
#include "close_on_show.h"
#include "designed_places.h"
#include "fixed_window_checks.h"
#include "assets/assets.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/look/twips.h"
#include "ui/side/form4.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Compared character for character with Label1's text, leading spaces included, so any change to
// the window's greeting must be made here too.
const QString kGreeting = QStringLiteral(
    "         Hello, Hope your experience with the 'Amberdoor' remains memorable. Here, I disclose "
    "the logic which generates the LOVE Percentage. This feature was not included in the earlier "
    "versions, but now I have made it available for YOUR interest. So, here goes the LOGIC:");

// The exact text of Label2; the texts test also expects it to wrap to more than five lines.
const QString kLogic = QStringLiteral(
    "         Once I take the names from you, I generate a string as 'first name' LOVES 'second "
    "name'. That is, if the names are Kamiv and India, the generated string is KamivLovesIndia. "
    "Then I pick up, each letter and keep track of its occurence in the string moving from left "
    "to right. The result numbers form a long digit number. In this case, the generated number is "
    "1 2 1 3 2 1 1  1 1 1 1. This is now reduced to a get a 2 digit number by adding the first "
    "and last numbers, thus reducing it first as, 2 3 2 4 3 1 then further as,2 3 2 4 3 1, then "
    "further as, 3 6 6 and Finally as 96. The percent now is 69%. Sometimes, when I get a double "
    "digit number while adding the long digit number, I add the double digit number and put it in "
    "its place. Say,I get 12 when I add the first and last number. I add 1 and 2 and put 3 it as "
    "the first digit of the next number......Hope you are through. Mail me for any queries: "
    "amberdoor@example.org.");

// What the calculator was asked to do.
struct Calls
{
    // One entry per calculationRequested emission, in order of arrival, each holding the two
    // names.
    QList<QStringList> names;
    // Overwritten on every emission, so it holds the visibility at the last one; true proves the
    // request came before the window hid.
    bool windowStillShown = false;
};

} // namespace

// The Logic window: its looks, its fixed texts, and DONE running the worked
// example on the calculator.
class Form4Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowLooks();
    void controlsStandWhereDesigned();
    void labelsWearTheirFontsAndColours_data();
    void labelsWearTheirFontsAndColours();
    void texts();
    void doneRunsTheExampleThenCloses_data();
    void doneRunsTheExampleThenCloses();
    void closeBoxRunsNothing();
    void openingAndClosingLeavesNoWindowsBehind();
    void ornamentedCaptionsAreReadAsTheirWords();

private:
    // Notes every calculation the window asks for, and whether it was still
    // on screen then.
    static void recordInto(Form4 &logic, Calls &calls)
    {
        // Using logic as the context object drops the connection when the window is destroyed;
        // calls must outlive logic, since the lambda holds a reference to it.
        connect(&logic, &Form4::calculationRequested, &logic,
                [&calls, &logic](const QString &name2, const QString &name3) {
                    calls.names.append({name2, name3});
                    calls.windowStillShown = logic.isVisible();
                });
    }
};

void Form4Test::initTestCase()
{
    assets::load();
    platform::applyClassicLook();
}

void Form4Test::windowLooks()
{
    QWidget owner;
    Form4 logic(&owner);
    logic.show();
    QVERIFY(QTest::qWaitForWindowActive(&logic));

    // checkFixedWindow fails through QTest macros, which cannot return from this function, so the
    // next check stops the test before it reports more failures.
    checkFixedWindow(logic, QString(41, '.') + "Rar Izara Vozudor" + QString(41, '.'), {45, 330, 7080, 6330});
    if (QTest::currentTestFailed())
        return;

    // Command1 is DONE; the ampersand before D makes Alt+D its mnemonic.
    auto *done = logic.findChild<QPushButton *>("Command1");
    QVERIFY(done);
    QCOMPARE(done->text(), QStringLiteral("<<<<<<<<<<&DONE>>>>>>>>>>"));
    // In the window's face and size; narrowed, where its stand-in needs
    // that, to keep its chevrons clear of the focus rectangle.
    QFont doneFont = done->font();
    const QFont windowFont = platform::makeFont(platform::kDefaultFace, platform::kDefaultPoints);
    // DONE's stretch may be narrower than the window font's but never wider; once the window's
    // stretch is copied in, every other attribute must match, e.g. a stretch of 90 against 100
    // passes, becomes 100, then must equal the window font.
    QVERIFY(doneFont.stretch() <= windowFont.stretch());
    doneFont.setStretch(windowFont.stretch());
    QCOMPARE(doneFont, windowFont);
    // DONE takes the initial focus and is the only child that can take focus, which the Enter and
    // Space rows of the DONE test rely on.
    QCOMPARE(QApplication::focusWidget(), done);
    for (QWidget *child : logic.findChildren<QWidget *>())
        QVERIFY2(child == done || child->focusPolicy() == Qt::NoFocus, qPrintable(child->objectName()));

    // Each frame's object name, its exact title (NOTE padded with 50 dashes before and 51 after)
    // and its Times New Roman style.
    const QList<std::tuple<const char *, QString, QFont>> frames = {
        {"Frame3", QString(50, '-') + "NOTE" + QString(51, '-'),
         platform::makeFont("Times New Roman", 9.75, platform::Bold | platform::Italic)},
        {"Frame2", "The LOGIC",
         platform::makeFont("Times New Roman", 9.75, platform::Bold | platform::Underline)},
        {"Frame1", "TIPS",
         platform::makeFont("Times New Roman", 9.75, platform::Italic | platform::Underline)},
    };
    for (const auto &[name, title, font] : frames) {
        auto *frame = logic.findChild<QGroupBox *>(name);
        // QVERIFY2 prints the frame's name when it is missing.
        QVERIFY2(frame, name);
        QCOMPARE(frame->title(), title);
        QCOMPARE(frame->font(), font);
    }
}

void Form4Test::controlsStandWhereDesigned()
{
    // A window with no owner, never shown: only the designed positions are checked.
    Form4 logic;
    // In the window or in the frame above each label. The labels with word
    // wrap keep their left, top and width and take the height of the wrapped
    // text; Label5 stays on one line and takes its text's size.
    checkDesignedPlaces(logic, {
        {"Frame3", 120, 240, 6855, 1215},
        {"Label1", 240, 360, 6540, -1},
        {"Frame2", 120, 1440, 6855, 2655},
        {"Label2", 120, 360, 6615, -1},
        {"Frame1", 120, 4200, 6855, 1455},
        {"Label4", 720, 240, 5985, -1},
        {"Label5", 720, 720, -1, -1},
        {"Label6", 720, 960, 6015, -1},
        {"Command1", 2280, 5760, 2415, 495},
    });
}

void Form4Test::labelsWearTheirFontsAndColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QFont>("font");

    using namespace platform;
    const QString times = QStringLiteral("Times New Roman");
    const QString serif = QStringLiteral("MS Serif");
    // Label4 and Label6 use the serif face; Label2 is the only label that is not bold.
    QTest::newRow("Label1") << "Label1" << makeFont(times, 8.25, Bold);
    QTest::newRow("Label2") << "Label2" << makeFont(times, 8.25);
    QTest::newRow("Label4") << "Label4" << makeFont(serif, 8.25, Bold);
    QTest::newRow("Label5") << "Label5" << makeFont(times, 8.25, Bold);
    QTest::newRow("Label6") << "Label6" << makeFont(serif, 8.25, Bold);
}

void Form4Test::labelsWearTheirFontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QFont, font);

    Form4 logic;
    auto *label = logic.findChild<platform::Label *>(name);
    QVERIFY(label);
    QCOMPARE(label->font(), font);
    // Plain text keeps characters in these texts from being read as markup.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // Filled backgrounds in the button-face colour paint each label over its frame.
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window),
             platform::color::kButtonFace);
    QCOMPARE(label->palette().color(QPalette::WindowText),
             platform::color::kButtonText);
    // All but Label5 wrap their texts.
    QCOMPARE(label->wordWrap(), name != QStringLiteral("Label5"));
}

void Form4Test::texts()
{
    Form4 logic;
    auto text = [&logic](const char *name) {
        return logic.findChild<platform::Label *>(name)->text();
    };
    QCOMPARE(text("Label1"), kGreeting);
    QCOMPARE(text("Label2"), kLogic);
    QCOMPARE(text("Label4"),
             QStringLiteral("1. KamivLovesIndia is different from IndiaLovesKamiv- that is "
                            "interchanging the names gives different percentage."));
    QCOMPARE(text("Label5"), QStringLiteral("2. Capitals and Smalls do not matter."));
    QCOMPARE(text("Label6"), QStringLiteral("3. A person loves himself/herself the "
                                            "maximum.Hence- Love Percentage is 99."));

    // The long texts wrap onto several lines; the greeting fits its frame.
    auto *label1 = logic.findChild<platform::Label *>("Label1");
    auto *label2 = logic.findChild<platform::Label *>("Label2");
    // Label1's line spacing gives a rough line count for both labels: the greeting must span more
    // than two lines and the logic more than five.
    const int line = label1->fontMetrics().lineSpacing();
    QVERIFY(label1->height() > 2 * line);
    QVERIFY(label2->height() > 5 * line);
    // The wrapped greeting must still fit inside its frame's rectangle.
    QVERIFY(label1->parentWidget()->rect().contains(label1->geometry()));
}

void Form4Test::doneRunsTheExampleThenCloses_data()
{
    // Each row names one way of pressing DONE; the last branch of the test handles Space.
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "click";
    QTest::newRow("Alt+D") << "alt+d";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("keypad Enter") << "keypad enter";
    QTest::newRow("Space") << "space";
}

void Form4Test::doneRunsTheExampleThenCloses()
{
    QFETCH(QString, how);

    // A shown owner, so that the window is modal over a visible parent and the owner can be
    // checked as still visible afterwards.
    QWidget owner;
    owner.show();
    Calls calls;
    Form4 logic(&owner);
    recordInto(logic, calls);

    // Runs once exec() has started its event loop; QTRY_COMPARE waits until this window is the
    // active modal widget. A failing check returns only from the lambda, and exec() is then ended
    // by the reject timer.
    QTimer::singleShot(0, &logic, [&logic, how] {
        QTRY_COMPARE(QApplication::activeModalWidget(), &logic);
        QVERIFY(QTest::qWaitForWindowActive(&logic));
        auto *done = logic.findChild<QPushButton *>("Command1");
        QCOMPARE(QApplication::focusWidget(), done);
        if (how == "click")
            QTest::mouseClick(done, Qt::LeftButton);
        else if (how == "alt+d")
            QTest::keyClick(&logic, Qt::Key_D, Qt::AltModifier);
        else if (how == "enter")
            QTest::keyClick(done, Qt::Key_Return);
        else if (how == "keypad enter")
            QTest::keyClick(done, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(done, Qt::Key_Space);
    });
    // A safety net, so that a key that does nothing fails instead of hanging.
    QTimer::singleShot(3000, &logic, &QDialog::reject);

    // Accepted only if DONE accepted the window; the safety net gives Rejected instead.
    QCOMPARE(logic.exec(), int(QDialog::Accepted));
    // Exactly one request, carrying the worked example's two names in lower case.
    QCOMPARE(calls.names, QList<QStringList>({{"kamiv", "india"}}));
    QVERIFY(calls.windowStillShown);
    QVERIFY(!logic.isVisible());
    QVERIFY(owner.isVisible());
}

void Form4Test::closeBoxRunsNothing()
{
    QWidget owner;
    owner.show();
    Form4 logic(&owner);
    // Counts emissions without needing a slot.
    QSignalSpy calculations(&logic, &Form4::calculationRequested);
    QTimer::singleShot(0, &logic, [&logic] {
        QTRY_COMPARE(QApplication::activeModalWidget(), &logic);
        // Closing a QDialog rejects it, which ends exec() with Rejected.
        logic.close();
    });
    QCOMPARE(logic.exec(), int(QDialog::Rejected));
    QVERIFY(calculations.isEmpty());
    QVERIFY(!logic.isVisible());
    QVERIFY(owner.isVisible());
}

void Form4Test::openingAndClosingLeavesNoWindowsBehind()
{
    QWidget owner;
    owner.show();
    // Counted after the owner is shown, so the owner is not taken for a window left behind.
    const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
    Calls calls;
    for (int opening = 0; opening < 200; ++opening) {
        Form4 logic(&owner);
        recordInto(logic, calls);
        // The flag is true on the even openings, 100 of the 200; the expected 100 requests mean
        // each of those ran one calculation and the others none.
        execAndClose(logic, opening % 2 == 0);
        QVERIFY(!logic.isVisible());
    }
    QCOMPARE(calls.names.size(), 100);
    // Each Form4 is destroyed at the end of its loop pass, so the count of top-level windows must
    // be back where it started.
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
}

void Form4Test::ornamentedCaptionsAreReadAsTheirWords()
{
    Form4 logic;
    const auto name = [](QObject *object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    auto *done = logic.findChild<QPushButton *>("Command1");
    auto *note = logic.findChild<QGroupBox *>("Frame3");
    // The accessible names drop the decoration: the title's dots, DONE's chevrons and ampersand,
    // and the NOTE frame's dashes.
    QCOMPARE(name(&logic), QStringLiteral("Rar Izara Vozudor"));
    QCOMPARE(name(done), QStringLiteral("DONE"));
    QCOMPARE(name(note), QStringLiteral("NOTE"));
    // Its texts, which a screen reader passes over in their titled frames,
    // are read as the window's description, in the words shown.
    const QString description =
        QAccessible::queryAccessibleInterface(&logic)->text(QAccessible::Description);
    QVERIFY(description.startsWith(QStringLiteral("Hello, Hope your experience")));
    // shownTexts gives the words the labels display, which the description must equal exactly.
    QCOMPARE(description, shownTexts(logic));
    // Alt+D is still told as the button's key.
    QCOMPARE(QAccessible::queryAccessibleInterface(done)->actionInterface()->keyBindingsForAction(
                 QAccessibleActionInterface::pressAction()),
             QStringList{QStringLiteral("Alt+D")});
    // The captions show as designed (windowLooks).
    QCOMPARE(logic.windowTitle(), QString(41, '.') + "Rar Izara Vozudor" + QString(41, '.'));
    QCOMPARE(done->text(), QStringLiteral("<<<<<<<<<<&DONE>>>>>>>>>>"));
}

QTEST_MAIN(Form4Test)
#include "tst_form4.moc"
