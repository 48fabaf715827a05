/*
 * Drives engine::calculate end to end and checks the Outcome kind with its tens and ones digit
 * texts. Each data row gets a fresh SeenRecord, while the last test reuses one SeenRecord across
 * several calls. Rejected and TooLong rows expect "0" and "0", and Same expects "9" and "9".
 * Percentage rows read as tens then ones, so "6" and "9" stand for 69.
 */
#include "engine/calculation.h"

#include <QTest>

// Needed so the Kind enum can be a data column in addColumn and be read back with QFETCH.
Q_DECLARE_METATYPE(engine::Outcome::Kind)

// One call from the two names to what the result display shows.
class CalculationTest : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void seenRecordIsReadyForTheNextCalculation();
};

void CalculationTest::outcome_data()
{
    using Kind = engine::Outcome::Kind;
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("tens");
    QTest::addColumn<QString>("ones");

    QTest::newRow("worked example") << "Kamiv" << "India" << Kind::Percentage << "6" << "9";
    QTest::newRow("order matters") << "India" << "Kamiv" << Kind::Percentage << "5" << "1";
    QTest::newRow("five distinct characters") << "Sol" << "Eve" << Kind::Percentage << "4" << "7";
    QTest::newRow("blanks count") << "Mary Ann" << "Jo" << Kind::Percentage << "6" << "9";
    QTest::newRow("equal names") << "Kamiv" << "KAMIV" << Kind::Same << "9" << "9";
    QTest::newRow("empty second name") << "Kamiv" << "" << Kind::Rejected << "0" << "0";
    QTest::newRow("numeric first name") << "12" << "Ann" << Kind::Rejected << "0" << "0";
    // Numeric names are rejected before the names are compared, so two equal numbers give
    // Rejected, not Same.
    QTest::newRow("two equal numbers are rejected") << "7" << "7" << Kind::Rejected << "0" << "0";
    // The 51 paired characters tally to 23 1 1 1 1 1 23. The first fold gives 46→10, 2, 2 and 1,
    // then 10+1=11→2 and 2+2=4, so tens is 4 and ones is 2.
    QTest::newRow("46 characters fit") << QString(23, 'a') << QString(23, 'b') << Kind::Percentage
                                       << "4" << "2";
    QTest::newRow("47 characters are too many") << QString(23, 'a') << QString(24, 'b')
                                                << Kind::TooLong << "0" << "0";
}

void CalculationTest::outcome()
{
    using Kind = engine::Outcome::Kind;
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(Kind, kind);
    QFETCH(QString, tens);
    QFETCH(QString, ones);

    engine::SeenRecord seen;
    const engine::Outcome outcome = engine::calculate(first, second, seen);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.tens, tens);
    QCOMPARE(outcome.ones, ones);
}

void CalculationTest::seenRecordIsReadyForTheNextCalculation()
{
    engine::SeenRecord seen;
    engine::calculate(QStringLiteral("Kamiv"), QStringLiteral("India"), seen);
    // After a full calculation the check count is back at zero.
    QCOMPARE(seen.seencount(), qint16(0));
    // The last calculation's characters are still listed, but the next one
    // starts from a fresh list: it gives the same answer as a first one.
    QCOMPARE(seen.seenlist().at(0), QStringLiteral("k"));
    const engine::Outcome again = engine::calculate(QStringLiteral("Sol"), QStringLiteral("Eve"), seen);
    QCOMPARE(again.tens + again.ones, QStringLiteral("47"));
    QCOMPARE(seen.seenlist().at(0), QStringLiteral("s"));
    // Index 11 is one past the 11 characters of "solloveseve", so the second calculation cleared
    // the longer list left by the first.
    QCOMPARE(seen.seenlist().at(11), QString());

    // Sixty name characters are too long, yet the count still ends at zero.
    engine::calculate(QString(30, 'a'), QString(30, 'b'), seen);
    QCOMPARE(seen.seencount(), qint16(0));
}

QTEST_GUILESS_MAIN(CalculationTest)
#include "tst_calculation.moc"
