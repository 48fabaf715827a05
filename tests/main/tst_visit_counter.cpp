/*
 * Checks the visit counter that Form1's load keeps in the settings store. Each start reads the
 * stored count and writes it back one higher, or 0 from 10000 up. Once MORE>> shows the counter
 * frame, the window shows the new count in four digits and a two-line quote picked by its last
 * digit. Tests build the window through Form1Fixture, call Form_Load themselves and read the
 * controls through form1Controls. A count the load cannot read, or a settings file it cannot
 * parse, makes Form_Load return false after one message, and the stored bytes stay as they were.
 */
#include "form1_fixture.h"

#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/widgets/label.h"

#include <QFile>
#include <QTest>


namespace {

// Each quote is a pair with the same index: row r shows kFirstLines[r] above kSecondLines[r].
const QString kFirstLines[] = {
    QStringLiteral("You are simply the best,"),
    QStringLiteral("Oh dearest! I live in your quest; "),
    QStringLiteral("Farthest or nearest; in the midst of heat and mist,"),
    QStringLiteral("You are the Feminist of my toast,"),
    QStringLiteral("Probably the first and the last, "),
};
const QString kSecondLines[] = {
    QStringLiteral("Quiet scinllating from the rest."),
    QStringLiteral("for you, are better than the Best."),
    QStringLiteral("You pierce my heart through my chest"),
    QStringLiteral("And the choice of my thirst."),
    QStringLiteral("You are everlasting and never lost."),
};

} // namespace

namespace {

// The count, as the window shows it once MORE>> has been pressed.
QString shownCount(const Form1 &window)
{
    // The counter frame is shown by MORE>>, so the click comes before the label is read.
    form1Controls(window).Command3->click();
    return form1Controls(window).lblcou->text();
}

} // namespace

class VisitCounterTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests, so the assets and the classic look are in place before any Form1
    // is built.
    void initTestCase()
    {
        assets::load();
        platform::applyClassicLook();
    }

    void startCounts_data();
    void startCounts();
    void successiveStartsCount();
    void counterFrameMadeBeforeOrAfterTheLoad_data();
    void counterFrameMadeBeforeOrAfterTheLoad();
    void quoteFollowsTheCountsLastDigit_data();
    void quoteFollowsTheCountsLastDigit();
    void unreadableCountEndsTheProgram_data();
    void unreadableCountEndsTheProgram();
    void damagedSettingsEndTheProgramUntouched_data();
    void damagedSettingsEndTheProgramUntouched();
};

void VisitCounterTest::startCounts_data()
{
    QTest::addColumn<QString>("stored"); // null: no entry at all
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("quoteRow");

    // A first start and an empty entry both write 0, yet the label reads 0001 and the quote is row
    // 0.
    QTest::newRow("first start") << QString() << "0" << "0001" << 0;
    QTest::newRow("stored empty text") << "" << "0" << "0001" << 0;
    // Otherwise the stored count plus one is written and shown padded to four digits. The quote
    // row is the written count's last digit modulo 5, so a stored 8 writes 9 and picks row 4.
    QTest::newRow("0") << "0" << "1" << "0001" << 1;
    QTest::newRow("8") << "8" << "9" << "0009" << 4;
    QTest::newRow("9") << "9" << "10" << "0010" << 0;
    QTest::newRow("98") << "98" << "99" << "0099" << 4;
    QTest::newRow("998") << "998" << "999" << "0999" << 4;
    // Past 999 no padding is needed: 999 shows 1000, and 9999 shows all five digits of 10000.
    QTest::newRow("999") << "999" << "1000" << "1000" << 0;
    QTest::newRow("9999") << "9999" << "10000" << "10000" << 0;
    // A stored 10000 or more starts again at 0, shown as 0000.
    QTest::newRow("10000 wraps") << "10000" << "0" << "0000" << 0;
    QTest::newRow("12000 wraps") << "12000" << "0" << "0000" << 0;
    // Last digits 2 and 7 both pick row 2, since 7 % 5 is 2.
    QTest::newRow("1 gives row 2 or 7") << "1" << "2" << "0002" << 2;
    QTest::newRow("2 gives row 3 or 8") << "2" << "3" << "0003" << 3;
}

void VisitCounterTest::startCounts()
{
    QFETCH(QString, stored);
    QFETCH(QString, written);
    QFETCH(QString, label);
    QFETCH(int, quoteRow);

    // With false the test calls Form_Load itself, after writing the entry unless the row wants
    // none at all.
    Form1Fixture f(false);
    if (!stored.isNull())
        f.store.write(stored);
    QVERIFY(f.window->Form_Load());
    QCOMPARE(f.store.read(), written);
    f.showMore();
    QCOMPARE(f.c().lblcou->text(), label);
    QCOMPARE(f.c().lblq->text(), kFirstLines[quoteRow]);
    QCOMPARE(f.c().lblq1->text(), kSecondLines[quoteRow]);
    // A good load shows no dialog.
    QVERIFY(f.dialogs.shown().isEmpty());
}

void VisitCounterTest::successiveStartsCount()
{
    Form1Fixture first;
    QStringList labels;
    for (int start = 0; start < 4; ++start) {
        // Each Form1 shares the fixture's dialogs and store, so every one is a later start reading
        // what the one before it wrote.
        Form1 window(first.dialogs, first.store);
        QVERIFY(window.Form_Load());
        labels << shownCount(window);
    }
    // The fixture's own start wrote 0.
    QCOMPARE(labels, (QStringList{"0001", "0002", "0003", "0004"}));
}

void VisitCounterTest::counterFrameMadeBeforeOrAfterTheLoad_data()
{
    QTest::addColumn<bool>("madeFirst");
    QTest::newRow("made before the load") << true;
    QTest::newRow("made when the window grows") << false;
}

// The counter and the quote are in a frame that the window makes only when
// it is needed: whenever that is, it shows what the load has counted.
void VisitCounterTest::counterFrameMadeBeforeOrAfterTheLoad()
{
    QFETCH(bool, madeFirst);
    Form1Fixture f(false);
    f.store.write("8");
    if (madeFirst) {
        f.showMore();
        // Until the load, what the labels were made with.
        QCOMPARE(f.c().lblcou->text(), QStringLiteral("0001"));
        QCOMPARE(f.c().lblq->text(), kFirstLines[0]);
        QCOMPARE(f.c().lblq1->text(), kSecondLines[0]);
    }
    QVERIFY(f.window->Form_Load());
    if (!madeFirst) {
        f.showMore();
        // Made after the load, the frame must be visible within the window.
        QVERIFY(f.c().Frame3->isVisibleTo(f.window.get()));
    }
    // Both ways end alike: stored 8 is written as 9 and shown as 0009, with quote row 4 (9 % 5).
    QCOMPARE(f.c().lblcou->text(), QStringLiteral("0009"));
    QCOMPARE(f.c().lblq->text(), kFirstLines[4]);
    QCOMPARE(f.c().lblq1->text(), kSecondLines[4]);
}

void VisitCounterTest::quoteFollowsTheCountsLastDigit_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("row");
    // The count shown is one more than the one stored.
    for (int digit = 0; digit <= 9; ++digit)
        QTest::addRow("count ending in %d", digit) << QString::number(digit + 9) << digit % 5;
    // A negative count also picks a row: stored -3 is written as -2 and expects row 2.
    QTest::newRow("count -2") << "-3" << 2;
}

void VisitCounterTest::quoteFollowsTheCountsLastDigit()
{
    QFETCH(QString, stored);
    QFETCH(int, row);
    Form1Fixture f(false);
    f.store.write(stored);
    QVERIFY(f.window->Form_Load());
    f.showMore();
    QCOMPARE(f.c().lblq->text(), kFirstLines[row]);
    QCOMPARE(f.c().lblq1->text(), kSecondLines[row]);
}

void VisitCounterTest::unreadableCountEndsTheProgram_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("not a number") << "abc";
    // 70000 does not fit in 16 bits, so it counts as unreadable, like letters or a fraction.
    QTest::newRow("beyond 16 bits") << "70000";
    QTest::newRow("a fraction") << "1.5";
}

void VisitCounterTest::unreadableCountEndsTheProgram()
{
    QFETCH(QString, stored);
    Form1Fixture f(false);
    f.store.write(stored);
    QVERIFY(!f.window->Form_Load());
    // The failing load shows exactly this one message and no other dialog.
    QCOMPARE(f.dialogs.log(), QStringList{"message: Unknown/Unexpected Error. Quiting!"});
    // Nothing repairs the entry: every start fails alike.
    QCOMPARE(f.store.read(), stored);
    Form1 again(f.dialogs, f.store);
    QVERIFY(!again.Form_Load());
}

void VisitCounterTest::damagedSettingsEndTheProgramUntouched_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("throughALink");

    // Damage in another section or in the bytes still ends the load, as does a link to a file of
    // plain notes.
    QTest::newRow("# comment in another section")
        << QByteArray("[load]\ncou=5\n[notes]\n# by hand\n") << false;
    QTest::newRow("line without = in another section")
        << QByteArray("[load]\ncou=5\n[window]\nwide\n") << false;
    QTest::newRow("section header left open") << QByteArray("[load]\ncou=5\n[broken\n") << false;
    QTest::newRow("ends inside a character") << QByteArray("[load]\ncou=5\n[x]\ny=\xE0") << false;
    QTest::newRow("link to a plain text file") << QByteArray("some notes\nand more\n") << true;
}

void VisitCounterTest::damagedSettingsEndTheProgramUntouched()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, throughALink);

    Form1Fixture f(false);
    const QString settingsPath = f.store.filePath();
    // With a link, adr.conf points at notes.txt, so the bytes are checked where they really lie.
    const QString contentPath = throughALink ? f.folder.filePath("notes.txt") : settingsPath;
    {
        QFile file(contentPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (throughALink)
        QVERIFY(QFile::link(contentPath, settingsPath));
    // Rereads the bytes each time; an unreadable file compares as empty and fails the test.
    const auto contentNow = [&contentPath] {
        QFile file(contentPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    QVERIFY(!f.window->Form_Load());
    QCOMPARE(f.dialogs.log(), QStringList{"message: Unknown/Unexpected Error. Quiting!"});
    QCOMPARE(contentNow(), content);
    // Every later start ends the same way, and the file stays as it was.
    Form1 again(f.dialogs, f.store);
    QVERIFY(!again.Form_Load());
    QCOMPARE(contentNow(), content);
}

QTEST_MAIN(VisitCounterTest)
#include "tst_visit_counter.moc"
