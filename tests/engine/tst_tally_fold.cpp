/*
 * Tests the two middle steps of a calculation on the paired text. tally counts each distinct
 * character in order of first appearance and records every character in a SeenRecord. fold then
 * adds the outermost counts in pairs, over and over, until two remain: the first is ones and the
 * second is tens. A sum above 9 is replaced by its digit sum, so 10 becomes 1. Each test calls
 * recreate on a fresh SeenRecord before tallying.
 */
#include "engine/augment.h"
#include "engine/fold.h"
#include "engine/seen_record.h"
#include "engine/tally.h"

#include <QTest>

namespace {

// Splits a space-separated list of counts into the form fold takes.
QStringList counts(const char *spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '));
}

} // namespace

class TallyFoldTest : public QObject
{
    Q_OBJECT

private slots:
    void percentage_data();
    void percentage();
    void foldTakesTheDigitSumOnce();
    void tallyRecordsEveryCharacterInSeenRecord();
    void checkAnswersFirstTimeOnly();
    void lengthLimit_data();
    void lengthLimit();
};

void TallyFoldTest::percentage_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("tally");
    QTest::addColumn<QString>("ones");
    QTest::addColumn<QString>("tens");

    // The distinct characters are k a m i v l o e s n d, and i appears three times. Folding the 11
    // counts gives 2 3 2 4 3 1, then 3 6 6, then 9 6.
    QTest::newRow("Kamiv loves India") << "Kamiv" << "India" << "1 2 1 3 2 1 1 1 1 1 1" << "9" << "6";
    QTest::newRow("India loves Kamiv") << "India" << "Kamiv" << "3 1 1 2 1 1 2 1 1 1 1" << "1" << "5";
    QTest::newRow("five distinct characters") << "Sol" << "Eve" << "2 2 2 2 3" << "7" << "4";
    QTest::newRow("blank counts") << "Mary Ann" << "Jo" << "1 2 1 1 1 2 1 2 1 1 1 1" << "9" << "6";
    // An empty tally column skips the tally comparison and checks only the folded digits.
    QTest::newRow("Kamiv loves Lea") << "Kamiv" << "Lea" << "" << "6" << "7";
    // The counts 1 4 3 1 1 2 1 fold to 2 6 4 1, then to 3 and 10, and the 10 reduces to 1.
    QTest::newRow("Ro loves Losalo") << "Ro" << "Losalo" << "" << "3" << "1";
    QTest::newRow("Mi loves Lilimi") << "Mi" << "Lilimi" << "" << "4" << "9";
}

void TallyFoldTest::percentage()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, tally);
    QFETCH(QString, ones);
    QFETCH(QString, tens);

    engine::SeenRecord seen;
    seen.recreate();
    const auto counted = engine::tally(engine::augment(first, second), seen);
    QVERIFY(counted.has_value());
    if (!tally.isEmpty())
        QCOMPARE(counted->join(QLatin1Char(' ')), tally);
    const engine::Digits digits = engine::fold(*counted);
    QCOMPARE(digits.ones, ones);
    QCOMPARE(digits.tens, tens);
}

void TallyFoldTest::foldTakesTheDigitSumOnce()
{
    // 3 2 19 3 6 -> 9 5 10 (the middle 19 becomes 10 and stays) -> 10 5.
    const engine::Digits digits = engine::fold(counts("3 2 19 3 6"));
    QCOMPARE(digits.ones, QStringLiteral("10"));
    // On the last pass 9 + 10 = 19 is reduced once more, to 10. A sum is reduced by one digit sum,
    // not all the way to a single digit.
    QCOMPARE(digits.tens, QStringLiteral("5"));
}

void TallyFoldTest::tallyRecordsEveryCharacterInSeenRecord()
{
    engine::SeenRecord seen;
    seen.recreate();
    const QString paired = QStringLiteral("kamivlovesindia");
    QVERIFY(engine::tally(paired, seen).has_value());
    // Every character is recorded, repeats included, so the count equals the paired length of 15.
    QCOMPARE(seen.seencount(), qint16(paired.size()));
    for (int i = 0; i < paired.size(); ++i)
        QCOMPARE(seen.seenlist().at(i), QString(paired.at(i)));
    QVERIFY(seen.seenlist().at(paired.size()).isEmpty());

    // resetCount and recreate together empty both the count and the list.
    seen.resetCount();
    seen.recreate();
    QCOMPARE(seen.seencount(), qint16(0));
    QVERIFY(seen.seenlist().at(0).isEmpty());
}

void TallyFoldTest::checkAnswersFirstTimeOnly()
{
    engine::SeenRecord seen;
    seen.recreate();
    // The first check of a calculation answers true without comparing, even
    // for the empty text that fills a fresh list.
    QVERIFY(seen.check(QString()));
    QVERIFY(!seen.check(QString()));
    QVERIFY(seen.check(QStringLiteral("a")));
    QVERIFY(!seen.check(QStringLiteral("a")));
    // Each call adds one to the count, whether or not it answers true.
    QCOMPARE(seen.seencount(), qint16(4));
}

void TallyFoldTest::lengthLimit_data()
{
    QTest::addColumn<int>("firstLength");
    QTest::addColumn<int>("secondLength");
    QTest::addColumn<bool>("fits");

    QTest::newRow("46 characters together fit") << 23 << 23 << true;
    QTest::newRow("47 characters together are too many") << 24 << 23 << false;
    QTest::newRow("far too many") << 300 << 1 << false;
}

void TallyFoldTest::lengthLimit()
{
    QFETCH(int, firstLength);
    QFETCH(int, secondLength);
    QFETCH(bool, fits);

    engine::SeenRecord seen;
    seen.recreate();
    const QString paired = engine::augment(QString(firstLength, QLatin1Char('a')),
                                           QString(secondLength, QLatin1Char('b')));
    const auto counted = engine::tally(paired, seen);
    QCOMPARE(counted.has_value(), fits);
    if (fits) {
        // All 51 characters of the paired text are recorded.
        QCOMPARE(seen.seencount(), qint16(51));
        QCOMPARE(counted->join(QLatin1Char(' ')), QStringLiteral("23 1 1 1 1 1 23"));
    } else {
        // Found before anything was counted or recorded.
        QCOMPARE(seen.seencount(), qint16(0));
    }
}

QTEST_GUILESS_MAIN(TallyFoldTest)
#include "tst_tally_fold.moc"
