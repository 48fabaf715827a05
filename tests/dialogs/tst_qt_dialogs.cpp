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

QTEST_MAIN(QtDialogsTest)
#include "tst_qt_dialogs.moc"
