/*
 * Drives platform::QtDialogs and platform::InputBox through real Qt widgets. Each test arms
 * whenShown, which queues a call that waits for the modal box and acts on it as a user would. The
 * test then calls message() or input(), which blocks until the box closes, and checks what it
 * returned. The helpers find labels and pictures, record events, and play small key scripts. The
 * same script is played both into the box's field and into a plain QLineEdit with the same length
 * limit, so the box's editing can be checked against Qt's own.
 */
#include "ui/platform/dialogs/input_box.h"
#include "ui/platform/dialogs/qt_dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using Answer = platform::Dialogs::Answer;
using Buttons = platform::Dialogs::Buttons;
using Icon = platform::Dialogs::Icon;

// These drive the real Qt boxes: whatever is shown modal is found and
// answered from a queued call, as a user would.
class QtDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void messageBoxLooks();
    void retryIsTheDefault();
    void closingRetryCancelAnswersCancel();
    void markupInAMessageIsShownAsTyped();
    void inputReturnsTextExactlyAsTyped();
    void inputBoxLooksAsQtDrawsIt();
    void keysAndButtonsAnswerTheInputBox_data();
    void keysAndButtonsAnswerTheInputBox();
    void theFieldTakesTheFocusOnlyInTheActiveBox();
    void longAnswerIsEditedAsInAPlainField_data();
    void longAnswerIsEditedAsInAPlainField();
    void aCharacterThatWouldNotFitIsRefusedWhole_data();
    void aCharacterThatWouldNotFitIsRefusedWhole();
    void theLimitIsToldOnceInTheNoticesWords();
    void keysAreAnsweredPromptlyAtTheLimit();

private:
    // Runs the action on the modal box once it shows; a box that the
    // action left open, as a failed check does, is cancelled.
    template <typename Box>
    static void whenShown(std::function<void(Box *)> action)
    {
        // A zero-delay timer fires only once control is back in an event loop, which is the modal
        // loop that message() or input() enters next.
        QTimer::singleShot(0, [action] {
            // This waits for the box to appear; if it never does, the lambda returns without
            // running the action.
            QTRY_VERIFY(qobject_cast<Box *>(QApplication::activeModalWidget()));
            auto *box = qobject_cast<Box *>(QApplication::activeModalWidget());
            action(box);
            // A box the action already answered is hidden, and is left alone so that rejecting it
            // does not overwrite the answer it was given.
            if (box->isVisible())
                box->reject();
        });
    }
};

namespace {

// The names of the pictures on show in the box, as assistive technology
// finds them.
QStringList picturesIn(QWidget *box)
{
    QStringList names;
    // Only the box's direct accessible children are looked at, and of them only graphics that are
    // on show.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *child = accessible->child(i);
        if (child->role() == QAccessible::Graphic && !child->state().invisible)
            names << child->text(QAccessible::Name);
    }
    return names;
}

} // namespace

void QtDialogsTest::messageBoxLooks()
{
    platform::QtDialogs dialogs;
    bool checked = false;
    // The pictures are read before the click, because clicking Ok closes the box.
    whenShown<QMessageBox>([&checked](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Amberdoor."));
        QCOMPARE(box->text(), QStringLiteral("Unknown/Unexpected Error. Quiting!"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), 1);
        const QStringList pictures = picturesIn(box);
        box->button(QMessageBox::Ok)->click();
        QCOMPARE(pictures, QStringList{QStringLiteral("Error")});
        checked = true;
    });
    // Passing an empty title gives the box the program's default title.
    QCOMPARE(dialogs.message("Unknown/Unexpected Error. Quiting!", {}, Icon::Error, Buttons::Ok),
             Answer::Ok);
    // This fails if the action never ran, as happens when no QMessageBox showed.
    QVERIFY(checked);

    whenShown<QMessageBox>([](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("HELP"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        const QStringList pictures = picturesIn(box);
        box->button(QMessageBox::Ok)->click();
        QCOMPARE(pictures, QStringList{QStringLiteral("Question")});
    });
    // A given title replaces the default.
    QCOMPARE(dialogs.message("help", "HELP", Icon::Question, Buttons::Ok), Answer::Ok);
}

void QtDialogsTest::retryIsTheDefault()
{
    platform::QtDialogs dialogs;
    whenShown<QMessageBox>([](QMessageBox *box) {
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Retry));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        const QStringList pictures = picturesIn(box);
        // Return presses the default button, so Retry comes back without a click.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(pictures.isEmpty());
    });
    QCOMPARE(dialogs.message("Interrupted", {}, Icon::None, Buttons::RetryCancel), Answer::Retry);

    whenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Cancel)->click(); });
    QCOMPARE(dialogs.message("Interrupted", {}, Icon::None, Buttons::RetryCancel), Answer::Cancel);
}

void QtDialogsTest::closingRetryCancelAnswersCancel()
{
    platform::QtDialogs dialogs;
    // Closing the box, by its close box or by Escape, gives the same answer as Cancel.
    whenShown<QMessageBox>([](QMessageBox *box) { box->close(); });
    QCOMPARE(dialogs.message("Interrupted", {}, Icon::None, Buttons::RetryCancel), Answer::Cancel);

    whenShown<QMessageBox>([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(dialogs.message("Interrupted", {}, Icon::None, Buttons::RetryCancel), Answer::Cancel);
}

void QtDialogsTest::markupInAMessageIsShownAsTyped()
{
    platform::QtDialogs dialogs;
    // If the text were taken as rich text, the tag would become a picture and bold text; it must
    // appear exactly as written.
    const QString markup = QStringLiteral("<img src='/etc/hostname'><b>x</b>");
    whenShown<QMessageBox>([markup](QMessageBox *box) {
        QCOMPARE(box->textFormat(), Qt::PlainText);
        const auto labels = box->findChildren<QLabel *>();
        const bool shownAsTyped = std::any_of(labels.cbegin(), labels.cend(), [&](QLabel *label) {
            return label->text() == markup && label->textFormat() == Qt::PlainText;
        });
        QVERIFY(shownAsTyped);
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.message(markup, {}, Icon::None, Buttons::Ok);
}

namespace {

// What a widget makes of each event of one type that it gets, in order.
class Notes final : public QObject
{
public:
    // The filter is installed on the given widget; m_note is called as each event of the chosen
    // type reaches it, before the widget handles the event.
    Notes(QWidget *widget, QEvent::Type type, std::function<QString()> note)
        : m_type(type)
        , m_note(std::move(note))
    {
        widget->installEventFilter(this);
    }

    // One note for each matching event, in the order the events arrived.
    QStringList taken;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            taken << m_note();
        // Returning false lets the widget still handle every event.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<QString()> m_note;
};

// Returns the first label whose text matches exactly, or null if there is none.
QLabel *labelShowing(QWidget *box, const QString &text)
{
    const auto labels = box->findChildren<QLabel *>();
    const auto found = std::find_if(labels.cbegin(), labels.cend(),
                                    [&](QLabel *label) { return label->text() == text; });
    return found == labels.cend() ? nullptr : *found;
}

} // namespace

void QtDialogsTest::inputReturnsTextExactlyAsTyped()
{
    platform::QtDialogs dialogs;
    whenShown<platform::InputBox>([](platform::InputBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Amberdoor."));
        QLabel *prompt = labelShowing(box, QStringLiteral("Enter your sweet name"));
        QVERIFY(prompt && prompt->isVisible());
        auto *field = box->findChild<QLineEdit *>();
        QVERIFY(field);
        // The prompt's buddy must be the field, which ties the two together for mnemonics and
        // assistive technology.
        QCOMPARE(prompt->buddy(), field);
        QVERIFY(field->text().isEmpty());
        // Leading and trailing spaces and markup must come back untouched, with nothing trimmed or
        // escaped.
        QTest::keyClicks(field, QStringLiteral("  <b>Sam</b> "));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(dialogs.input("Enter your sweet name"), QStringLiteral("  <b>Sam</b> "));

    // Accepting with an empty field gives an empty answer.
    whenShown<platform::InputBox>([](platform::InputBox *box) { box->accept(); });
    QCOMPARE(dialogs.input("Enter your sweet name"), QString());
}

void QtDialogsTest::inputBoxLooksAsQtDrawsIt()
{
    // A prompt that would read otherwise as markup.
    const QString prompt = QStringLiteral("Enter the <b>place</b> you love the most.");
    // This is a stock QInputDialog with its label set to plain text, so that the markup in the
    // prompt is shown as typed, as in InputBox; the two must grab to the same pixels.
    QInputDialog plain;
    plain.setInputMode(QInputDialog::TextInput);
    plain.setLabelText(prompt);
    plain.findChild<QLabel *>()->setTextFormat(Qt::PlainText);
    const QSize plainSize = plain.sizeHint();
    plain.resize(plainSize);
    platform::InputBox own(prompt, nullptr);
    own.resize(own.sizeHint());
    QCOMPARE(own.grab().toImage(), plain.grab().toImage());

    platform::QtDialogs dialogs;
    whenShown<platform::InputBox>([&](platform::InputBox *box) {
        QLabel *shown = labelShowing(box, prompt);
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        // The line that tells of the limit waits unseen, and takes no room.
        QCOMPARE(box->size(), plainSize);
        box->reject();
    });
    QCOMPARE(dialogs.input(prompt), QString());
}

void QtDialogsTest::keysAndButtonsAnswerTheInputBox_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("answered");
    QTest::newRow("Return") << "Return" << true;
    QTest::newRow("Enter on the keypad") << "Enter" << true;
    QTest::newRow("OK") << "OK" << true;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("the close box") << "close" << false;
}

void QtDialogsTest::keysAndButtonsAnswerTheInputBox()
{
    QFETCH(QString, way);
    QFETCH(bool, answered);
    const QString typed = QStringLiteral(" Ro ");
    platform::QtDialogs dialogs;
    whenShown<platform::InputBox>([&](platform::InputBox *box) {
        auto *field = box->findChild<QLineEdit *>();
        // The field takes the focus only once the box is active, so typing has to wait for it.
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, typed);
        auto *buttons = box->findChild<QDialogButtonBox *>();
        if (way == QLatin1String("Return"))
            QTest::keyClick(field, Qt::Key_Return);
        else if (way == QLatin1String("Enter"))
            QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        else if (way == QLatin1String("Escape"))
            QTest::keyClick(field, Qt::Key_Escape);
        else if (way == QLatin1String("OK"))
            buttons->button(QDialogButtonBox::Ok)->click();
        else if (way == QLatin1String("Cancel"))
            buttons->button(QDialogButtonBox::Cancel)->click();
        else
            box->close();
    });
    // Escape, Cancel and the close box all give an empty answer, whatever was typed.
    QCOMPARE(dialogs.input("prompt"), answered ? typed : QString());
}

void QtDialogsTest::theFieldTakesTheFocusOnlyInTheActiveBox()
{
    // A screen reader that hears of the field before its box is active
    // takes the field for the focus without a word: the question goes
    // unsaid.
    platform::InputBox box(QStringLiteral("Enter your sweet name"), nullptr);
    auto *field = box.findChild<QLineEdit *>();
    // Each FocusIn is noted with whether the box was active at that moment.
    Notes focusIn(field, QEvent::FocusIn, [&box] {
        return box.isActiveWindow() ? QStringLiteral("active") : QStringLiteral("inactive");
    });
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    QTRY_VERIFY(field->hasFocus());
    // There is exactly one FocusIn, and it came after the box became active.
    QCOMPARE(focusIn.taken, QStringList{"active"});
}

namespace {

constexpr int kLongest = platform::Dialogs::kLongestAnswer;

// A text of the given length, in words, as an answer pasted in would be.
QString answerOfLength(qsizetype length)
{
    // For example, a length of 10 builds "sunny0 sunny1 " and cuts it to "sunny0 sun".
    QString answer;
    answer.reserve(length);
    for (int word = 0; answer.size() < length; ++word)
        answer += QStringLiteral("sunny%1 ").arg(word);
    answer.truncate(length);
    return answer + QString(length - answer.size(), u'!');
}

// Keys and actions given as a small script: "^" before a key holds Ctrl,
// "S-" holds Shift; "Home", "End", "Left", "Right", "Del" and "BS" name
// their keys; "Triple" clicks three times in the field, "SelectAll" is its
// context menu's Select All, "Set:N" sets a text of N characters through
// assistive technology, and "Emoji" types one character of two units in one
// key press, as a keyboard sends it; "Nx" repeats what follows N times;
// anything else is typed.
void act(QLineEdit *field, const QString &script)
{
    static const QHash<QString, Qt::Key> named = {
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End},  {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"Del", Qt::Key_Delete}, {"BS", Qt::Key_Backspace}};
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        int times = 1;
        QString action = step;
        // A count is taken only when the text before the first x is a positive number, so
        // "300xS-Left" repeats S-Left 300 times, while a lone "x" is typed as the letter.
        if (const qsizetype x = step.indexOf(u'x'); x > 0 && step.left(x).toInt() > 0) {
            times = step.left(x).toInt();
            action = step.mid(x + 1);
        }
        Qt::KeyboardModifiers modifiers;
        // Ctrl is taken before Shift, so a step must read "^S-Left" and not "S-^Left".
        if (action.startsWith(u'^')) {
            modifiers |= Qt::ControlModifier;
            action.remove(0, 1);
        }
        if (action.startsWith(QLatin1String("S-"))) {
            modifiers |= Qt::ShiftModifier;
            action.remove(0, 2);
        }
        for (int i = 0; i < times; ++i) {
            // Named keys are checked first, so "^S-Left" becomes Ctrl+Shift+Left and not a letter.
            if (named.contains(action)) {
                QTest::keyClick(field, named.value(action), modifiers);
            } else if (modifiers & Qt::ControlModifier) {
                // With Ctrl held, the first character is taken as a key counted from Key_A, so it
                // must be an uppercase letter: "^V" gives 'V' − 'A' = 21 past Key_A, which is
                // Key_V.
                QTest::keyClick(field, Qt::Key(Qt::Key_A + action.at(0).unicode() - u'A'),
                                modifiers);
            } else if (action == QLatin1String("Triple")) {
                // A double click followed by one more click at the same point is a triple click,
                // which selects the whole line.
                const QPoint middle = field->rect().center();
                QTest::mouseDClick(field, Qt::LeftButton, {}, middle);
                QTest::mouseClick(field, Qt::LeftButton, {}, middle);
            } else if (action == QLatin1String("SelectAll")) {
                // The menu is owned by the caller, so it is deleted once the action has been
                // triggered.
                const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
                const QList<QAction *> entries = menu->actions();
                // A prefix match still finds the entry when its text carries a shortcut after the
                // words.
                const auto selectAll = std::find_if(entries.cbegin(), entries.cend(), [](QAction *a) {
                    return a->text().startsWith(QLatin1String("Select All"));
                });
                QVERIFY(selectAll != entries.cend());
                (*selectAll)->trigger();
            } else if (action == QLatin1String("Emoji")) {
                // A single key event carries both UTF-16 units of the character, so the field gets
                // them in one edit rather than half at a time.
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown,
                                    QStringLiteral("\U0001F600"), modifiers);
            } else if (action.startsWith(QLatin1String("Set:"))) {
                QAccessible::queryAccessibleInterface(field)->setText(
                    QAccessible::Value, answerOfLength(action.mid(4).toInt()));
            } else {
                QTest::keyClicks(field, action);
            }
        }
    }
}

// The line under the field that tells of the limit.
QLabel *noticeIn(QWidget *box)
{
    // Finds the notice by the start of its text; null if the box has none.
    const auto labels = box->findChildren<QLabel *>();
    const auto notice = std::find_if(labels.cbegin(), labels.cend(), [](QLabel *label) {
        return label->text().startsWith(QLatin1String("The answer can be at most"));
    });
    return notice == labels.cend() ? nullptr : *notice;
}

} // namespace

void QtDialogsTest::longAnswerIsEditedAsInAPlainField_data()
{
    QTest::addColumn<int>("pasted");
    QTest::addColumn<QString>("keys");
    // The answer's length, where it is plain to tell; -1: as the plain field.
    QTest::addColumn<int>("length");
    // Whether the box says the answer can be no longer.
    QTest::addColumn<bool>("notice");

    // Most rows paste an answer ten characters short of the limit, so that any edit passing the
    // limit has to go through it.
    const int near = kLongest - 10;
    QTest::newRow("paste, then undo") << near << "^V ^Z" << 0 << false;
    // Select All, then Shift+Left, leaves only the last character selected; q replaces it, giving
    // 2.
    QTest::newRow("all, less one at the end, typed over") << near << "^V ^A S-Left q" << 2 << false;
    // From the end, Shift+Home selects everything and Shift+Right gives the first character back;
    // q replaces the rest, giving 2.
    QTest::newRow("to the start, less one, typed over") << near << "^V S-Home S-Right q" << 2
                                                        << false;
    // Left leaves a selection at its start on X11, one before its end
    // offscreen.
    QTest::newRow("all, then Left and Backspace") << near << "^V ^A Left BS" << -1 << false;
    QTest::newRow("300 selected a letter at a time, deleted") << near << "^V 300xS-Left Del"
                                                              << near - 300 << false;
    QTest::newRow("50 words selected, typed over") << near << "^V 50x^S-Left q" << -1 << false;
    QTest::newRow("triple-click, typed over") << near << "^V Triple q" << 1 << false;
    QTest::newRow("the context menu's Select All, deleted") << near << "^V SelectAll Del" << 0
                                                           << false;
    QTest::newRow("a short text set through assistive technology after a long one")
        << near << "^V Set:5" << 5 << false;
    QTest::newRow("one short of the limit") << kLongest - 1 << "^V" << kLongest - 1 << false;
    // Reaching the limit shows the notice even though nothing was refused.
    QTest::newRow("typed up to the limit") << kLongest - 1 << "^V x" << kLongest << true;
    QTest::newRow("typed at the limit") << kLongest << "^V x Home y" << kLongest << true;
    QTest::newRow("a letter typed over at the limit, after the field refused one")
        << kLongest << "^V x S-Left q" << kLongest << true;
    // Two pastes of near would come to far more than the limit, so the second paste is cut short
    // to fill the field exactly.
    QTest::newRow("pasted twice, past the limit") << near << "^V ^V" << kLongest << true;
    // The line goes once the answer is shorter again.
    QTest::newRow("pasted past the limit, then undone") << near << "^V ^V ^Z" << near << false;
    QTest::newRow("typed at the limit, then one deleted") << kLongest << "^V x BS"
                                                          << kLongest - 1 << false;
    QTest::newRow("a paste longer than the limit") << kLongest + 1 << "^V" << -1 << true;
    QTest::newRow("set through assistive technology past the limit")
        << 0 << "Set:20000" << kLongest << true;
}

void QtDialogsTest::longAnswerIsEditedAsInAPlainField()
{
    QFETCH(int, pasted);
    QFETCH(QString, keys);
    QFETCH(int, length);
    QFETCH(bool, notice);

    // The clipboard is set before the box opens, so the script's paste finds the answer there.
    const QString answer = answerOfLength(pasted);
    platform::QtDialogs dialogs;
    QApplication::clipboard()->setText(answer);
    bool noticeShown = false;
    whenShown<platform::InputBox>([&](platform::InputBox *box) {
        QLabel *line = noticeIn(box);
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("The answer can be at most 10,000 characters long."));
        QCOMPARE(line->textFormat(), Qt::PlainText);
        // The notice exists from the start, hidden.
        QVERIFY(!line->isVisible());
        act(box->findChild<QLineEdit *>(), keys);
        noticeShown = line->isVisible();
        // The box grows to show the line whole, below the field.
        if (noticeShown) {
            // The box grows after the notice shows, so this waits for the new layout.
            QTRY_VERIFY(box->rect().contains(line->geometry()));
            QVERIFY(line->geometry().top() >= box->findChild<QLineEdit *>()->geometry().bottom());
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    const QString returned = dialogs.input(QStringLiteral("Enter the place you love the most."));

    // The same keys in a plain field with the same limit.
    QLineEdit plain;
    // The limit matches the box's limit, so the plain field is the reference for what the box
    // should hold.
    plain.setMaxLength(kLongest);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QApplication::clipboard()->setText(answer);
    act(&plain, keys);

    // Lengths are compared first, and the texts are compared without QCOMPARE, so that a failure
    // reports two numbers rather than printing two very long strings.
    QCOMPARE(returned.size(), plain.text().size());
    QVERIFY(returned == plain.text());
    // Rows with length −1 are checked only against the plain field.
    if (length >= 0)
        QCOMPARE(returned.size(), length);
    QCOMPARE(noticeShown, notice);
}

void QtDialogsTest::aCharacterThatWouldNotFitIsRefusedWhole_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("notice");

    const QString emoji = QStringLiteral("\U0001F600");
    // One character short of the limit, so a character of two UTF-16 units would cross it by one.
    const QString full = QString(kLongest - 1, u'a');
    QTest::newRow("an emoji typed one short of the limit") << full << "" << "Emoji" << full
                                                            << true;
    QTest::newRow("an emoji typed at the start, one short") << full << "" << "Home Emoji" << full
                                                             << true;
    QTest::newRow("an emoji typed two short of the limit")
        << full.left(kLongest - 2) << "" << "Emoji" << full.left(kLongest - 2) + emoji << true;
    // "bc" fits into the three free places, and the emoji after it would need the fourth, so the
    // emoji alone is dropped.
    QTest::newRow("a paste whose emoji would not fit, three short")
        << full.left(kLongest - 3) << "bc" + emoji << "^V" << full.left(kLongest - 3) + "bc"
        << true;
    // The limit falls between the emoji's two units, so the whole emoji is cut, and so is the "b"
    // after it.
    QTest::newRow("set through assistive technology, the limit inside an emoji")
        << full + emoji + "b" << "" << "" << full << true;
    // Backspace frees a second place, so the second emoji then fits, giving exactly the limit.
    QTest::newRow("an emoji typed after one was refused, into room for it")
        << full << "" << "Emoji BS Emoji" << full.left(kLongest - 2) + emoji << true;
}

void QtDialogsTest::aCharacterThatWouldNotFitIsRefusedWhole()
{
    QFETCH(QString, set);
    QFETCH(QString, pasted);
    QFETCH(QString, keys);
    QFETCH(QString, answer);
    QFETCH(bool, notice);

    platform::QtDialogs dialogs;
    QApplication::clipboard()->setText(pasted);
    bool noticeShown = false;
    whenShown<platform::InputBox>([&](platform::InputBox *box) {
        auto *field = box->findChild<QLineEdit *>();
        // The starting text is set through assistive technology before any keys are played.
        QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value, set);
        act(field, keys);
        noticeShown = noticeIn(box)->isVisible();
        QTest::keyClick(field, Qt::Key_Return);
    });
    const QString returned = dialogs.input(QStringLiteral("Enter the place you love the most."));
    // No lone half of a surrogate pair may be left at the end of the answer.
    QVERIFY(returned.isValidUtf16());
    QCOMPARE(returned.size(), answer.size());
    QVERIFY(returned == answer);
    QCOMPARE(noticeShown, notice);
}

void QtDialogsTest::theLimitIsToldOnceInTheNoticesWords()
{
    platform::QtDialogs dialogs;
    whenShown<platform::InputBox>([](platform::InputBox *box) {
        // The height before the notice shows, to check later that its room is given back.
        const int height = box->height();
        auto *field = box->findChild<QLineEdit *>();
        QLabel *notice = noticeIn(box);
        // A screen reader speaks a notification each time it shows.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QCOMPARE(accessible->text(QAccessible::Name), notice->text());
        // A Show event stands for one time the notice is spoken.
        Notes told(notice, QEvent::Show, [notice] { return notice->text(); });

        field->setText(QString(kLongest - 2, u'a'));
        // Two short of the limit, b leaves it one short, so nothing is told; c then reaches the
        // limit.
        act(field, "b");
        QVERIFY(told.taken.isEmpty());
        act(field, "c");
        QCOMPARE(told.taken, QStringList{notice->text()});
        // Refused keys are not told again.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        // These are all refused at the limit, and the notice is already showing, so it is not
        // shown again.
        act(field, "d Emoji ^V");
        QCOMPARE(told.taken, QStringList{notice->text()});

        // Shorter, the line goes, and its room with it; at the limit again,
        // the line is told again.
        act(field, "BS");
        QVERIFY(notice->isHidden());
        QTRY_COMPARE(box->height(), height);
        // At the limit again, the notice shows a second time.
        act(field, "e");
        QCOMPARE(told.taken, (QStringList{notice->text(), notice->text()}));
        QTest::keyClick(field, Qt::Key_Escape);
    });
    QCOMPARE(dialogs.input(QStringLiteral("Enter your sweet name")), QString());
}

void QtDialogsTest::keysAreAnsweredPromptlyAtTheLimit()
{
    // Words in four scripts and pictographs, which take the longest to lay
    // out.
    QString answer;
    // Words are added until the answer reaches the limit; it is then cut to one short, so that one
    // typed letter fills the field.
    for (int word = 0; answer.size() < kLongest; ++word)
        answer += QString::fromUtf8("sunny%1 \u05D3\u05E0\u05D4 \u0915\u094D\u0937 \u00C9t\u00E9 "
                                    "\U0001F600 ").arg(word);
    answer.truncate(kLongest - 1);
    platform::QtDialogs dialogs;
    QApplication::clipboard()->setText(answer);
    QList<qint64> tookMs;
    whenShown<platform::InputBox>([&tookMs, &answer](platform::InputBox *box) {
        auto *field = box->findChild<QLineEdit *>();
        // The fonts of the answer's scripts load when first drawn, for an
        // answer of any length.
        field->setText(answer);
        field->repaint();
        field->clear();
        // Each key, as a user presses them, with the field drawn after it.
        for (const char *keys : {"^V", "x", "BS", "Left", "^A", "S-Left", "Home", "y", "End",
                                 "^S-Left"}) {
            QElapsedTimer clock;
            clock.start();
            act(field, keys);
            field->repaint();
            tookMs << clock.elapsed();
        }
        QTest::keyClick(field, Qt::Key_Return);
    });
    const QString returned = dialogs.input(QStringLiteral("Enter the place you love the most."));
    qInfo() << "milliseconds for each key with a" << kLongest << "character answer:" << tookMs;
    QCOMPARE(returned.size(), kLongest);
    // Following the keys traced above, the answer is y followed by the pasted text.
    QVERIFY(returned == u'y' + answer);
    // Tens of milliseconds here, under load included; a field that took a
    // million characters took seconds for each.
    for (const qint64 ms : std::as_const(tookMs))
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
}

QTEST_MAIN(QtDialogsTest)
#include "tst_qt_dialogs.moc"
