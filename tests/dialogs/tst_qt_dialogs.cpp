#include "ui/platform/dialogs/qt_dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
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
    void inputCancelReturnsEmpty();
    void longAnswerIsEditedAsInAPlainField_data();
    void longAnswerIsEditedAsInAPlainField();
    void keysAreAnsweredPromptlyAtTheLimit();

private:
    // Runs the action on the modal box once it shows, then checks it ran.
    template <typename Box>
    static void whenShown(std::function<void(Box *)> action)
    {
        QTimer::singleShot(0, [action] {
            QTRY_VERIFY(qobject_cast<Box *>(QApplication::activeModalWidget()));
            action(qobject_cast<Box *>(QApplication::activeModalWidget()));
        });
    }
};

namespace {

// The names of the pictures on show in the box, as assistive technology
// finds them.
QStringList picturesIn(QWidget *box)
{
    QStringList names;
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
    QCOMPARE(dialogs.message("Unknown/Unexpected Error. Quiting!", {}, Icon::Error, Buttons::Ok),
             Answer::Ok);
    QVERIFY(checked);

    whenShown<QMessageBox>([](QMessageBox *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("HELP"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        const QStringList pictures = picturesIn(box);
        box->button(QMessageBox::Ok)->click();
        QCOMPARE(pictures, QStringList{QStringLiteral("Question")});
    });
    QCOMPARE(dialogs.message("help", "HELP", Icon::Question, Buttons::Ok), Answer::Ok);
}

void QtDialogsTest::retryIsTheDefault()
{
    platform::QtDialogs dialogs;
    whenShown<QMessageBox>([](QMessageBox *box) {
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Retry));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        const QStringList pictures = picturesIn(box);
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
    whenShown<QMessageBox>([](QMessageBox *box) { box->close(); });
    QCOMPARE(dialogs.message("Interrupted", {}, Icon::None, Buttons::RetryCancel), Answer::Cancel);

    whenShown<QMessageBox>([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); });
    QCOMPARE(dialogs.message("Interrupted", {}, Icon::None, Buttons::RetryCancel), Answer::Cancel);
}

void QtDialogsTest::markupInAMessageIsShownAsTyped()
{
    platform::QtDialogs dialogs;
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

void QtDialogsTest::inputReturnsTextExactlyAsTyped()
{
    platform::QtDialogs dialogs;
    whenShown<QInputDialog>([](QInputDialog *box) {
        QCOMPARE(box->windowTitle(), QStringLiteral("Amberdoor."));
        QCOMPARE(box->labelText(), QStringLiteral("Enter your sweet name"));
        auto *field = box->findChild<QLineEdit *>();
        QVERIFY(field);
        QVERIFY(field->text().isEmpty());
        QTest::keyClicks(field, QStringLiteral("  <b>Sam</b> "));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QCOMPARE(dialogs.input("Enter your sweet name"), QStringLiteral("  <b>Sam</b> "));

    whenShown<QInputDialog>([](QInputDialog *box) { box->accept(); });
    QCOMPARE(dialogs.input("Enter your sweet name"), QString());
}

void QtDialogsTest::inputBoxLooksAsQtDrawsIt()
{
    // A prompt that would read otherwise as markup.
    const QString prompt = QStringLiteral("Enter the <b>place</b> you love the most.");
    QInputDialog plain;
    plain.setInputMode(QInputDialog::TextInput);
    plain.setLabelText(prompt);
    plain.findChild<QLabel *>()->setTextFormat(Qt::PlainText);
    const QSize plainSize = plain.sizeHint();

    platform::QtDialogs dialogs;
    whenShown<QInputDialog>([&](QInputDialog *box) {
        const auto labels = box->findChildren<QLabel *>();
        const bool shownAsTyped = std::any_of(labels.cbegin(), labels.cend(), [&](QLabel *label) {
            return label->text() == prompt && label->textFormat() == Qt::PlainText
                && label->isVisible();
        });
        QVERIFY(shownAsTyped);
        // The line that tells of the limit waits unseen, and takes no room.
        QCOMPARE(box->sizeHint(), plainSize);
        box->reject();
    });
    QCOMPARE(dialogs.input(prompt), QString());
}

void QtDialogsTest::inputCancelReturnsEmpty()
{
    platform::QtDialogs dialogs;
    whenShown<QInputDialog>([](QInputDialog *box) {
        QTest::keyClicks(box->findChild<QLineEdit *>(), QStringLiteral("typed then cancelled"));
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(dialogs.input("prompt"), QString());

    whenShown<QInputDialog>([](QInputDialog *box) { box->close(); });
    QCOMPARE(dialogs.input("prompt"), QString());
}

namespace {

constexpr int kLongest = platform::Dialogs::kLongestAnswer;

// A text of the given length, in words, as an answer pasted in would be.
QString answerOfLength(qsizetype length)
{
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
// context menu's Select All, and "Set:N" sets a text of N characters
// through assistive technology; "Nx" repeats what follows N times; anything
// else is typed.
void act(QLineEdit *field, const QString &script)
{
    static const QHash<QString, Qt::Key> named = {
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End},  {"Left", Qt::Key_Left},
        {"Right", Qt::Key_Right}, {"Del", Qt::Key_Delete}, {"BS", Qt::Key_Backspace}};
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        int times = 1;
        QString action = step;
        if (const qsizetype x = step.indexOf(u'x'); x > 0 && step.left(x).toInt() > 0) {
            times = step.left(x).toInt();
            action = step.mid(x + 1);
        }
        Qt::KeyboardModifiers modifiers;
        if (action.startsWith(u'^')) {
            modifiers |= Qt::ControlModifier;
            action.remove(0, 1);
        }
        if (action.startsWith(QLatin1String("S-"))) {
            modifiers |= Qt::ShiftModifier;
            action.remove(0, 2);
        }
        for (int i = 0; i < times; ++i) {
            if (named.contains(action)) {
                QTest::keyClick(field, named.value(action), modifiers);
            } else if (modifiers & Qt::ControlModifier) {
                QTest::keyClick(field, Qt::Key(Qt::Key_A + action.at(0).unicode() - u'A'),
                                modifiers);
            } else if (action == QLatin1String("Triple")) {
                const QPoint middle = field->rect().center();
                QTest::mouseDClick(field, Qt::LeftButton, {}, middle);
                QTest::mouseClick(field, Qt::LeftButton, {}, middle);
            } else if (action == QLatin1String("SelectAll")) {
                const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
                const QList<QAction *> entries = menu->actions();
                const auto selectAll = std::find_if(entries.cbegin(), entries.cend(), [](QAction *a) {
                    return a->text().startsWith(QLatin1String("Select All"));
                });
                QVERIFY(selectAll != entries.cend());
                (*selectAll)->trigger();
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
QLabel *noticeIn(QInputDialog *box)
{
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

    const int near = kLongest - 10;
    QTest::newRow("paste, then undo") << near << "^V ^Z" << 0 << false;
    QTest::newRow("all, less one at the end, typed over") << near << "^V ^A S-Left q" << 2 << false;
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
    QTest::newRow("typed up to the limit") << kLongest - 1 << "^V x" << kLongest << true;
    QTest::newRow("typed at the limit") << kLongest << "^V x Home y" << kLongest << true;
    QTest::newRow("a letter typed over at the limit, after the field refused one")
        << kLongest << "^V x S-Left q" << kLongest << true;
    QTest::newRow("pasted twice, past the limit") << near << "^V ^V" << kLongest << true;
    QTest::newRow("pasted past the limit, then undone") << near << "^V ^V ^Z" << near << true;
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

    const QString answer = answerOfLength(pasted);
    platform::QtDialogs dialogs;
    QApplication::clipboard()->setText(answer);
    bool noticeShown = false;
    whenShown<QInputDialog>([&](QInputDialog *box) {
        QLabel *line = noticeIn(box);
        QVERIFY(line);
        QCOMPARE(line->text(), QStringLiteral("The answer can be at most 10,000 characters long."));
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QVERIFY(!line->isVisible());
        act(box->findChild<QLineEdit *>(), keys);
        noticeShown = line->isVisible();
        // The box grows to show the line whole, below the field.
        if (noticeShown) {
            QTRY_VERIFY(box->rect().contains(line->geometry()));
            QVERIFY(line->geometry().top() >= box->findChild<QLineEdit *>()->geometry().bottom());
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    const QString returned = dialogs.input(QStringLiteral("Enter the place you love the most."));

    // The same keys in a plain field with the same limit.
    QLineEdit plain;
    plain.setMaxLength(kLongest);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    QApplication::clipboard()->setText(answer);
    act(&plain, keys);

    QCOMPARE(returned.size(), plain.text().size());
    QVERIFY(returned == plain.text());
    if (length >= 0)
        QCOMPARE(returned.size(), length);
    QCOMPARE(noticeShown, notice);
}

void QtDialogsTest::keysAreAnsweredPromptlyAtTheLimit()
{
    // Words in four scripts and pictographs, which take the longest to lay
    // out.
    QString answer;
    for (int word = 0; answer.size() < kLongest; ++word)
        answer += QString::fromUtf8("sunny%1 \u05D3\u05E0\u05D4 \u0915\u094D\u0937 \u00C9t\u00E9 "
                                    "\U0001F600 ").arg(word);
    answer.truncate(kLongest - 1);
    platform::QtDialogs dialogs;
    QApplication::clipboard()->setText(answer);
    QList<qint64> tookMs;
    whenShown<QInputDialog>([&tookMs, &answer](QInputDialog *box) {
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
    QVERIFY(returned == u'y' + answer);
    // Tens of milliseconds here, under load included; a field that took a
    // million characters took seconds for each.
    for (const qint64 ms : std::as_const(tookMs))
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
}

QTEST_MAIN(QtDialogsTest)
#include "tst_qt_dialogs.moc"
