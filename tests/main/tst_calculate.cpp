/*
 * Tests how Form1 turns two names into a love percentage and a face. Each case builds a fresh
 * Form1Fixture and fills Text1 and Text2, either directly or through refocus. It then starts a
 * calculation by clicking Command1 or by moving the focus out of Text2. It checks the shown
 * percentage, the face index (-1 when none shows), the message boxes recorded by the fixture's
 * dialogs, the order in which the boxes are emptied, and what accessibility tools are told. Every
 * case gets its own fixture, so no window state passes from one case to the next.
 */
#include "form1_fixture.h"

#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/widgets/announcer.h"
#include "ui/platform/widgets/label.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using Answer = platform::Dialogs::Answer;
using Icon = platform::Dialogs::Icon;

class CalculateTest : public QObject
{
    Q_OBJECT

    // Puts the names into the boxes, then records which box changes, in
    // order, from here on.
    const QStringList &typeNamesAndWatchClearing(Form1Fixture &f, const QString &first,
                                                 const QString &second)
    {
        // The names are set before the connections are made, so typing them is not recorded; only
        // the changes the calculation makes show up in m_changed.
        f.c().Text1->setText(first);
        f.c().Text2->setText(second);
        // m_changed is shared by every case, so it is emptied here. The caller keeps the returned
        // reference and reads it after the click, so it sees entries that are added later.
        m_changed.clear();
        connect(f.c().Text1, &QLineEdit::textChanged, this, [this] { m_changed << "Text1"; });
        connect(f.c().Text2, &QLineEdit::textChanged, this, [this] { m_changed << "Text2"; });
        return m_changed;
    }

    // Filled by the lambdas connected in typeNamesAndWatchClearing. The connections go away with
    // the fixture's line edits, so a later case does not add to it through an old window.
    QStringList m_changed;

private slots:
    void initTestCase()
    {
        assets::load();
        platform::applyClassicLook();
    }

    void outcomes_data();
    void outcomes();
    void startsWithNothingShown();
    void rejectionEmptiesSecondBoxFirstAndHidesTheFace();
    void tooLongEmptiesFirstBoxFirstAndKeepsTheFace();
    void fortySixCharactersAreCalculated();
    void digitSumOfTenShowsAsTwoCharacters();
    void aNewResultShowsItsFaceInPlaceOfTheLast_data();
    void aNewResultShowsItsFaceInPlaceOfTheLast();
    void refocusFillsTheBoxesAndCalculates();
    void leavingText2ForAnotherControlCalculates();
    void leavingText2ForAnotherWindowDoesNot();
    void openingAMenuFromText2DoesNot_data();
    void openingAMenuFromText2DoesNot();
    void markupTypedAsANameStaysText();
    void theResultIsAnnouncedInWords();
};

void CalculateTest::outcomes_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("face");

    // The face column is the index of the face shown for that result. The rows cover every face
    // from 0 to 4, and "same name" shows that names differing only in case count as equal.
    QTest::newRow("Kamiv, India") << "Kamiv" << "India" << "69%" << 2;
    QTest::newRow("India, Kamiv") << "India" << "Kamiv" << "51%" << 2;
    QTest::newRow("Sol, Eve") << "Sol" << "Eve" << "47%" << 1;
    QTest::newRow("Kamiv, Lea") << "Kamiv" << "Lea" << "76%" << 3;
    QTest::newRow("Ro, Losalo") << "Ro" << "Losalo" << "13%" << 0;
    QTest::newRow("Mi, Lilimi") << "Mi" << "Lilimi" << "94%" << 4;
    QTest::newRow("same name") << "Kamiv" << "KAMIV" << "99%" << 4;
}

void CalculateTest::outcomes()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);
    QFETCH(int, face);

    Form1Fixture f;
    f.c().Text1->setText(first);
    f.c().Text2->setText(second);
    f.c().Command1->click();
    QCOMPARE(f.shown(), shown);
    QCOMPARE(f.face(), face);
    QVERIFY(f.dialogs.shown().isEmpty());
    QCOMPARE(f.c().Text1->text(), first);
    QCOMPARE(f.c().Text2->text(), second);
    // After a result, every digit label is set at 25 points; before any result it is smaller than
    // 10 (see startsWithNothingShown).
    for (platform::Label *digit : f.c().Lblval)
        QCOMPARE(digit->font().pointSizeF(), 25.0);
    // Nothing of this calculation is left over for the next one.
    f.c().Command1->click();
    QCOMPARE(f.shown(), shown);
}

void CalculateTest::startsWithNothingShown()
{
    Form1Fixture f;
    QVERIFY(f.c().Lblval[0]->text().isEmpty());
    QVERIFY(f.c().Lblval[1]->text().isEmpty());
    // The third digit label is hidden until a result needs it.
    QVERIFY(f.c().Lblval[2]->isHidden());
    QCOMPARE(f.face(), -1);
    QVERIFY(f.c().Lblval[0]->font().pointSizeF() < 10);
}

void CalculateTest::rejectionEmptiesSecondBoxFirstAndHidesTheFace()
{
    Form1Fixture f;
    f.refocus("Kamiv", "India");
    QCOMPARE(f.face(), 2);

    // A digit in the second name makes it rejected. The second box is emptied before the first,
    // the display shows 00% and the face disappears.
    const QStringList &cleared = typeNamesAndWatchClearing(f, "Kamiv", "12");

    f.c().Command1->click();
    QCOMPARE(f.dialogs.shown().size(), 1);
    const auto &box = f.dialogs.shown().first();
    QCOMPARE(box.text, QStringLiteral("Names cannot be empty nor can they have numbers"));
    QCOMPARE(box.title, QStringLiteral("Error"));
    QCOMPARE(box.icon, Icon::Error);
    QCOMPARE(cleared, (QStringList{"Text2", "Text1"}));
    QCOMPARE(f.shown(), QStringLiteral("00%"));
    QCOMPARE(f.face(), -1);
}

void CalculateTest::tooLongEmptiesFirstBoxFirstAndKeepsTheFace()
{
    Form1Fixture f;
    f.refocus("Mi", "Lilimi");
    QCOMPARE(f.face(), 4);

    // Together the names are 47 characters long, one more than the 46 that
    // fortySixCharactersAreCalculated accepts. Here the first box is emptied before the second and
    // the last face stays.
    const QStringList &cleared = typeNamesAndWatchClearing(f, QString(24, 'a'), QString(23, 'b'));

    f.c().Command1->click();
    QCOMPARE(f.dialogs.shown().size(), 1);
    QCOMPARE(f.dialogs.shown().first().text, QStringLiteral("Too many characters"));
    QCOMPARE(f.dialogs.shown().first().title, QStringLiteral("Caution"));
    QCOMPARE(f.dialogs.shown().first().icon, Icon::Error);
    QCOMPARE(cleared, (QStringList{"Text1", "Text2"}));
    QCOMPARE(f.shown(), QStringLiteral("00%"));
    QCOMPARE(f.face(), 4);

    // The next calculation starts afresh.
    f.refocus("Kamiv", "India");
    QCOMPARE(f.shown(), QStringLiteral("69%"));
}

void CalculateTest::fortySixCharactersAreCalculated()
{
    Form1Fixture f;
    // 23 + 23 = 46 characters is still calculated, without a message box.
    f.refocus(QString(23, 'a'), QString(23, 'b'));
    QVERIFY(f.dialogs.shown().isEmpty());
    QVERIFY(f.shown() != QStringLiteral("00%"));
    QCOMPARE(f.c().Text1->text(), QString(23, 'a'));
}

void CalculateTest::digitSumOfTenShowsAsTwoCharacters()
{
    // Tally 8 1 19 1 1 folds to 9 2 10 (19 becomes 10), then 9+10 = 19
    // becomes 10 and the middle 2 stays: 210%.
    Form1Fixture f;
    f.refocus(QString(7, 'l'), QString(18, 'v'));
    QCOMPARE(f.c().Lblval[0]->text(), QStringLiteral("10"));
    QCOMPARE(f.shown(), QStringLiteral("210%"));
    QCOMPARE(f.face(), -1);
}

void CalculateTest::aNewResultShowsItsFaceInPlaceOfTheLast_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("face");

    // Each after a laughing face (94%); the bands' edges are the engine's.
    QTest::newRow("16: astonished") << "arcdh" << "bxnxeo" << 0;
    QTest::newRow("47: sad") << "Sol" << "Eve" << 1;
    QTest::newRow("69: smiling") << "Kamiv" << "India" << 2;
    QTest::newRow("76: grinning") << "Kamiv" << "Lea" << 3;
    QTest::newRow("99: laughing again") << "Kamiv" << "KAMIV" << 4;
    QTest::newRow("210: none") << QString(7, 'l') << QString(18, 'v') << -1;
    QTest::newRow("rejected: none") << "Kamiv" << "" << -1;
}

void CalculateTest::aNewResultShowsItsFaceInPlaceOfTheLast()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, face);

    Form1Fixture f;
    f.refocus("Mi", "Lilimi"); // a face to replace
    QCOMPARE(f.face(), 4);
    f.refocus(first, second);
    QCOMPARE(f.face(), face);
}

void CalculateTest::refocusFillsTheBoxesAndCalculates()
{
    Form1Fixture f;
    f.c().Text1->setText("someone");
    f.c().Text2->setText("else");
    // refocus replaces whatever the boxes held. Lower-case names give the same 69% as "Kamiv" and
    // "India".
    f.refocus("kamiv", "india");
    QCOMPARE(f.c().Text1->text(), QStringLiteral("kamiv"));
    QCOMPARE(f.c().Text2->text(), QStringLiteral("india"));
    QCOMPARE(f.shown(), QStringLiteral("69%"));
    QCOMPARE(f.face(), 2);
}

void CalculateTest::leavingText2ForAnotherControlCalculates()
{
    Form1Fixture f;
    f.window->show();
    // The window must be active, or focus changes inside it would not reach Text2.
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.openFrame();
    f.c().Text1->setText("Kamiv");
    f.c().Text2->setFocus();
    QTRY_VERIFY(f.c().Text2->hasFocus());

    // Tab to the button: the rejection for the empty second name.
    QTest::keyClick(f.c().Text2, Qt::Key_Tab);
    QTRY_COMPARE(f.dialogs.shown().size(), 1);
    QVERIFY(f.c().Command1->hasFocus());
    QCOMPARE(f.dialogs.shown().first().title, QStringLiteral("Error"));
    QVERIFY(f.c().Text1->text().isEmpty());

    // A click on the button while the focus is in Text2 calculates twice:
    // once as the focus leaves, once for the click, which is not lost.
    f.c().Text1->setText("Kamiv");
    f.c().Text2->setFocus();
    QTRY_VERIFY(f.c().Text2->hasFocus());
    int clicks = 0;
    connect(f.c().Command1, &QPushButton::clicked, this, [&] { ++clicks; });
    QTest::mouseClick(f.c().Command1, Qt::LeftButton);
    // Three boxes: the earlier one, plus one when the focus leaves Text2 and one for the click
    // itself.
    QTRY_COMPARE(f.dialogs.shown().size(), 3);
    // The clicked signal fires only once, and the button is not left pressed after the box the
    // focus change raised.
    QCOMPARE(clicks, 1);
    QVERIFY(!f.c().Command1->isDown());

    f.c().Text1->setText("Kamiv");
    f.c().Text2->setText("India");
    f.c().Text2->setFocus();
    QTRY_VERIFY(f.c().Text2->hasFocus());
    QTest::mouseClick(f.c().Command1, Qt::LeftButton);
    QTRY_COMPARE(f.shown(), QStringLiteral("69%"));
    // With valid names both calculations succeed silently, so the count stays at three.
    QCOMPARE(f.dialogs.shown().size(), 3);
}

void CalculateTest::leavingText2ForAnotherWindowDoesNot()
{
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.c().Text2->setFocus();
    QTRY_VERIFY(f.c().Text2->hasFocus());

    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Gives any delayed focus-out handling a moment to run before the test checks that nothing was
    // calculated.
    QTest::qWait(20);
    QVERIFY(f.dialogs.shown().isEmpty());
    QVERIFY(f.c().Lblval[0]->text().isEmpty());
}

void CalculateTest::openingAMenuFromText2DoesNot_data()
{
    // How the menu opens, from the keyboard (Alt and its letter) or with a
    // click on its title; Escape closes it, twice from the keyboard, as the
    // menu bar keeps the focus after the first.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("Alt+O") << QStringLiteral("&Options") << false;
    QTest::newRow("Alt+H") << QStringLiteral("&Help") << false;
    QTest::newRow("click Options, Escape") << QStringLiteral("&Options") << true;
    QTest::newRow("click Help, Escape") << QStringLiteral("&Help") << true;
}

void CalculateTest::openingAMenuFromText2DoesNot()
{
    QFETCH(QString, menu);
    QFETCH(bool, byMouse);
    Form1Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.openFrame();
    f.c().Text1->setText("Kamiv");
    f.c().Text2->setFocus();
    QTRY_VERIFY(f.c().Text2->hasFocus());

    QMenuBar *bar = f.window->menuBar();
    QAction *title = nullptr;
    // Keeps the last action whose text matches; if none matches, title stays null and the next
    // check fails.
    for (QAction *action : bar->actions())
        title = action->text() == menu ? action : title;
    QVERIFY(title);
    if (byMouse)
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    else
        QTest::keyClick(f.c().Text2, menu.at(1).toLatin1(), Qt::AltModifier);
    // Waits until the menu belonging to that title is the active popup, so Escape goes to it.
    QTRY_COMPARE(QApplication::activePopupWidget(), title->menu());
    QTest::keyClick(title->menu(), Qt::Key_Escape);
    if (!byMouse) {
        QTRY_VERIFY(bar->hasFocus());
        QTest::keyClick(bar, Qt::Key_Escape);
    }

    // Back in Text2, as before the menu opened (the window's focus, which
    // this platform may leave inactive as the menu closes), and nothing
    // calculated.
    QTRY_COMPARE(f.window->focusWidget(), f.c().Text2);
    QTest::qWait(20);
    QVERIFY(f.dialogs.shown().isEmpty());
    QCOMPARE(f.c().Text1->text(), QStringLiteral("Kamiv"));
    QVERIFY(f.c().Lblval[0]->text().isEmpty());
}

void CalculateTest::markupTypedAsANameStaysText()
{
    Form1Fixture f;
    const QString markup = QStringLiteral("<img src='/etc/hostname'>");
    f.refocus(markup, QStringLiteral("Bo"));
    QCOMPARE(f.c().Text1->text(), markup);
    for (platform::Label *digit : f.c().Lblval)
        QCOMPARE(digit->textFormat(), Qt::PlainText);
}

void CalculateTest::theResultIsAnnouncedInWords()
{
    Form1Fixture f;
    f.window->show();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // The window's first Announcer child, whose accessible name carries the spoken result.
    const auto *announcer = f.window->findChild<platform::Announcer *>();
    QVERIFY(announcer);
    f.openFrame();

    f.refocus("Sol", "Eve");
    // 47% falls in the sad band, face 1, as in outcomes.
    QTRY_COMPARE(announcer->accessibleName(),
                 QStringLiteral("Love percentage 47%. Your mood: sad face."));
    // Where a screen reader reviews the window, the digits and the sign are
    // one text; the button that calculates does not carry the result.
    QAccessibleInterface *result = QAccessible::queryAccessibleInterface(f.c().result);
    QCOMPARE(result->role(), QAccessible::StaticText);
    QCOMPARE(result->text(QAccessible::Name), QStringLiteral("47%"));
    QCOMPARE(result->childCount(), 0);
    // Both rectangles are in screen coordinates: the digit label's local rectangle is moved by its
    // global origin before the containment check.
    QVERIFY(result->rect().contains(f.c().Lblval[0]->rect().translated(
        f.c().Lblval[0]->mapToGlobal(QPoint()))));
    // The result text is narrower than the button, so the two are separate items on screen.
    QVERIFY(result->rect().width() < f.c().Command1->width());
    QCOMPARE(QAccessible::queryAccessibleInterface(f.c().Command1)->text(QAccessible::Description),
             QStringLiteral("Shows the love percentage of the two names"));
    // Too long: the face of the last result stays, and is said.
    f.c().Text1->setText(QString(24, 'a'));
    f.c().Text2->setText(QString(23, 'b'));
    f.c().Command1->click();
    // Too long: the display reads 0% and the sad face from the 47% result is still said.
    QTRY_COMPARE(announcer->accessibleName(),
                 QStringLiteral("Love percentage 0%. Your mood: sad face."));
    // Rejected: no face, and no mood is said.
    f.c().Command1->click();
    QTRY_COMPARE(announcer->accessibleName(), QStringLiteral("Love percentage 0%."));
    QCOMPARE(f.dialogs.shown().size(), 2);
}

QTEST_MAIN(CalculateTest)
#include "tst_calculate.moc"
