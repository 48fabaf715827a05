/*
 * Tests the story wizard end to end. ScriptedDialogs answers each input and message box from lists
 * given up front and logs what was shown, while a StoryCatcher on the test's stack handles the
 * real story window the wizard opens. Each test scripts its answers, runs startstory(), then
 * checks three things: the dialog log against runLog() plus the interrupted message, the catcher's
 * Seen entries, and the calculations the wizard asked for. init() gives every test a fresh, shown
 * owner widget and an empty call list, and cleanup() deletes the owner.
 */
#include "assets/assets.h"
#include "scripted_dialogs.h"
#include "story_catcher.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/look/twips.h"
#include "ui/story/form3.h"
#include "ui/story/story_wizard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QWidget>

using Answer = platform::Dialogs::Answer;
using Buttons = platform::Dialogs::Buttons;
using Icon = platform::Dialogs::Icon;

namespace {

const QString kOpening =
    QStringLiteral("Simply follow the instructions to make your wishes of summer love come true");
const QString kInterrupted = QStringLiteral("Zaroro ZareVuvur Interruped!!!");
// The seven prompts in the order the wizard asks them; runLog(n) takes the first n of them.
const QStringList kPrompts = {
    QStringLiteral("Enter your sweet name"),
    QStringLiteral("Enter the name of a person, you have a 'Crush' on."),
    QStringLiteral("Enter an adjective that best describes the looks of this person."),
    QStringLiteral("Is this person a 'he' or a 'she'?"),
    QStringLiteral("Enter the name of your best friend."),
    QStringLiteral("Enter an adjective that best describes your looks.Needn't be Honest,buddy.:)"),
    QStringLiteral("Enter the place you love the most."),
};
// One answer per prompt, in prompt order. Index 3 is the pronoun, and index 0 and index 1 become
// the user and the crush on the Starring line.
const QStringList kExampleAnswers = {"Sam", "Lia", "lovely", "she", "Tom", "cool", "Rome"};

// How long a story with the longest answer an input box takes may take to
// show. The sanitizers slow laying out text down several times over.
#ifdef AMBERDOOR_SANITIZED
constexpr qint64 kLongStoryShowsWithinMs = 20000;
#else
constexpr qint64 kLongStoryShowsWithinMs = 5000;
#endif

// What one run shows up to and including prompt number `last` (1 to 7).
QStringList runLog(int last)
{
    // A run opens with the message, then logs one input line per prompt asked. For example,
    // runLog(2) is the opening message plus the first two prompts, three lines in all.
    QStringList lines{"message: " + kOpening};
    for (int i = 0; i < last; ++i)
        lines << "input: " + kPrompts[i];
    return lines;
}

// Logged when an answer is missing or the pronoun is rejected; the box that follows offers Retry
// or Cancel.
const QStringList kInterruptedLog{"message: " + kInterrupted};

// One calculationRequested signal, holding the crush's name first and the user's name second.
struct RefocusCall
{
    QString name2;
    QString name3;
};

} // namespace

// The wizard driven by scripted boxes; the story windows it opens are real
// and are answered by a StoryCatcher.
class StartStoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void boxesLookAsDesigned();
    void missingAnswerStopsTheQuestions_data();
    void missingAnswerStopsTheQuestions();
    void pronounMustBeExact_data();
    void pronounMustBeExact();
    void storyOpensWithTheAnswers_data();
    void storyOpensWithTheAnswers();
    void retryStartsAfresh_data();
    void retryStartsAfresh();
    void enterInTheStoryCalculatesAndEndsTheRun();
    void twoRunsGiveTwoWindows();
    void markupAnswersReachTheStoryAsTyped();
    void longestAnswerReachesTheStoryWhole_data();
    void longestAnswerReachesTheStoryWhole();

private:
    // Runs the wizard over the owner, noting every calculation it asks for.
    void startstory(platform::Dialogs &dialogs)
    {
        // A fresh wizard is built for each call and destroyed when it returns.
        StoryWizard wizard(dialogs, m_owner);
        connect(&wizard, &StoryWizard::calculationRequested, this,
                [this](const QString &name2, const QString &name3) {
                    m_refocusCalls.append({name2, name3});
                });
        // Returns only when the run is over. While the story window is up, the catcher's timer
        // still fires and answers it.
        wizard.startstory();
    }

    QWidget *m_owner = nullptr;
    QList<RefocusCall> m_refocusCalls;
};

void StartStoryTest::initTestCase()
{
    assets::load();
    QVERIFY(QFile::exists(assets::kHeart));
    platform::applyClassicLook();
}

void StartStoryTest::init()
{
    // The owner is shown so that the story window has a visible parent, which tests compare as
    // seen.owner.
    m_owner = new QWidget;
    m_owner->show();
    m_refocusCalls.clear();
}

void StartStoryTest::cleanup()
{
    delete m_owner;
    m_owner = nullptr;
}

void StartStoryTest::boxesLookAsDesigned()
{
    ScriptedDialogs dialogs;
    // An empty first answer ends the questions at once, so three boxes show: the opening message,
    // the first prompt and the interrupted message with Retry and Cancel.
    dialogs.answerInputs({""});
    dialogs.answerMessages({Answer::Ok, Answer::Cancel});
    StoryCatcher catcher(&StoryCatcher::closeBox);

    startstory(dialogs);

    const auto &shown = dialogs.shown();
    QCOMPARE(shown.size(), 3);
    for (const auto &box : shown) {
        QVERIFY(box.title.isEmpty());
        QCOMPARE(box.icon, Icon::None);
    }
    QCOMPARE(shown[0].buttons, Buttons::Ok);
    QCOMPARE(shown[2].buttons, Buttons::RetryCancel);
    // unscripted() counts boxes that found no scripted answer left, so zero means the script
    // covered the whole run.
    QCOMPARE(dialogs.unscripted(), 0);
}

void StartStoryTest::missingAnswerStopsTheQuestions_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<bool>("cancelled"); // Cancel gives the null text, OK on nothing ""
    // Covers prompts 1 to 6 only: a missing seventh answer, the place, still gives a story (see
    // the place rows of storyOpensWithTheAnswers).
    for (int k = 1; k <= 6; ++k) {
        QTest::addRow("cancel at prompt %d", k) << k << true;
        QTest::addRow("empty at prompt %d", k) << k << false;
    }
}

void StartStoryTest::missingAnswerStopsTheQuestions()
{
    QFETCH(int, stopAt);
    QFETCH(bool, cancelled);

    ScriptedDialogs dialogs;
    // Answers the first stopAt - 1 prompts, then gives the missing one. For stopAt 3 that is Sam,
    // Lia, then a null or empty text, and the log runs to the third prompt.
    QStringList answers = kExampleAnswers.mid(0, stopAt - 1);
    answers << (cancelled ? QString() : QStringLiteral(""));
    dialogs.answerInputs(answers);
    // Ok dismisses the opening message, and Cancel answers the retry box, which ends the run.
    dialogs.answerMessages({Answer::Ok, Answer::Cancel});
    StoryCatcher catcher(&StoryCatcher::closeBox);

    startstory(dialogs);

    QCOMPARE(dialogs.log(), runLog(stopAt) + kInterruptedLog);
    QVERIFY(dialogs.scriptUsedUp());
    QCOMPARE(dialogs.unscripted(), 0);
    QVERIFY(catcher.seen().isEmpty());
    QVERIFY(m_refocusCalls.isEmpty());
}

void StartStoryTest::pronounMustBeExact_data()
{
    QTest::addColumn<QString>("pronoun");
    QTest::newRow("He") << "He";
    QTest::newRow("SHE") << "SHE";
    QTest::newRow("She") << "She";
    QTest::newRow("he then space") << "he ";
    QTest::newRow("space then she") << " she";
    QTest::newRow("him") << "him";
    QTest::newRow("a single space") << " ";
}

void StartStoryTest::pronounMustBeExact()
{
    QFETCH(QString, pronoun);

    ScriptedDialogs dialogs;
    QStringList answers = kExampleAnswers;
    // Index 3 answers the fourth prompt, the pronoun. Each row differs from 'he' or 'she' by case,
    // by a space or by the word itself.
    answers[3] = pronoun;
    dialogs.answerInputs(answers);
    dialogs.answerMessages({Answer::Ok, Answer::Cancel});
    StoryCatcher catcher(&StoryCatcher::closeBox);

    startstory(dialogs);

    // The pronoun is judged only after all seven questions.
    QCOMPARE(dialogs.log(), runLog(7) + kInterruptedLog);
    QCOMPARE(dialogs.unscripted(), 0);
    QVERIFY(catcher.seen().isEmpty());
}

void StartStoryTest::storyOpensWithTheAnswers_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("starring");
    QTest::addColumn<QStringList>("inStory");

    // Starring names the crush, then the user. A cancelled or empty place leaves nothing between
    // the spaces, as in 'go to  with me'.
    QTest::newRow("she") << kExampleAnswers << "Starring: Lia and Sam"
                         << QStringList{"Her name is Lia , and every Move she makes",
                                        "go to Rome with me", "get to Rome,she moves"};
    QTest::newRow("he") << QStringList{"Ann", "Max", "tall", "he", "Joe", "shy", "Oslo"}
                        << "Starring: Max and Ann"
                        << QStringList{"His name is Max , and every Move he makes",
                                       "Suddenly, he looks"};
    QTest::newRow("place cancelled")
        << QStringList{"Sam", "Lia", "lovely", "she", "Tom", "cool", QString()}
        << "Starring: Lia and Sam"
        << QStringList{"go to  with me", "get to ,she moves"};
    QTest::newRow("place empty")
        << QStringList{"Sam", "Lia", "lovely", "she", "Tom", "cool", ""}
        << "Starring: Lia and Sam" << QStringList{"go to  with me", "get to ,she moves"};
    QTest::newRow("single spaces")
        << QStringList{" ", " ", " ", "he", " ", " ", " "} << "Starring:   and  "
        << QStringList{"His name is   , and every Move he makes", "go to   with me"};
}

void StartStoryTest::storyOpensWithTheAnswers()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, starring);
    QFETCH(QStringList, inStory);

    ScriptedDialogs dialogs;
    dialogs.answerInputs(answers);
    // Only the opening message is scripted, because with every answer good no retry box comes.
    dialogs.answerMessages({Answer::Ok});
    StoryCatcher catcher(&StoryCatcher::closeBox);

    startstory(dialogs);

    QCOMPARE(dialogs.log(), runLog(7));
    QCOMPARE(dialogs.unscripted(), 0);
    QCOMPARE(catcher.seen().size(), 1);
    const auto &seen = catcher.seen().first();
    // closeBox closes the window itself, so the catcher finds it hidden and marks closedByAction.
    QVERIFY(seen.closedByAction);
    QCOMPARE(seen.owner, m_owner);
    QVERIFY(seen.modal);
    QCOMPARE(seen.starring, starring);
    for (const QString &piece : inStory)
        QVERIFY2(seen.story.contains(piece), qPrintable(piece));
    // The close box calculates nothing, and the run lets go of its window.
    QVERIFY(m_refocusCalls.isEmpty());
    // QTRY_VERIFY keeps processing events until seen.window, a QPointer, turns null on the
    // window's deletion.
    QTRY_VERIFY(seen.window.isNull());
}

void StartStoryTest::retryStartsAfresh_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QList<Answer>>("messages");
    QTest::addColumn<QStringList>("expectedLog");
    QTest::addColumn<int>("stories");

    // The empty first answer stops run one, and Retry starts run two, which asks all seven prompts
    // again. Run two rejects SHE, and Cancel ends it. The messages are Ok for each opening and
    // Retry or Cancel for each interruption.
    QTest::newRow("retry then cancel")
        << QStringList{"", "Sam", "Lia", "lovely", "SHE", "Tom", "cool", "Rome"}
        << QList<Answer>{Answer::Ok, Answer::Retry, Answer::Ok, Answer::Cancel}
        << runLog(1) + kInterruptedLog + runLog(7) + kInterruptedLog << 0;

    // Three runs: first an empty first answer, then Sam and an empty second answer, then all seven
    // example answers, which give one story.
    QStringList thirdTime = {"", "Sam", ""};
    thirdTime += kExampleAnswers;
    QTest::newRow("retry twice, then a story")
        << thirdTime
        << QList<Answer>{Answer::Ok, Answer::Retry, Answer::Ok, Answer::Retry, Answer::Ok}
        << runLog(1) + kInterruptedLog + runLog(2) + kInterruptedLog + runLog(7) << 1;
}

void StartStoryTest::retryStartsAfresh()
{
    QFETCH(QStringList, inputs);
    QFETCH(QList<Answer>, messages);
    QFETCH(QStringList, expectedLog);
    QFETCH(int, stories);

    ScriptedDialogs dialogs;
    dialogs.answerInputs(inputs);
    dialogs.answerMessages(messages);
    StoryCatcher catcher(&StoryCatcher::closeBox);

    startstory(dialogs);

    QCOMPARE(dialogs.log(), expectedLog);
    // scriptUsedUp() confirms that every scripted answer was taken, so each retry asked its
    // prompts again from the first.
    QVERIFY(dialogs.scriptUsedUp());
    QCOMPARE(dialogs.unscripted(), 0);
    QCOMPARE(catcher.seen().size(), stories);
    if (stories > 0)
        QCOMPARE(catcher.seen().first().starring, QStringLiteral("Starring: Lia and Sam"));
}

void StartStoryTest::enterInTheStoryCalculatesAndEndsTheRun()
{
    ScriptedDialogs dialogs;
    dialogs.answerInputs(kExampleAnswers);
    dialogs.answerMessages({Answer::Ok});
    // Return goes to whatever has the focus; the test then checks that this was Command1.
    StoryCatcher catcher([](Form3 *window) { StoryCatcher::pressOnFocus(window, Qt::Key_Return); });

    startstory(dialogs);

    QCOMPARE(catcher.seen().size(), 1);
    const auto &seen = catcher.seen().first();
    QVERIFY(seen.command1);
    QCOMPARE(seen.focus, seen.command1);
    QVERIFY(seen.closedByAction);
    // One calculation, with the crush, Lia, first and the user, Sam, second.
    QCOMPARE(m_refocusCalls.size(), 1);
    QCOMPARE(m_refocusCalls[0].name2, QStringLiteral("Lia"));
    QCOMPARE(m_refocusCalls[0].name3, QStringLiteral("Sam"));
    QCOMPARE(dialogs.log(), runLog(7));
}

void StartStoryTest::twoRunsGiveTwoWindows()
{
    ScriptedDialogs dialogs;
    dialogs.answerInputs(kExampleAnswers);
    // The second list is taken after the first, so the first run gets the example answers and the
    // second run gets Bob's set.
    dialogs.answerInputs({"Bob", "Ann", "shy", "he", "Joe", "odd", "Oslo"});
    // One Ok per run, for each run's opening message.
    dialogs.answerMessages({Answer::Ok, Answer::Ok});
    StoryCatcher catcher([](Form3 *window) {
        QTest::mouseClick(window->findChild<QPushButton *>("Command1"), Qt::LeftButton);
    });

    startstory(dialogs);
    QCOMPARE(catcher.seen().size(), 1);
    // Kept before the second run appends its own entry, so the two windows can be compared.
    const QPointer<Form3> first = catcher.seen().first().window;
    startstory(dialogs);

    QCOMPARE(catcher.seen().size(), 2);
    const auto &second = catcher.seen().last();
    QVERIFY(second.window != first);
    QCOMPARE(second.starring, QStringLiteral("Starring: Ann and Bob"));
    QVERIFY(!second.story.contains("Lia"));
    QCOMPARE(m_refocusCalls.size(), 2);
    QCOMPARE(m_refocusCalls[0].name2, QStringLiteral("Lia"));
    QCOMPARE(m_refocusCalls[0].name3, QStringLiteral("Sam"));
    QCOMPARE(m_refocusCalls[1].name2, QStringLiteral("Ann"));
    QCOMPARE(m_refocusCalls[1].name3, QStringLiteral("Bob"));
    QVERIFY(dialogs.scriptUsedUp());
}

void StartStoryTest::markupAnswersReachTheStoryAsTyped()
{
    // Answers that look like markup must reach the labels unchanged. The Starring line shows them
    // as typed, with the crush first.
    const QString image = QStringLiteral("<img src='/etc/hostname'>");
    const QString bold = QStringLiteral("<b>Lia</b>");
    ScriptedDialogs dialogs;
    dialogs.answerInputs({image, bold, "lovely", "she", "Tom", "cool", "<i>Rome</i>"});
    dialogs.answerMessages({Answer::Ok});
    StoryCatcher catcher(&StoryCatcher::closeBox);

    startstory(dialogs);

    QCOMPARE(catcher.seen().size(), 1);
    QCOMPARE(catcher.seen().first().starring, "Starring: " + bold + " and " + image);
    QVERIFY(catcher.seen().first().story.contains("go to <i>Rome</i> with me"));
}

void StartStoryTest::longestAnswerReachesTheStoryWhole_data()
{
    QTest::addColumn<int>("prompt"); // the one answered with the longest answer
    QTest::newRow("the crush's name") << 2;
    QTest::newRow("the adjective") << 3;
    QTest::newRow("the place") << 7;
}

void StartStoryTest::longestAnswerReachesTheStoryWhole()
{
    QFETCH(int, prompt);
    QString longest;
    // Repeats 'sunny ' until the text is long enough, then cuts it to exactly kLongestAnswer
    // characters.
    while (longest.size() < platform::Dialogs::kLongestAnswer)
        longest += QStringLiteral("sunny ");
    longest.truncate(platform::Dialogs::kLongestAnswer);

    ScriptedDialogs dialogs;
    QStringList answers = kExampleAnswers;
    // prompt counts from 1. For prompt 2 the crush's name is replaced, so the Starring line must
    // open with the long answer.
    answers[prompt - 1] = longest;
    dialogs.answerInputs(answers);
    dialogs.answerMessages({Answer::Ok});
    QElapsedTimer clock;
    // -1 marks a timing the action never set.
    qint64 shownAfterMs = -1;
    qint64 redrawMs = -1;
    qint64 clickMs = -1;
    QSize storySize;
    // Captures by reference. The action runs inside startstory(), so every timing is set before
    // qInfo reads it.
    StoryCatcher catcher([&](Form3 *window) {
        // Measured from just before startstory(), through every scripted answer, to the moment the
        // catcher first sees the window.
        shownAfterMs = clock.elapsed();
        // A QVERIFY failure here only returns from the lambda, but the test is still marked
        // failed.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        storySize = window->findChild<platform::Label *>(QStringLiteral("lbl"))->size();
        QElapsedTimer timer;
        timer.start();
        // Draws the whole window afresh, as when it is uncovered.
        const QPixmap drawn = window->grab();
        redrawMs = timer.elapsed();
        QVERIFY(!drawn.isNull());
        // The treatment button answers at once.
        timer.restart();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        clickMs = timer.elapsed();
    });

    clock.start();
    startstory(dialogs);
    qInfo("the story window was up %lld ms after the last answer; drawing it afresh took %lld ms, "
          "a click on its button %lld ms", shownAfterMs, redrawMs, clickMs);

    QCOMPARE(catcher.seen().size(), 1);
    const auto &seen = catcher.seen().first();
    QVERIFY(seen.closedByAction);
    QVERIFY(seen.story.contains(longest));
    if (prompt == 2)
        QCOMPARE(seen.starring, "Starring: " + longest + " and Sam");
    // The story keeps its size and shows what fits.
    QCOMPARE(storySize, platform::twipsRect(120, 840, 7005, 3105).size());
    // name2 and name3 are read from answers[1] and answers[0], so they match even when the long
    // answer replaced one of them.
    QCOMPARE(m_refocusCalls.size(), 1);
    QCOMPARE(m_refocusCalls[0].name2, answers[1]);
    QCOMPARE(m_refocusCalls[0].name3, answers[0]);
    // The limits are checked after qInfo, so the timings appear in the output even when a check
    // fails.
    QVERIFY(shownAfterMs < kLongStoryShowsWithinMs);
    // The click limit is the same with or without the sanitizers.
    QVERIFY(clickMs < 500);
}

QTEST_MAIN(StartStoryTest)
#include "tst_startstory.moc"
