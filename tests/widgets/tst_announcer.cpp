/*
 * Tests the announcer, a widget that tells a text to assistive technology as a notification that
 * draws nothing and takes no focus. The test window keeps one shared list of events in the order
 * they happen. It records each focus change the application reports and each Show event the
 * announcer receives, with the accessible name the announcer has at that moment. The tests
 * announce texts and read that list back. They check when a text is told, that the same text is
 * told again, and that while another window is active only the newest text waits, to be told after
 * the focus returns.
 */
#include "ui/platform/widgets/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// A window with a box to type in and the announcer; every time the
// announcer shows, what it tells is written down, after whatever took the
// focus before it.
struct AnnouncingWindow
{
    QWidget window;
    QLineEdit *field = new QLineEdit(&window);
    platform::Announcer *announcer = new platform::Announcer(&window);
    QStringList heard;

    AnnouncingWindow()
    {
        window.resize(200, 80);
        // The filter is parented to the window, so it is deleted with it. It is made before the
        // connection so it can serve as the slot's context object, which drops the connection when
        // the window goes.
        auto *filter = new ShowFilter(this);
        announcer->installEventFilter(filter);
        // Focus changes go into the same list as the Show events, so a test can check which came
        // first; a change to no widget is not recorded.
        QObject::connect(qApp, &QApplication::focusChanged, filter, [this](QWidget *, QWidget *now) {
            if (now)
                heard << QStringLiteral("focus: ") + now->objectName();
        });
        field->setObjectName(QStringLiteral("field"));
    }

    bool showActive()
    {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field->setFocus();
        // Focus arrives through the event loop, so this waits for it. It gives false when the
        // window never becomes active or the field never takes the focus.
        return QTest::qWaitFor([this] { return field->hasFocus(); });
    }

    // filter matches substrings, so only entries from the Show filter are kept; focus entries
    // start with "focus: ".
    QStringList told() const { return heard.filter(QStringLiteral("told: ")); }

    class ShowFilter : public QObject
    {
    public:
        explicit ShowFilter(AnnouncingWindow *owner)
            : QObject(&owner->window)
            , m_owner(owner)
        {
        }

        // The event is never consumed; only the accessible name the announcer carries at the
        // moment it shows is recorded.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                m_owner->heard << QStringLiteral("told: ")
                                      + static_cast<QWidget *>(watched)->accessibleName();
            return false;
        }

    private:
        AnnouncingWindow *m_owner;
    };
};

class AnnouncerTest : public QObject
{
    Q_OBJECT

private slots:
    void isANotificationThatShowsNothing();
    void anActiveWindowTellsOnceTheEventIsDone();
    void theSameTextIsToldAgain();
    void anotherWindowInFrontDefersTheNewestTextUntilTheWindowIsActiveAgain();
};

void AnnouncerTest::isANotificationThatShowsNothing()
{
    AnnouncingWindow w;
    QVERIFY(w.showActive());
    const QImage before = w.window.grab().toImage();

    w.announcer->announce(QStringLiteral("Love percentage 47%."));
    // QTRY because the text is told later, from the event loop, not inside announce.
    QTRY_COMPARE(w.told(), QStringList{"told: Love percentage 47%."});

    QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(w.announcer);
    QVERIFY(spoken);
    QCOMPARE(spoken->role(), QAccessible::Notification);
    QCOMPARE(spoken->text(QAccessible::Name), QStringLiteral("Love percentage 47%."));
    QVERIFY(!spoken->state().focusable);
    QVERIFY(w.announcer->isVisible());
    QVERIFY(w.announcer->size().isEmpty());
    // The window grabbed after the announcement is compared pixel by pixel with the one before,
    // which proves the visible announcer draws nothing.
    QCOMPARE(w.window.grab().toImage(), before);
    QVERIFY(w.field->hasFocus());
}

void AnnouncerTest::anActiveWindowTellsOnceTheEventIsDone()
{
    AnnouncingWindow w;
    QVERIFY(w.showActive());
    w.announcer->announce(QStringLiteral("one"));
    // Not inside the key press or click that brought it: the focus may
    // still move within it.
    QVERIFY(w.told().isEmpty());
    QTRY_COMPARE(w.told(), QStringList{"told: one"});
    // Waiting a little longer would catch a second, late Show for the same text.
    QTest::qWait(20);
    QCOMPARE(w.told(), QStringList{"told: one"});
}

void AnnouncerTest::theSameTextIsToldAgain()
{
    AnnouncingWindow w;
    QVERIFY(w.showActive());
    w.announcer->announce(QStringLiteral("69%"));
    QTRY_COMPARE(w.told().size(), 1);
    w.announcer->announce(QStringLiteral("69%"));
    // Two entries: the second announcement of an unchanged text still shows the announcer again.
    QTRY_COMPARE(w.told(), (QStringList{"told: 69%", "told: 69%"}));
}

void AnnouncerTest::anotherWindowInFrontDefersTheNewestTextUntilTheWindowIsActiveAgain()
{
    AnnouncingWindow w;
    QVERIFY(w.showActive());

    // Another window in front, as a box or the program's other windows are.
    QWidget other;
    other.setObjectName(QStringLiteral("other"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QCOMPARE(QApplication::activeWindow(), &other);

    w.announcer->announce(QStringLiteral("first"));
    w.announcer->announce(QStringLiteral("newest"));
    // Nothing is told while the other window is active, however many texts are announced.
    QTest::qWait(50);
    QVERIFY(w.told().isEmpty());

    // Cleared so the order check below sees only what happens after the window comes back.
    w.heard.clear();
    other.close();
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // Only "newest" is told; "first" was replaced before the window was active again.
    QTRY_COMPARE(w.told(), QStringList{"told: newest"});
    // Told after the focus came back to the window, never before it.
    QCOMPARE(w.heard.last(), QStringLiteral("told: newest"));
    QVERIFY(w.heard.contains(QStringLiteral("focus: field")));
    QTest::qWait(20);
    QCOMPARE(w.told(), QStringList{"told: newest"});
}

QTEST_MAIN(AnnouncerTest)
#include "tst_announcer.moc"
