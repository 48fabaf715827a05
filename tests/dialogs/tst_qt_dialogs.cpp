#include "ui/platform/dialogs/qt_dialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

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
    void inputCancelReturnsEmpty();
    void pastedAnswerComesBackWhole_data();
    void pastedAnswerComesBackWhole();
    void longAnswerIsEditedWhole_data();
    void longAnswerIsEditedWhole();
    void keysAreAnsweredPromptlyWithAHugeAnswer();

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

void QtDialogsTest::pastedAnswerComesBackWhole_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("one more than the field used to hold") << QString(32768, QLatin1Char('a'));
    QString million;
    million.reserve(1000000);
    while (million.size() < 1000000)
        million += QStringLiteral("sunny ");
    million.truncate(1000000);
    QTest::newRow("1,000,000 characters") << million;
}

void QtDialogsTest::pastedAnswerComesBackWhole()
{
    QFETCH(QString, answer);
    platform::QtDialogs dialogs;
    QApplication::clipboard()->setText(answer);
    qint64 pastedAfterMs = -1;
    whenShown<QInputDialog>([&pastedAfterMs](QInputDialog *box) {
        auto *field = box->findChild<QLineEdit *>();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        field->repaint();
        pastedAfterMs = clock.elapsed();
        QTest::keyClick(field, Qt::Key_Return);
    });
    const QString returned = dialogs.input(QStringLiteral("Enter the place you love the most."));
    qInfo("%lld characters pasted and shown in %lld ms", qint64(answer.size()), pastedAfterMs);
    QCOMPARE(returned.size(), answer.size());
    QVERIFY(returned == answer);
    // About half a second here; a busy machine or the sanitizers take
    // longer, a field that measured the whole text again and again would take
    // minutes.
    QVERIFY2(pastedAfterMs < 5000, qPrintable(QString::number(pastedAfterMs)));
}

namespace {

// A text of the given length, in words, as an answer pasted in would be.
QString answerOfLength(qsizetype length)
{
    QString answer;
    answer.reserve(length);
    for (int word = 0; answer.size() < length; ++word)
        answer += QStringLiteral("sunny%1 ").arg(word);
    answer.truncate(length);
    return answer;
}

// Keys given as a small script: "^A" is Ctrl+A (and so on), "Home", "End",
// "Left", "Right", "Del", "BS", "S-Home" and "S-End" name their keys, and
// "WordLeft" and "WordRight" are Ctrl+Left and Ctrl+Right; "Nx" repeats x N
// times; anything else is typed.
void pressKeys(QWidget *field, const QString &script)
{
    for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
        int times = 1;
        QString key = step;
        if (const qsizetype x = step.indexOf(u'x'); x > 0 && step.left(x).toInt() > 0) {
            times = step.left(x).toInt();
            key = step.mid(x + 1);
        }
        for (int i = 0; i < times; ++i) {
            if (key.size() == 2 && key.startsWith(u'^'))
                QTest::keyClick(field, Qt::Key(Qt::Key_A + key.at(1).unicode() - u'A'),
                                Qt::ControlModifier);
            else if (key == "Home" || key == "End" || key == "S-Home" || key == "S-End")
                QTest::keyClick(field, key.endsWith("Home") ? Qt::Key_Home : Qt::Key_End,
                                key.startsWith("S-") ? Qt::ShiftModifier : Qt::NoModifier);
            else if (key == "Left" || key == "Right" || key == "S-Left")
                QTest::keyClick(field, key.endsWith("Left") ? Qt::Key_Left : Qt::Key_Right,
                                key.startsWith("S-") ? Qt::ShiftModifier : Qt::NoModifier);
            else if (key == "WordLeft" || key == "WordRight")
                QTest::keyClick(field, key == "WordLeft" ? Qt::Key_Left : Qt::Key_Right,
                                Qt::ControlModifier);
            else if (key == "Del" || key == "BS")
                QTest::keyClick(field, key == "Del" ? Qt::Key_Delete : Qt::Key_Backspace);
            else
                QTest::keyClicks(field, key);
        }
    }
}

} // namespace

void QtDialogsTest::longAnswerIsEditedWhole_data()
{
    QTest::addColumn<QString>("keys");
    // What comes back, "A" standing for the answer pasted in.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clipboardAfter");

    QTest::newRow("typed at the end") << "^V x" << "Ax" << "A";
    QTest::newRow("typed at the start") << "^V Home y End z" << "yAz" << "A";
    QTest::newRow("pasted twice") << "^V ^V" << "AA" << "A";
    QTest::newRow("pasted at the start") << "^V Home ^V" << "AA" << "A";
    QTest::newRow("all selected and deleted") << "^V ^A Del" << "" << "A";
    QTest::newRow("all selected and typed over") << "^V ^A q" << "q" << "A";
    QTest::newRow("all selected, copied, deleted and pasted") << "^V ^A ^C BS ^V" << "A" << "A";
    QTest::newRow("selected to the start and cut") << "^V S-Home ^X" << "" << "A";
    QTest::newRow("selected to the end, from the start") << "^V Home S-End Del" << "" << "A";
    QTest::newRow("cut, then the cursor keys") << "^V ^A ^X 5xx 2xLeft ^V" << "xxxAxx" << "A";
    // Through several moves of the window, a word at a time: "<N" stands
    // for the answer with what follows done N words in.
    QTest::newRow("moved through by words") << "^V Home 600xWordRight m" << "<600 m" << "A";
    QTest::newRow("moved back through by words") << "^V 600xWordLeft BS" << ">600 BS" << "A";
    QTest::newRow("and a letter at a time") << "^V Home 600xWordRight 3xRight S-Left BS"
                                            << "<600 +2 BS" << "A";
}

void QtDialogsTest::longAnswerIsEditedWhole()
{
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(QString, clipboardAfter);

    // Long enough for several windows of the field.
    const QString answer = answerOfLength(100000);
    platform::QtDialogs dialogs;
    QApplication::clipboard()->setText(answer);
    qsizetype longestHeld = 0;
    whenShown<QInputDialog>([&](QInputDialog *box) {
        auto *field = box->findChild<QLineEdit *>();
        connect(field, &QLineEdit::textChanged, field, [&longestHeld](const QString &text) {
            longestHeld = std::max(longestHeld, text.size());
        });
        pressKeys(field, keys);
        QTest::keyClick(field, Qt::Key_Return);
    });
    const QString returned = dialogs.input(QStringLiteral("Enter the place you love the most."));

    // Where the words of the answer start.
    QList<qsizetype> wordStarts;
    for (qsizetype i = 0; i < answer.size(); ++i) {
        if (answer.at(i) != u' ' && (i == 0 || answer.at(i - 1) == u' '))
            wordStarts << i;
    }
    QString wanted = expected;
    if (expected == "<600 m") {
        wanted = answer;
        wanted.insert(wordStarts.at(600), u'm');
    } else if (expected == ">600 BS") {
        wanted = answer;
        wanted.remove(wordStarts.at(wordStarts.size() - 600) - 1, 1);
    } else if (expected == "<600 +2 BS") {
        wanted = answer;
        wanted.remove(wordStarts.at(600) + 2, 1);
    } else {
        wanted.replace(u'A', answer);
    }
    QCOMPARE(returned.size(), wanted.size());
    QVERIFY(returned == wanted);
    QVERIFY(QApplication::clipboard()->text() == QString(clipboardAfter).replace(u'A', answer));
    // The field never held the whole answer: it stays quick.
    QVERIFY2(longestHeld < 20000, qPrintable(QString::number(longestHeld)));
}

void QtDialogsTest::keysAreAnsweredPromptlyWithAHugeAnswer()
{
    const QString answer = answerOfLength(4000000);
    platform::QtDialogs dialogs;
    QApplication::clipboard()->setText(answer);
    QList<qint64> tookMs;
    qsizetype held = 0;
    whenShown<QInputDialog>([&tookMs, &held](QInputDialog *box) {
        auto *field = box->findChild<QLineEdit *>();
        // Each key, as a user presses them, with the field drawn after it.
        for (const char *keys : {"^V", "x", "Left", "Home", "y", "End", "BS"}) {
            QElapsedTimer clock;
            clock.start();
            pressKeys(field, keys);
            field->repaint();
            tookMs << clock.elapsed();
        }
        held = field->text().size();
        QTest::keyClick(field, Qt::Key_Return);
    });
    const QString returned = dialogs.input(QStringLiteral("Enter the place you love the most."));
    qInfo() << "milliseconds for each key with a 4,000,000-character answer:" << tookMs;
    QVERIFY(returned == "y" + answer);
    QVERIFY2(held < 20000, qPrintable(QString::number(held)));
    // Some milliseconds here, tens under load or the sanitizers; a field
    // that laid out the whole answer took seconds for each.
    for (const qint64 ms : std::as_const(tookMs))
        QVERIFY2(ms < 1000, qPrintable(QString::number(ms)));
}

QTEST_MAIN(QtDialogsTest)
#include "tst_qt_dialogs.moc"
