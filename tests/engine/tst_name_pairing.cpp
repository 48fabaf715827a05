/*
 * Tests the name-pairing rules. augment lower-cases both names and joins them with "loves", or
 * returns a marker text instead. isNumeric decides whether a whole text reads as a number in the
 * default locale, and lowerCaseLetters lowers only upper-case letters, one character for one. The
 * default locale is reset to C after each test function, because one test switches it to German.
 */
#include "engine/augment.h"
#include "engine/name_rules.h"

#include <QLocale>
#include <QTest>

class NamePairingTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function, so the German default set in numericFollowsTheLocale does
    // not reach later tests.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void augment_data();
    void augment();
    void pairedStringIsFiveLongerThanTheNames();
    void numeric_data();
    void numeric();
    void numericFollowsTheLocale();
    void lowerCasingKeepsTheLength_data();
    void lowerCasingKeepsTheLength();
};

void NamePairingTest::augment_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("expected");

    QTest::newRow("worked example") << "Kamiv" << "India" << "kamivlovesindia";
    QTest::newRow("capitals do not matter") << "KAMIV" << "india" << "kamivlovesindia";
    QTest::newRow("order matters") << "India" << "Kamiv" << "indialoveskamiv";
    // Equality is judged after lower-casing, so names that differ only in capitals still give
    // "same".
    QTest::newRow("equal once lower-cased") << "Kamiv" << "kamiv" << "same";
    QTest::newRow("a trailing blank makes them differ") << "Kamiv" << "Kamiv " << "kamivloveskamiv ";
    QTest::newRow("empty first name") << "" << "India" << "empty";
    QTest::newRow("empty second name") << "Kamiv" << "" << "empty";
    // The empty check comes before the equality check, so two empty names or two equal numbers
    // give "empty" rather than "same".
    QTest::newRow("two empty names are empty, not same") << "" << "" << "empty";
    QTest::newRow("two equal numbers are empty, not same") << "12" << "12" << "empty";
    // Any name that isNumeric accepts, sign included, is treated like an empty one.
    QTest::newRow("numeric second name") << "Kamiv" << "-3" << "empty";
    QTest::newRow("digit inside a name is accepted") << "Kamiv2" << "India" << "kamiv2lovesindia";
    QTest::newRow("digit first is accepted") << "2Kamiv" << "India" << "2kamivlovesindia";
    QTest::newRow("blanks are kept") << "Mary Ann" << "Jo" << "mary annlovesjo";
    // Only a truly empty string counts as empty; blanks alone are a name and are kept as they are.
    QTest::newRow("blank-only names are names") << " " << "  " << " loves  ";
    // Nothing is escaped; markup characters are lowered like any others.
    QTest::newRow("markup is just characters") << "<b>Al</b>" << "Bo" << "<b>al</b>lovesbo";
}

void NamePairingTest::augment()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, expected);
    QCOMPARE(engine::augment(first, second), expected);
}

void NamePairingTest::pairedStringIsFiveLongerThanTheNames()
{
    // Even with a letter whose full lower case is two characters long (the
    // dotted capital I).
    const QString first = QString::fromUtf8("\u0130STANBUL");
    const QString second = QStringLiteral("Ada");
    const QString paired = engine::augment(first, second);
    QCOMPARE(paired.size(), first.size() + second.size() + 5);
    // Only the tail is compared, because the leading character is left as U+0130.
    QVERIFY(paired.endsWith(QStringLiteral("stanbullovesada")));
}

void NamePairingTest::numeric_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");

    QTest::newRow("integer") << "12" << true;
    QTest::newRow("negative") << "-3" << true;
    QTest::newRow("explicit plus") << "+4" << true;
    QTest::newRow("blanks around") << " 7 " << true;
    QTest::newRow("decimal") << "1.5" << true;
    QTest::newRow("exponent") << "1e5" << true;
    // In the C locale the comma is accepted as a group separator.
    QTest::newRow("thousands separator") << "1,000" << true;
    QTest::newRow("digit then letters") << "2Kamiv" << false;
    QTest::newRow("letters then digit") << "Kamiv2" << false;
    // Not-a-number and infinity spellings are refused, so names such as Nan stay names.
    QTest::newRow("a real name that reads as not-a-number") << "Nan" << false;
    QTest::newRow("infinity spelled out") << "Inf" << false;
    QTest::newRow("infinity in full") << "infinity" << false;
    QTest::newRow("hexadecimal is a code, not a number") << "0x1F" << false;
    QTest::newRow("only blanks") << "   " << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("two numbers") << "1 2" << false;
    // However large or small: still a number.
    QTest::newRow("400 digits") << QString(400, QLatin1Char('9')) << true;
    QTest::newRow("10,000 digits") << QStringLiteral("1") + QString(9999, QLatin1Char('0')) << true;
    QTest::newRow("400 digits with a sign") << QStringLiteral("-") + QString(400, QLatin1Char('7'))
                                            << true;
    QTest::newRow("exponent that overflows") << "1e400" << true;
    QTest::newRow("negative, overflowing") << "-2.5E+999" << true;
    QTest::newRow("exponent beyond any integer") << "1e99999999999999999999" << true;
    QTest::newRow("exponent that underflows") << "1e-400" << true;
    QTest::newRow("400 decimals") << QStringLiteral("0.") + QString(399, QLatin1Char('0')) + "1"
                                  << true;
    // A valid number followed by any other character is refused, however large the number is.
    QTest::newRow("overflow with letters after") << "1e400x" << false;
    QTest::newRow("400 digits and a letter") << QString(400, QLatin1Char('9')) + "a" << false;
    // An e must be followed by exponent digits.
    QTest::newRow("exponent without digits") << "1e" << false;
}

void NamePairingTest::numeric()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QCOMPARE(engine::isNumeric(text), numeric);
}

void NamePairingTest::numericFollowsTheLocale()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // With the German default, the comma is the decimal separator and the dot groups digits.
    QVERIFY(engine::isNumeric(QStringLiteral("1,5")));
    QVERIFY(engine::isNumeric(QStringLiteral("1,5e400")));
    QString grouped = QStringLiteral("1");
    for (int group = 0; group < 140; ++group)
        grouped += QStringLiteral(".000");
    // The 1 followed by 140 groups of three gives 421 digits, all correctly grouped.
    QVERIFY(engine::isNumeric(grouped));
    // A final group of only two digits breaks the grouping, so the whole text is refused.
    QVERIFY(!engine::isNumeric(grouped + QStringLiteral(".00")));
    // augment follows the same locale: 1,5 now counts as numeric and yields kEmpty.
    QCOMPARE(engine::augment(QStringLiteral("1,5"), QStringLiteral("Ida")), engine::kEmpty);
}

void NamePairingTest::lowerCasingKeepsTheLength_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("ascii") << "KaMiV 12!" << "kamiv 12!";
    QTest::newRow("accented capitals") << QString::fromUtf8("ÄÉÎ") << QString::fromUtf8("äéî");
    // U+0130 is left unchanged because its full lower case would be two characters long.
    QTest::newRow("dotted capital I stays one character")
        << QString::fromUtf8("A\u0130B") << QString(QStringLiteral("a") + QChar(0x0130) + QStringLiteral("b"));
    // Characters that are not upper-case letters are left alone, even where
    // a lower-case form exists (Roman numeral, title-case digraph).
    QTest::newRow("roman numeral") << QString::fromUtf8("\u2160") << QString::fromUtf8("\u2160");
    QTest::newRow("title-case digraph") << QString::fromUtf8("\u01C5") << QString::fromUtf8("\u01C5");
}

void NamePairingTest::lowerCasingKeepsTheLength()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString lowered = engine::lowerCaseLetters(text);
    QCOMPARE(lowered, expected);
    // Every row must also keep the length unchanged.
    QCOMPARE(lowered.size(), text.size());
}

QTEST_GUILESS_MAIN(NamePairingTest)
#include "tst_name_pairing.moc"
