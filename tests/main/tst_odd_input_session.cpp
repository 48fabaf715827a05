#include "form1_fixture.h"

#include "assets/assets.h"
#include "engine/calculation.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/side/exit_sequence.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using Answer = platform::Dialogs::Answer;

namespace {

const QString kRejected = QStringLiteral("message: Names cannot be empty nor can they have numbers");
const QString kTooMany = QStringLiteral("message: Too many characters");
const QString kAboutCaption = QStringLiteral("About: Amberdoor.");
const QString kStoryCaption = QStringLiteral("Your Zaroro ZareVuvur !!!!!!!!!!!!!!!");

const QString kOutsideTheBmp = QString::fromUtf8("\U0001F496\U0001F600 Zo\u00EB \U00010348");
const QString kRightToLeft = QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD \u0645\u0631\u064A\u0645");
const QString kMarkup = QStringLiteral("<img src='/etc/hostname'><b>Al</b>&amp;");

// What the calculator should show for two names as typed, worked out by the
// engine alone: the digits with the sign, and the box it shows, if any.
struct Outcome
{
    QString shown;
    QString box;
};

Outcome outcomeFor(const QString &first, const QString &second)
{
    using Kind = engine::Outcome::Kind;
    engine::SeenRecord seen;
    const engine::Outcome outcome = engine::calculate(first, second, seen);
    const QString shown = outcome.tens + outcome.ones + QStringLiteral("%");
    switch (outcome.kind) {
    case Kind::Rejected:
        return {shown, kRejected};
    case Kind::TooLong:
        return {shown, kTooMany};
    case Kind::Same:
    case Kind::Percentage:
        break;
    }
    return {shown, {}};
}

// Types a text into a box as a user would: character by character, a
// character outside the Basic Multilingual Plane as one key press; a long
// text is pasted.
void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    if (text.size() > 100) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// Acts on the window that the next call shows modal, once it is on screen,
// and notes its caption. A window the act leaves open is closed after it,
// so that a fault cannot hang the session.
void whenModalShows(QString &caption, std::function<void(QWidget *)> act)
{
    caption.clear();
    QTimer::singleShot(0, qApp, [&caption, act = std::move(act)] {
        QTRY_VERIFY(QApplication::activeModalWidget());
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        caption = modal->windowTitle();
        QVERIFY(QTest::qWaitForWindowExposed(modal));
        act(modal);
        if (modal && modal->isVisible())
            modal->close();
    });
}

void pressCommand1(QWidget *window)
{
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
}

} // namespace

// One session with odd input from start to end, as a careful tester would
// run it: odd names, a story with odd answers, the About and Logic windows
// and the way out. CI runs it under the address and undefined-behaviour
// sanitizers too, where any fault of memory or arithmetic ends it.
class OddInputSessionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oddNamesAreCalculatedOrRefused_data();
    void oddNamesAreCalculatedOrRefused();
    void storyWithOddAnswers();
    void aboutAndLogic();
    void endsThroughTheExitSequence();

private:
    std::unique_ptr<Form1Fixture> m_session;
    std::unique_ptr<ExitSequence> m_exitSequence;
};

void OddInputSessionTest::initTestCase()
{
    assets::load();
    platform::registerFontSubstitutions();
    m_session = std::make_unique<Form1Fixture>(false);
    Form1 &window = *m_session->window;
    QVERIFY(window.Form_Load());
    m_exitSequence = std::make_unique<ExitSequence>();
    connect(&window, &Form1::closeAccepted, m_exitSequence.get(), &ExitSequence::start);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Knock, and let the frame slide open.
    QTest::mouseClick(m_session->c().pic[0], Qt::LeftButton);
    m_session->clock.advance(100);
}

void OddInputSessionTest::oddNamesAreCalculatedOrRefused_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("empty first name") << "" << "India";
    QTest::newRow("empty second name") << "Kamiv" << "";
    QTest::newRow("blanks") << "   " << " ";
    QTest::newRow("10,000 characters") << QString(5000, u'\u00C9') + QString(5000, u'x') << "Ida";
    QTest::newRow("10,000 characters second") << "Ida" << QString(10000, QLatin1Char(' '));
    QTest::newRow("outside the Basic Multilingual Plane") << kOutsideTheBmp << "Ann";
    QTest::newRow("right to left") << kRightToLeft << QString::fromUtf8("\u05D3\u05E0\u05D4");
    QTest::newRow("markup") << kMarkup << QStringLiteral("<i>Bo</i>");
    QTest::newRow("the same, once lower-cased") << kOutsideTheBmp << kOutsideTheBmp.toUpper();
    QTest::newRow("a number too large for a double") << QString(400, QLatin1Char('9')) << "Eve";
}

void OddInputSessionTest::oddNamesAreCalculatedOrRefused()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    Form1Fixture &f = *m_session;
    const qsizetype boxesBefore = f.dialogs.shown().size();

    typeInto(f.c().Text1, first);
    typeInto(f.c().Text2, second);
    QCOMPARE(f.c().Text1->text(), first);
    QCOMPARE(f.c().Text2->text(), second);
    const Outcome expected = outcomeFor(first, second);
    if (!expected.box.isEmpty())
        f.dialogs.answerMessages({Answer::Ok});
    // Leaving the second box calculates, once the key press is done.
    QTest::keyClick(f.c().Text2, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.c().Command1);
    QCoreApplication::processEvents();

    const QStringList boxes = f.dialogs.log().mid(boxesBefore);
    QCOMPARE(boxes, expected.box.isEmpty() ? QStringList() : QStringList{expected.box});
    QVERIFY(f.dialogs.scriptUsedUp());
    QCOMPARE(f.dialogs.unscripted(), 0);
    QCOMPARE(f.shown(), expected.shown);
    if (expected.box.isEmpty()) {
        QCOMPARE(f.c().Text1->text(), first);
        QCOMPARE(f.c().Text2->text(), second);
    } else {
        QVERIFY(f.c().Text1->text().isEmpty());
        QVERIFY(f.c().Text2->text().isEmpty());
    }
    QVERIFY(f.window->isVisible());
}

void OddInputSessionTest::storyWithOddAnswers()
{
    Form1Fixture &f = *m_session;
    const QString nameur = kOutsideTheBmp;
    const QString name1 = kRightToLeft;
    const QStringList answers = {nameur, name1, kMarkup, QStringLiteral("she"), QStringLiteral("   "),
                                 QString(10000, QLatin1Char('y')), QString()};
    f.dialogs.answerMessages({Answer::Ok});
    f.dialogs.answerInputs(answers);
    const Outcome treatment = outcomeFor(name1, nameur);

    QString caption;
    QString starring;
    QString story;
    whenModalShows(caption, [&](QWidget *window) {
        const auto *starringLine = window->findChild<platform::Label *>(QStringLiteral("lbl2"));
        const auto *storyText = window->findChild<platform::Label *>(QStringLiteral("lbl"));
        // Shown as typed, never as markup.
        QCOMPARE(starringLine->textFormat(), Qt::PlainText);
        QCOMPARE(storyText->textFormat(), Qt::PlainText);
        starring = starringLine->text();
        story = storyText->text();
        pressCommand1(window);
    });
    f.c().mnustory->trigger();

    QCOMPARE(caption, kStoryCaption);
    QCOMPARE(starring, "Starring: " + name1 + " and " + nameur);
    QVERIFY(story.contains(kMarkup));
    QVERIFY(story.contains(answers[5]));
    QVERIFY(story.contains(QStringLiteral("go to  with me")));
    QVERIFY(f.dialogs.scriptUsedUp());
    QCOMPARE(f.dialogs.unscripted(), 0);
    // The treatment calculated the crush's name with the user's.
    QCOMPARE(f.c().Text1->text(), name1);
    QCOMPARE(f.c().Text2->text(), nameur);
    QCOMPARE(f.shown(), treatment.shown);
}

void OddInputSessionTest::aboutAndLogic()
{
    Form1Fixture &f = *m_session;
    QString caption;
    whenModalShows(caption, pressCommand1);
    f.c().mnuabout->trigger();
    QCOMPARE(caption, kAboutCaption);

    // DONE runs the worked example.
    whenModalShows(caption, pressCommand1);
    f.c().mnulog->trigger();
    QVERIFY(caption.contains(QStringLiteral("Rar Izara Vozudor")));
    QCOMPARE(f.c().Text1->text(), QStringLiteral("kamiv"));
    QCOMPARE(f.c().Text2->text(), QStringLiteral("india"));
    QCOMPARE(f.shown(), QStringLiteral("69%"));
    QVERIFY(!QApplication::activeModalWidget());
}

void OddInputSessionTest::endsThroughTheExitSequence()
{
    Form1 &window = *m_session->window;
    QSignalSpy ended(m_exitSequence.get(), &ExitSequence::programShouldEnd);
    QVERIFY(window.close());
    QPointer<QWidget> about;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == kAboutCaption)
            about = widget;
    }
    QVERIFY(about);
    // Left alone, the About window ends the program after two seconds.
    m_session->clock.advance(1999);
    QCOMPARE(ended.count(), 0);
    m_session->clock.advance(1);
    QCOMPARE(ended.count(), 1);
    about->close();
    QTRY_VERIFY(about.isNull());
    m_session.reset();
}

QTEST_MAIN(OddInputSessionTest)
#include "tst_odd_input_session.moc"
