/*
 * Tests the small rules around the calculator. shownPercentage reads the tens and ones texts as
 * one number, and moodFor maps that number to a face or to none. quoteForDigit picks one of five
 * two-line quotes, and the visits functions parse a stored count, move it on and format it. The
 * data rows cover the edges between bands and the limits of qint16.
 */
#include "engine/calculation.h"
#include "engine/mood_bands.h"
#include "engine/quotes.h"
#include "engine/visit_count.h"

#include <QTest>

#include <optional>

// The small rules around the calculator: which face a percentage gets,
// which quote a count gets, and how the visit count moves on.
class PureRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void shownPercentage_data();
    void shownPercentage();
    void moodBands_data();
    void moodBands();
    void quoteForDigit_data();
    void quoteForDigit();
    void visitCount_data();
    void visitCount();
    void unreadableCounts_data();
    void unreadableCounts();
};

void PureRulesTest::shownPercentage_data()
{
    QTest::addColumn<QString>("tens");
    QTest::addColumn<QString>("ones");
    QTest::addColumn<int>("shown");
    // The two texts are placed side by side, tens first, and read as one whole number.
    QTest::newRow("worked example") << "6" << "9" << 69;
    QTest::newRow("zero") << "0" << "0" << 0;
    // A ones slot can hold 10 after folding; it is appended, giving 510 rather than 60.
    QTest::newRow("a fold slot of 10 reads on") << "5" << "10" << 510;
    // Two empty texts read as 0.
    QTest::newRow("nothing shown yet") << "" << "" << 0;
}

void PureRulesTest::shownPercentage()
{
    QFETCH(QString, tens);
    QFETCH(QString, ones);
    QFETCH(int, shown);
    QCOMPARE(engine::shownPercentage(tens, ones), shown);
}

void PureRulesTest::moodBands_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("face"); // -1: none
    const int none = -1;
    // Faces exist only for 1 to 99: 1–20 Astonished, 21–50 Sad, 51–70 Smile, 71–89 Grin and 90–99
    // Laugh. Zero, negatives and 100 or more get none.
    QTest::newRow("negative") << -5 << none;
    QTest::newRow("0") << 0 << none;
    QTest::newRow("1") << 1 << int(engine::Mood::Astonished);
    QTest::newRow("20") << 20 << int(engine::Mood::Astonished);
    QTest::newRow("21") << 21 << int(engine::Mood::Sad);
    QTest::newRow("50") << 50 << int(engine::Mood::Sad);
    QTest::newRow("51") << 51 << int(engine::Mood::Smile);
    QTest::newRow("70") << 70 << int(engine::Mood::Smile);
    QTest::newRow("71") << 71 << int(engine::Mood::Grin);
    QTest::newRow("89") << 89 << int(engine::Mood::Grin);
    QTest::newRow("90") << 90 << int(engine::Mood::Laugh);
    QTest::newRow("99") << 99 << int(engine::Mood::Laugh);
    QTest::newRow("100") << 100 << none;
    QTest::newRow("510") << 510 << none;
}

void PureRulesTest::moodBands()
{
    QFETCH(int, shown);
    QFETCH(int, face);
    const std::optional<engine::Mood> mood = engine::moodFor(shown);
    // An empty optional is turned into -1 so it can be compared with the none rows.
    QCOMPARE(mood ? int(*mood) : -1, face);
}

void PureRulesTest::quoteForDigit_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("secondLine");
    const QString best = QStringLiteral("You are simply the best,");
    const QString dearest = QStringLiteral("Oh dearest! I live in your quest; ");
    const QString farthest = QStringLiteral("Farthest or nearest; in the midst of heat and mist,");
    const QString feminist = QStringLiteral("You are the Feminist of my toast,");
    const QString first = QStringLiteral("Probably the first and the last, ");
    // Digits d and d+5 share a quote, so each quote is checked twice.
    QTest::newRow("0") << 0 << best << "Quiet scinllating from the rest.";
    QTest::newRow("5") << 5 << best << "Quiet scinllating from the rest.";
    QTest::newRow("1") << 1 << dearest << "for you, are better than the Best.";
    QTest::newRow("6") << 6 << dearest << "for you, are better than the Best.";
    QTest::newRow("2") << 2 << farthest << "You pierce my heart through my chest";
    QTest::newRow("7") << 7 << farthest << "You pierce my heart through my chest";
    QTest::newRow("3") << 3 << feminist << "And the choice of my thirst.";
    QTest::newRow("8") << 8 << feminist << "And the choice of my thirst.";
    QTest::newRow("4") << 4 << first << "You are everlasting and never lost.";
    QTest::newRow("9") << 9 << first << "You are everlasting and never lost.";
    // A value outside 0 to 9 falls through to the quote used for 4 and 9.
    QTest::newRow("anything else") << -1 << first << "You are everlasting and never lost.";
}

void PureRulesTest::quoteForDigit()
{
    QFETCH(int, digit);
    QFETCH(QString, firstLine);
    QFETCH(QString, secondLine);
    const engine::Quote &quote = engine::quoteForDigit(digit);
    QCOMPARE(quote.firstLine, firstLine);
    QCOMPARE(quote.secondLine, secondLine);
}

void PureRulesTest::visitCount_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("next");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("digit");
    // advance adds one, and fourDigits pads the result with leading zeros to four places.
    // lastDigit is the final digit of the advanced count.
    QTest::newRow("0") << "0" << 1 << "0001" << 1;
    QTest::newRow("8") << "8" << 9 << "0009" << 9;
    QTest::newRow("9") << "9" << 10 << "0010" << 0;
    QTest::newRow("98") << "98" << 99 << "0099" << 9;
    QTest::newRow("998") << "998" << 999 << "0999" << 9;
    QTest::newRow("999") << "999" << 1000 << "1000" << 0;
    // A count longer than four digits is shown in full, not cut to four.
    QTest::newRow("9999") << "9999" << 10000 << "10000" << 0;
    // Any stored count of 10000 or more starts over at 0 instead of adding one. This also keeps
    // 32767 from stepping past the qint16 limit.
    QTest::newRow("10000 starts over") << "10000" << 0 << "0000" << 0;
    QTest::newRow("12000 starts over") << "12000" << 0 << "0000" << 0;
    QTest::newRow("largest") << "32767" << 0 << "0000" << 0;
    // parse accepts blanks around the digits and a leading sign.
    QTest::newRow("blanks around") << " 41 " << 42 << "0042" << 2;
    QTest::newRow("a sign") << "+7" << 8 << "0008" << 8;
    // Negative counts move up by one. The minus sign takes one of the four padded places, and
    // lastDigit ignores the sign.
    QTest::newRow("negative") << "-5" << -4 << "00-4" << 4;
    // The smallest qint16 advances without overflow and, at six characters, is not padded.
    QTest::newRow("smallest") << "-32768" << -32767 << "-32767" << 7;
}

void PureRulesTest::visitCount()
{
    namespace visits = engine::visits;
    QFETCH(QString, stored);
    QFETCH(int, next);
    QFETCH(QString, shown);
    QFETCH(int, digit);
    const std::optional<qint16> parsed = visits::parse(stored);
    // Every visitCount row must parse; rejection is covered by unreadableCounts.
    QVERIFY(parsed);
    const qint16 count = visits::advance(*parsed);
    QCOMPARE(int(count), next);
    QCOMPARE(visits::fourDigits(count), shown);
    QCOMPARE(visits::lastDigit(count), digit);
}

void PureRulesTest::unreadableCounts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("letters") << "abc";
    // Anything outside the qint16 range, a fraction or an empty text gives no value.
    QTest::newRow("too large") << "70000";
    QTest::newRow("too small") << "-32769";
    QTest::newRow("a fraction") << "1.5";
    QTest::newRow("empty") << "";
}

void PureRulesTest::unreadableCounts()
{
    QFETCH(QString, stored);
    QVERIFY(!engine::visits::parse(stored));
}

QTEST_GUILESS_MAIN(PureRulesTest)
#include "tst_pure_rules.moc"
