/*
 * Tests Form3, the story window, on its own without the wizard. The checks cover its fixed size,
 * colours and captions, where and how each named control is laid out, the text story() builds from
 * the answers, and what the treatment button, keys, close box and Escape do. RefocusRecorder
 * connects to treatmentRequested and notes each call with whether the form was still visible, so
 * tests can tell whether the calculation request came before the window closed. Most tests build a
 * form and fill it with fillExample(), and those that press keys first show it in front with
 * showInFront().
 */
#include "designed_places.h"
#include "assets/assets.h"
#include "ui/platform/look/colors.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/look/twips.h"
#include "ui/story/form3.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The example of the story: Sam is the user, Lia the crush.
const QString kExampleStory = QStringLiteral(
    "One Pleasant Summer Day at your regular hangout you see the most lovely creature you have "
    "ever seen. Her name is Lia , and every Move she makes just turns you on more and more. "
    "You nudge your best friend Tom and say, ' Wow, that has to be the most lovely person I "
    "have ever seen'.Suddenly, she looks in your direction and starts walking right towards "
    "you!!! she  says,I noticed you staring at me from over there.I just had to tell you, that "
    "I think you are so cool  and was wondering if you'd like to go to Rome with me and have "
    "fun? With a stupid smile on your face you nod your head and go with Lia. When you finally "
    "get to Rome,she moves closer to you, and gives you the biggest kiss ever. The two of you "
    "are passionately kissing, when you feel prick on the back of your head. You open your "
    "eyes to find out it's all a dream, but there is a note left next to your bed. and it said:");

// One treatmentRequested signal: the crush's name, the user's name, and whether the form was
// visible when the signal came.
struct RefocusCall
{
    QString name2;
    QString name3;
    bool storyStillOpen = false;
};

// Stands in for the main window's calculator: notes each call and whether
// the story window was still on screen when it came.
class RefocusRecorder : public QObject
{
public:
    // Each call adds one connection, so listening twice to the same form would record each signal
    // twice.
    void listen(Form3 *form)
    {
        connect(form, &Form3::treatmentRequested, this,
                [this, form](const QString &name2, const QString &name3) {
                    // Visibility is read at emit time, so storyStillOpen true means the request
                    // came before the window hid.
                    m_calls.append({name2, name3, form->isVisible()});
                });
    }
    const QList<RefocusCall> &calls() const { return m_calls; }

private:
    QList<RefocusCall> m_calls;
};

// Finds a named child of type T, or ends the whole test run with qFatal, so callers may use the
// result without checking it.
template <typename T>
T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void fillExample(Form3 &form)
{
    // Arguments in story() order: user, crush, looks, pronoun, friend, own looks, place, and then
    // the word that opens 'name is'. This call gives kExampleStory exactly.
    form.story("Sam", "Lia", "lovely", "she", "Tom", "cool", "Rome", "Her");
}

// Shows the window in front and waits until the treatment button has the
// focus, as it has when the window opens.
bool showInFront(Form3 &form)
{
    form.show();
    form.activateWindow();
    // Both waits give false on timeout instead of failing, so callers wrap the result in QVERIFY.
    return QTest::qWaitForWindowActive(&form)
           && QTest::qWaitFor([&form] {
                  return QApplication::focusWidget() == form.findChild<QPushButton *>("Command1");
              });
}

} // namespace

class StoryWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void windowAsDesigned();
    void controlsStandWhereDesigned();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void onlyTheTreatmentButtonTakesTheFocus();

    void exampleStoryWhole();
    void storyPieces_data();
    void storyPieces();
    void storyFillsTheOtherControls();
    void starringLineLiesOverTheTitleBand();
    void markupInAnswersIsShownAsTyped();

    void treatmentCalculatesThenCloses();
    void keyboardPressesTheTreatment_data();
    void keyboardPressesTheTreatment();
    void closeBoxCalculatesNothing();
    void escapeLeavesTheWindowOpen();
    void eachWindowKeepsItsOwnNames();
    void captionsAreReadAsTheirWords();
    void treatmentBehindAMessageBoxDoesNotRun();
};

void StoryWindowTest::initTestCase()
{
    assets::load();
    QVERIFY(QFile::exists(assets::kHeart));
    platform::applyClassicLook();
}

void StoryWindowTest::windowAsDesigned()
{
    Form3 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Your Zaroro ZareVuvur !!!!!!!!!!!!!!!"));
    // Counted separately, because the title must end in exactly 15 marks.
    QCOMPARE(form.windowTitle().count(u'!'), 15);
    QCOMPARE(form.size(), QSize(482, 376));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!form.windowIcon().isNull());
    QVERIFY(form.autoFillBackground());
    QCOMPARE(form.palette().color(QPalette::Window), QColor(Qt::black));
}

void StoryWindowTest::controlsStandWhereDesigned()
{
    // Each row gives a control name, then left, top, width and height in twips.
    Form3 form;
    // Until story() fills it, the Starring line keeps its design size.
    checkDesignedPlaces(form, {
        {"Command1", 120, 5040, 6975, 495},
        {"lbl2", 2520, 480, 45, 195},
        {"lbl1", 120, 4080, 6975, 855},
        {"Label1", 120, 120, 6975, 615},
        {"lbl", 120, 840, 7005, 3105},
    });
}

void StoryWindowTest::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<QString>("text");

    // QColor() means no back colour is checked, because the button branch returns before the back
    // colour comparison.
    QTest::newRow("Command1") << "Command1" << QColor() << "Times New Roman" << 14.25
                              << unsigned(platform::Bold | platform::Underline)
                              << "Suggested Treatment: Click Here!!!!!!";
    QTest::newRow("lbl2") << "lbl2" << QColor(255, 192, 255) << platform::kDefaultFace << 8.25
                          << unsigned(platform::Regular) << "";
    QTest::newRow("lbl1") << "lbl1" << QColor(192, 192, 255) << "Tw Cen MT" << 12.0
                          << unsigned(platform::Bold | platform::Italic) << "";
    QTest::newRow("Label1") << "Label1" << QColor(255, 192, 255) << "Rondalo" << 15.75
                            << unsigned(platform::Bold | platform::Underline)
                            << "A Zaroro ZareVuvur";
    QTest::newRow("lbl") << "lbl" << QColor(192, 192, 255) << "Comic Sans MS" << 8.25
                         << unsigned(platform::Regular) << "";
}

void StoryWindowTest::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QColor, back);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(unsigned, style);
    QFETCH(QString, text);

    Form3 form;
    auto *widget = form.findChild<QWidget *>(name);
    QVERIFY(widget);
    // The designed face, asked for by the name of its installed stand-in.
    QCOMPARE(widget->font().families(), QStringList{QFont::substitute(family)});
    QCOMPARE(widget->font().stretch(), platform::standInStretch(family));
    QCOMPARE(widget->font().pointSizeF(), points);
    // style is a bit mask, and each flag is checked on its own.
    QCOMPARE(widget->font().bold(), bool(style & platform::Bold));
    QCOMPARE(widget->font().italic(), bool(style & platform::Italic));
    QCOMPARE(widget->font().underline(), bool(style & platform::Underline));

    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), text);
        // As the default button it is pressed by Return and Enter (see
        // keyboardPressesTheTreatment).
        QVERIFY(button->isDefault());
        // A standard button in the system colours, not in the window's black.
        for (const auto role : {QPalette::Button, QPalette::ButtonText, QPalette::Window})
            QCOMPARE(button->palette().color(role), platform::classicPalette().color(role));
        return;
    }
    auto *label = qobject_cast<platform::Label *>(widget);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
    // Plain text, so answers containing markup show as typed.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(QPalette::Window), back);
    QCOMPARE(label->palette().color(QPalette::WindowText),
             platform::color::kButtonText);
    // Only the title is centred and every other label aligns left. The vertical alignment bits are
    // masked off before comparing.
    const Qt::Alignment across = name == "Label1" ? Qt::AlignHCenter : Qt::AlignLeft;
    QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, across);
    // Only the Starring line sizes itself; the others wrap inside their size.
    QCOMPARE(label->autoSize(), name == "lbl2");
    QCOMPARE(label->wordWrap(), name != "lbl2");
}

void StoryWindowTest::onlyTheTreatmentButtonTakesTheFocus()
{
    Form3 form;
    // Collects every child that can take focus by any means; Command1 must be the only one.
    const auto widgets = form.findChildren<QWidget *>();
    QStringList focusable;
    for (QWidget *widget : widgets) {
        if (widget->focusPolicy() != Qt::NoFocus)
            focusable << widget->objectName();
    }
    QCOMPARE(focusable, QStringList{"Command1"});
    // Showing the window also checks that the focus lands on Command1 when it opens.
    QVERIFY(showInFront(form));
}

void StoryWindowTest::exampleStoryWhole()
{
    Form3 form;
    fillExample(form);
    // Compares the whole text, so spacing counts too, such as the double space after 'says,' and
    // after 'cool'.
    QCOMPARE(control<platform::Label>(&form, "lbl")->text(), kExampleStory);
}

void StoryWindowTest::storyPieces_data()
{
    QTest::addColumn<QStringList>("answers"); // nameur .. sex1, in story() order
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Each present piece is a spot where the pronoun or the crush's name appears. The absent
    // entries check that the user's name and the other pronoun's words never enter the story.
    QTest::newRow("he") << QStringList{"Zed", "Max", "tall", "he", "Tom", "cool", "Rome", "His"}
                        << QStringList{"seen. His name is Max , and every Move he makes",
                                       "Suddenly, he looks", "towards you!!! he  says,",
                                       "get to Rome,he moves", "go with Max. When"}
                        << QStringList{"Zed", "Her", "she"};
    QTest::newRow("she") << QStringList{"Zed", "Lia", "tall", "she", "Tom", "cool", "Rome", "Her"}
                         << QStringList{"seen. Her name is Lia , and every Move she makes",
                                        "Suddenly, she looks", "towards you!!! she  says,",
                                        "get to Rome,she moves"}
                         << QStringList{"Zed", "His"};
    // An empty place leaves two spaces side by side and nothing before the comma.
    QTest::newRow("empty place")
        << QStringList{"Sam", "Lia", "lovely", "she", "Tom", "cool", "", "Her"}
        << QStringList{"wondering if you'd like to go to  with me and have fun?",
                       "When you finally get to ,she moves closer"}
        << QStringList{"Sam"};
    // No answer is trimmed or recased: ' lia ' keeps its spaces, giving 'is  lia  ,', and '  ' as
    // the friend gives four spaces.
    QTest::newRow("answers kept as typed")
        << QStringList{"Sam", " lia ", "LOVELY", "she", "  ", "cool ", " Rome", "Her"}
        << QStringList{"Her name is  lia  , and", "the most LOVELY creature",
                       "best friend    and say", "so cool   and was", "go to  Rome with",
                       "get to  Rome,she", "go with  lia . When"}
        << QStringList{"Sam"};
}

void StoryWindowTest::storyPieces()
{
    QFETCH(QStringList, answers);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    Form3 form;
    form.story(answers[0], answers[1], answers[2], answers[3], answers[4], answers[5], answers[6],
               answers[7]);
    const QString story = control<platform::Label>(&form, "lbl")->text();
    // The opening and the ending are fixed whatever the answers are.
    QVERIFY(story.startsWith("One Pleasant Summer Day at your regular hangout you see the most "));
    QVERIFY(story.endsWith("there is a note left next to your bed. and it said:"));
    for (const QString &piece : present)
        QVERIFY2(story.contains(piece), qPrintable(piece));
    for (const QString &piece : absent)
        QVERIFY2(!story.contains(piece), qPrintable(piece));
}

void StoryWindowTest::storyFillsTheOtherControls()
{
    Form3 form;
    auto *lbl = control<platform::Label>(&form, "lbl");
    auto *lbl2 = control<platform::Label>(&form, "lbl2");
    auto *button = control<QPushButton>(&form, "Command1");
    // Read before story(), so the checks that follow show only what story() changed.
    const QFont storyFont = lbl->font();
    const QFont starringFont = lbl2->font();
    const QRect buttonPlace = button->geometry();

    fillExample(form);

    QCOMPARE(lbl2->text(), QStringLiteral("Starring: Lia and Sam"));
    QCOMPARE(control<platform::Label>(&form, "lbl1")->text(),
             QStringLiteral(
                 "'Hey, you have been infected by a deadly virus and its called LOVEARIA.'"));
    QCOMPARE(button->text(), QStringLiteral("Suggested Treatment: Click Here!!!!!!"));
    QCOMPARE(button->geometry(), buttonPlace);
    // story() fills the window without showing it.
    QVERIFY(!form.isVisible());

    // Bold, with face and size kept.
    QFont boldStory = storyFont;
    boldStory.setBold(true);
    // The whole QFont is compared, so boldness is the only thing allowed to differ.
    QCOMPARE(lbl->font(), boldStory);
    QFont boldStarring = starringFont;
    boldStarring.setBold(true);
    QCOMPARE(lbl2->font(), boldStarring);

    // The Starring line keeps its left edge and takes the width of its text;
    // the story keeps its size.
    QVERIFY(lbl2->width() > platform::twipsToPixels(45));
    // -1 leaves width and height unchecked, while left and top must stay at their designed places.
    checkDesignedPlaces(form, {{"lbl2", 2520, 480, -1, -1}, {"lbl", 120, 840, 7005, 3105}});
}

void StoryWindowTest::starringLineLiesOverTheTitleBand()
{
    Form3 form;
    fillExample(form);
    auto *lbl2 = control<platform::Label>(&form, "lbl2");
    auto *title = control<platform::Label>(&form, "Label1");
    // The Starring line overlaps the title, and childAt returns the topmost child. So lbl2 must
    // lie above Label1, while the title's own corner still belongs to the title.
    QVERIFY(title->geometry().intersects(lbl2->geometry()));
    QCOMPARE(form.childAt(lbl2->geometry().center()), lbl2);
    QCOMPARE(form.childAt(title->geometry().topLeft() + QPoint(2, 2)), title);
}

void StoryWindowTest::markupInAnswersIsShownAsTyped()
{
    const QString image = QStringLiteral("<img src='/etc/hostname'>");
    const QString bold = QStringLiteral("<b>Lia</b>");
    const QString link = QStringLiteral("<a href='file:///etc'>cool</a>");

    Form3 form;
    // The place '&amp;' must stay as these five characters, not turn into an ampersand.
    form.story(image, bold, "lovely", "she", "Tom", link, "&amp;", "Her");

    auto *lbl = control<platform::Label>(&form, "lbl");
    auto *lbl2 = control<platform::Label>(&form, "lbl2");
    QCOMPARE(lbl2->textFormat(), Qt::PlainText);
    QCOMPARE(lbl->textFormat(), Qt::PlainText);
    QCOMPARE(lbl2->text(), "Starring: " + bold + " and " + image);
    QVERIFY(lbl->text().contains("Her name is " + bold + " , and"));
    QVERIFY(lbl->text().contains("so " + link + "  and"));
    QVERIFY(lbl->text().contains("get to &amp;,she"));
    // The answers leave the window title unchanged.
    QCOMPARE(form.windowTitle(), QStringLiteral("Your Zaroro ZareVuvur !!!!!!!!!!!!!!!"));
}

void StoryWindowTest::treatmentCalculatesThenCloses()
{
    RefocusRecorder recorder;
    Form3 form;
    recorder.listen(&form);
    fillExample(form);
    // finished is emitted once each time the dialog ends, whichever way it ends.
    QSignalSpy finished(&form, &QDialog::finished);
    form.show();

    QTest::mouseClick(control<QPushButton>(&form, "Command1"), Qt::LeftButton);

    QCOMPARE(recorder.calls().size(), 1);
    QCOMPARE(recorder.calls()[0].name2, QStringLiteral("Lia"));
    QCOMPARE(recorder.calls()[0].name3, QStringLiteral("Sam"));
    // The calculation request came while the window was still on screen, before the window hid.
    QVERIFY(recorder.calls()[0].storyStillOpen);
    QVERIFY(!form.isVisible());
    QCOMPARE(finished.size(), 1);
}

void StoryWindowTest::keyboardPressesTheTreatment_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    // Space presses the focused button, while Return and Enter reach it as the default button.
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void StoryWindowTest::keyboardPressesTheTreatment()
{
    QFETCH(int, key);
    RefocusRecorder recorder;
    Form3 form;
    recorder.listen(&form);
    fillExample(form);
    QVERIFY(showInFront(form));

    // The key goes to the focused widget, which showInFront has made Command1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(recorder.calls().size(), 1);
    QCOMPARE(recorder.calls()[0].name2, QStringLiteral("Lia"));
    QCOMPARE(recorder.calls()[0].name3, QStringLiteral("Sam"));
    QVERIFY(!form.isVisible());
}

void StoryWindowTest::closeBoxCalculatesNothing()
{
    RefocusRecorder recorder;
    Form3 form;
    recorder.listen(&form);
    fillExample(form);
    QSignalSpy finished(&form, &QDialog::finished);
    QVERIFY(showInFront(form));

    // close() returns true when the window accepts the close event.
    QVERIFY(form.close());

    QVERIFY(!form.isVisible());
    QCOMPARE(finished.size(), 1);
    QVERIFY(recorder.calls().isEmpty());
}

void StoryWindowTest::escapeLeavesTheWindowOpen()
{
    RefocusRecorder recorder;
    Form3 form;
    recorder.listen(&form);
    fillExample(form);
    QVERIFY(showInFront(form));

    // A plain QDialog rejects on Escape; this window must instead stay open and request no
    // calculation.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    QVERIFY(form.isVisible());
    QVERIFY(recorder.calls().isEmpty());
}

void StoryWindowTest::eachWindowKeepsItsOwnNames()
{
    RefocusRecorder recorder;
    // Two forms with different names. Clicking the second one first checks that each click carries
    // its own window's names, in click order.
    Form3 first;
    recorder.listen(&first);
    Form3 second;
    recorder.listen(&second);
    fillExample(first);
    second.story("Bob", "Ann", "shy", "he", "Joe", "odd", "Oslo", "His");
    first.show();
    second.show();

    QTest::mouseClick(control<QPushButton>(&second, "Command1"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(&first, "Command1"), Qt::LeftButton);

    QCOMPARE(recorder.calls().size(), 2);
    QCOMPARE(recorder.calls()[0].name2, QStringLiteral("Ann"));
    QCOMPARE(recorder.calls()[0].name3, QStringLiteral("Bob"));
    QCOMPARE(recorder.calls()[1].name2, QStringLiteral("Lia"));
    QCOMPARE(recorder.calls()[1].name3, QStringLiteral("Sam"));
}

void StoryWindowTest::captionsAreReadAsTheirWords()
{
    Form3 form;
    auto *button = control<QPushButton>(&form, "Command1");
    // The accessible names drop the run of exclamation marks that the visible texts keep.
    QCOMPARE(QAccessible::queryAccessibleInterface(&form)->text(QAccessible::Name),
             QStringLiteral("Your Zaroro ZareVuvur"));
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name),
             QStringLiteral("Suggested Treatment: Click Here"));
    // What shows stays as it was.
    QCOMPARE(form.windowTitle(), QStringLiteral("Your Zaroro ZareVuvur !!!!!!!!!!!!!!!"));
    QCOMPARE(button->text(), QStringLiteral("Suggested Treatment: Click Here!!!!!!"));
}

void StoryWindowTest::treatmentBehindAMessageBoxDoesNotRun()
{
    // The treatment's calculation may show a message over the story window;
    // meanwhile a screen reader finds the treatment button still there.
    RefocusRecorder recorder;
    Form3 form;
    recorder.listen(&form);
    fillExample(form);
    // Both the form and the box are application modal, and the box is parented to the form, so the
    // box is in front of the form.
    form.setWindowModality(Qt::ApplicationModal);
    form.show();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Caution"),
                    QStringLiteral("Too many characters"), QMessageBox::Ok, &form);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();

    auto *button = control<QPushButton>(&form, "Command1");
    // The spy shows that the button does emit clicked, yet no calculation follows while the box is
    // up.
    QSignalSpy clicked(button, &QPushButton::clicked);
    QAccessibleActionInterface *actions =
        QAccessible::queryAccessibleInterface(button)->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Qt's accessible button clicks after showing itself pressed for a
    // moment.
    QTRY_COMPARE(clicked.count(), 1);
    QVERIFY(recorder.calls().isEmpty());
    QVERIFY(form.isVisible());

    // With the box hidden, the same press goes through: one calculation, then the window closes.
    box.hide();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(recorder.calls().size(), 1);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(StoryWindowTest)
#include "tst_story_window.moc"
