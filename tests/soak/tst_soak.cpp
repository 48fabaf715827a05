#include "answering_dialogs.h"
#include "resident_memory.h"

#include "assets/assets.h"
#include "form1_fixture.h"
#include "ui/main/form1.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/look/fonts.h"
#include "ui/platform/widgets/label.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>

namespace {

constexpr int kWarmUpRounds = 5;
constexpr int kRounds = 200; // after the warm-up
constexpr int kCalculationsPerRound = 5; // 1000 in all

// The memory rule: once the warm-up rounds have filled what is filled once
// (fonts, pictures, style), the resident memory ends the further rounds
// within 1 MiB of where it was, with Qt's caches at their default sizes. A
// window, a picture or a cache entry left behind every round costs more.
constexpr qint64 kAllowedGrowthKiB = 1024;

const QString kAboutTitle = QStringLiteral("About: Amberdoor.");
const QString kStoryTitle = QStringLiteral("Your Zaroro ZareVuvur !!!!!!!!!!!!!!!");

struct Calculation
{
    QString first;
    QString second;
    QString shown;
};

const std::array<Calculation, 5> kCalculations = {{
    {QStringLiteral("Kamiv"), QStringLiteral("India"), QStringLiteral("69")},
    {QStringLiteral("India"), QStringLiteral("Kamiv"), QStringLiteral("51")},
    {QStringLiteral("Sol"), QStringLiteral("Eve"), QStringLiteral("47")},
    {QStringLiteral("Kamiv"), QStringLiteral("Lea"), QStringLiteral("76")},
    {QStringLiteral("Mi"), QStringLiteral("Lilimi"), QStringLiteral("94")},
}};

// Runs act on the modal window the next call opens, once it is on screen
// and painted, and notes the window's title.
void whenModalOpens(QString &title, std::function<void(QWidget *)> act)
{
    title.clear();
    QTimer::singleShot(0, qApp, [&title, act = std::move(act)] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            title = modal->windowTitle();
            if (QTest::qWaitForWindowExposed(modal))
                modal->repaint();
            act(modal);
        }
    });
}

void pressItsButton(QWidget *window)
{
    window->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
}

void closeByItsCloseBox(QWidget *window)
{
    window->close();
}

} // namespace

// The windows opened and closed again and again, and the calculator run a
// thousand times: nothing is left behind, neither windows nor memory that
// keeps growing. Under the sanitizers LeakSanitizer checks the same loops.
class SoakTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsAndCalculationsLeaveNothingBehind();

private:
    void round(int index);
    QString shown() const;

    QTemporaryDir m_folder;
    AnsweringDialogs m_dialogs;
    int m_windowsBefore = 0;
    Form1 *m_window = nullptr;
};

void SoakTest::initTestCase()
{
    assets::load();
    platform::applyClassicLook();
}

QString SoakTest::shown() const
{
    const Form1Controls c = form1Controls(*m_window);
    return c.Lblval[1]->text() + c.Lblval[0]->text();
}

void SoakTest::round(int index)
{
    const bool byButton = index % 2 == 0;
    QString title;

    // About, modal over the main window, closed by its OK.
    whenModalOpens(title, pressItsButton);
    form1Controls(*m_window).mnuabout->trigger();
    QCOMPARE(title, kAboutTitle);

    // Logic: DONE runs the worked example; the close box does nothing more.
    refocus(*m_window, QStringLiteral("Sol"), QStringLiteral("Eve"));
    whenModalOpens(title, byButton ? pressItsButton : closeByItsCloseBox);
    form1Controls(*m_window).mnulog->trigger();
    QVERIFY(title.contains(QStringLiteral("Rar Izara Vozudor")));
    QCOMPARE(shown(), byButton ? QStringLiteral("69") : QStringLiteral("47"));

    // A story: the opening message and seven answers, then the story window,
    // closed by its treatment (which calculates Ro and Losalo) or close box.
    const int messages = m_dialogs.messages();
    const int inputs = m_dialogs.inputs();
    whenModalOpens(title, byButton ? pressItsButton : closeByItsCloseBox);
    form1Controls(*m_window).mnustory->trigger();
    QCOMPARE(title, kStoryTitle);
    QCOMPARE(m_dialogs.messages() - messages, 1);
    QCOMPARE(m_dialogs.inputs() - inputs, 7);
    QCOMPARE(shown(), byButton ? QStringLiteral("13") : QStringLiteral("47"));

    for (int i = 0; i < kCalculationsPerRound; ++i) {
        const Calculation &calculation = kCalculations[(index + i) % kCalculations.size()];
        refocus(*m_window, calculation.first, calculation.second);
        QCOMPARE(shown(), calculation.shown);
    }

    // The story window goes once the event loop comes round; every window
    // opened in the round is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(int(QApplication::topLevelWidgets().size()), m_windowsBefore);
}

void SoakTest::windowsAndCalculationsLeaveNothingBehind()
{
    settings::SettingsStore store(m_folder.path());
    Form1 window(m_dialogs, store);
    QVERIFY(window.Form_Load());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // At full height, as a user leaves it who has seen all of it.
    form1Controls(window).Command3->click();
    m_window = &window;
    m_windowsBefore = int(QApplication::topLevelWidgets().size());

    const auto runRounds = [this](int from, int to) {
        for (int index = from; index < to && !QTest::currentTestFailed(); ++index)
            round(index);
    };
    const int end = kWarmUpRounds + kRounds;
    const int half = kWarmUpRounds + kRounds / 2;
    runRounds(0, kWarmUpRounds);
    const qint64 afterWarmUp = residentKiB();
    runRounds(kWarmUpRounds, half);
    const qint64 atHalf = residentKiB();
    runRounds(half, end);
    const qint64 atEnd = residentKiB();
    m_window = nullptr;
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_dialogs.inputs(), 7 * end);

    qInfo("resident memory: %lld KiB after warm-up, %lld KiB halfway, %lld KiB at the end",
          afterWarmUp, atHalf, atEnd);
#ifdef AMBERDOOR_SANITIZED
    // The sanitizers hold freed memory back on purpose; LeakSanitizer checks
    // these loops instead when the program ends.
    qInfo("resident memory not judged in a sanitized build");
#else
    QVERIFY(afterWarmUp > 0);
    QVERIFY2(atEnd - afterWarmUp < kAllowedGrowthKiB,
             qPrintable(QStringLiteral("grew %1 KiB after warm-up, allowed %2 KiB")
                            .arg(atEnd - afterWarmUp)
                            .arg(kAllowedGrowthKiB)));
#endif
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
