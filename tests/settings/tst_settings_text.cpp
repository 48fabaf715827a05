/*
 * Checks that the program's own reading of a settings text and the reading through QSettings
 * agree, first on a table of hand-written texts and then on randomly drawn ones. readingOf builds
 * a SettingsText in the given mode and notes whether construction threw SettingsError. If it did
 * not, it reads six keys and tries to set load/cou to 6, keeping the new bytes or noting that the
 * change was refused. Each test reads the same text twice, through the same file path, and
 * requires equal Readings. The table also fixes which texts the own reading takes by itself, and
 * the random test needs enough such texts for the comparison to count.
 */
#include "settings/settings_error.h"
#include "settings/settings_text.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using settings::SettingsError;
using settings::SettingsText;

namespace {

// What a reading of a text makes of it: why it refused the text, or the
// values of a few keys and the text with the count changed (or why that
// was refused).
struct Reading
{
    bool refused = false;
    QVariantList values;
    QByteArray changed;
    bool changeRefused = false;
    // Left out of operator==, because the QSettings reading is expected never to set it; the tests
    // check it on its own.
    bool byItself = false;

    bool operator==(const Reading &other) const
    {
        return refused == other.refused && values == other.values && changed == other.changed
               && changeRefused == other.changeRefused;
    }
};

Reading readingOf(const QByteArray &bytes, const QString &settingsFile, SettingsText::Reading how)
{
    Reading reading;
    // Held in an optional so construction can sit inside the try while the object stays usable
    // after it.
    std::optional<SettingsText> text;
    try {
        text.emplace(bytes, settingsFile, how);
    } catch (const SettingsError &) {
        reading.refused = true;
        return reading;
    }
    reading.byItself = text->readByItself();
    // Each key is split at its first slash, so "x/y" is key y in section x and "a b/cou" is key
    // cou in section "a b"; the values are appended in this order, so equality also compares them
    // position by position.
    const QStringList keys{"load/cou", "x/y", "x/cou", "General/cou", "a b/cou", "load/a"};
    for (const QString &key : keys)
        reading.values << text->value(key.section(u'/', 0, 0), key.section(u'/', 1));
    try {
        // The change is tried only after a successful construction, and its resulting bytes are
        // compared, not just whether it succeeded.
        reading.changed = text->withValue("load", "cou", "6").bytes();
    } catch (const SettingsError &) {
        reading.changeRefused = true;
    }
    return reading;
}

QString shown(const QByteArray &bytes)
{
    // The listed separators stay readable in failure messages, while control bytes such as \r and
    // \f, and bytes beyond ASCII, show as %XX.
    return QString::fromLatin1(bytes.toPercentEncoding(" []=;,@\"/"));
}

} // namespace

// The program reads plain settings texts itself, and leaves the rest to
// QSettings: on every text the two come to the same, values, refusals and
// changes alike.
class SettingsTextTest : public QObject
{
    Q_OBJECT

private slots:
    void ownReadingAgreesWithQSettings_data();
    void ownReadingAgreesWithQSettings();
    void randomTextsReadAlike();

private:
    // One temporary directory for the whole test object, so both readings of a text are given the
    // same file path.
    QTemporaryDir m_dir;
};

void SettingsTextTest::ownReadingAgreesWithQSettings_data()
{
    QTest::addColumn<QByteArray>("text");
    // Whether the own reading handles the text without QSettings; compared only when that reading
    // did not refuse the text.
    QTest::addColumn<bool>("byItself"); // when not refused

    QTest::newRow("as written") << QByteArray("[load]\ncou=5\n") << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("blanks around") << QByteArray("  [load]  \n\t cou \t=\t 5 \t\n") << true;
    QTest::newRow("comment after the value") << QByteArray("[load]\ncou=12;x\n") << true;
    QTest::newRow("comment lines") << QByteArray("; a\n[load]\n ;b=\"\\\ncou=5\n") << true;
    QTest::newRow("Windows line ends") << QByteArray("[load]\r\ncou=5\r\n") << true;
    QTest::newRow("no line end at the end") << QByteArray("[load]\ncou=5") << true;
    QTest::newRow("root entries") << QByteArray("cou=1\n[load]\ncou=2\n") << true;
    QTest::newRow("quoted value") << QByteArray("[load]\ncou=\"5; 6\"\n") << true;
    QTest::newRow("list") << QByteArray("[load]\ncou=5, 6\n") << true;
    QTest::newRow("escapes") << QByteArray("[load]\ncou=\\x263a\\n\\\"\n") << true;
    QTest::newRow("at signs") << QByteArray("[load]\ncou=@@5\n[x]\ny=@Size(1 2)\n") << true;
    QTest::newRow("text beyond ASCII") << QByteArray("[load]\ncou=\xC3\xA9t\xC3\xA9\n") << true;
    QTest::newRow("key given twice") << QByteArray("[load]\ncou=5\ncou=6\n") << true;
    QTest::newRow("key twice in two blocks") << QByteArray("[load]\ncou=5\n[x]\n[load]\ncou=6\n")
                                             << true;
    QTest::newRow("same key in two sections") << QByteArray("[x]\ncou=1\n[load]\ncou=5\n") << true;
    QTest::newRow("section named General") << QByteArray("cou=1\n[General]\ncou=2\n") << false;
    QTest::newRow("section named general") << QByteArray("[general]\ncou=2\n") << false;
    QTest::newRow("escaped key") << QByteArray("[load]\nc%6Fu=5\ncou=6\n") << false;
    QTest::newRow("key with a backslash") << QByteArray("[x]\na\\b=1\n[x/a]\nb=2\n") << false;
    QTest::newRow("blank inside a header") << QByteArray("[ load ]\ncou=5\n") << false;
    QTest::newRow("quote on to the next line") << QByteArray("[load]\ncou=\"5\ny=6\"\n") << false;
    QTest::newRow("backslash at the end of a line") << QByteArray("[load]\ncou=5\\\ny=6\n")
                                                    << false;
    QTest::newRow("carriage return inside a line") << QByteArray("[load]\ncou=5\rx=1\n") << false;
    QTest::newRow("line without =") << QByteArray("[load]\ncou=5\nwide\n") << true;
    QTest::newRow("more after a header") << QByteArray("[load] x\ncou=5\n") << true;
    QTest::newRow("header cut by a semicolon") << QByteArray("[lo;ad]\ncou=5\n") << false;
    QTest::newRow("semicolon before =") << QByteArray("[load]\nc;ou=5\n") << false;
    QTest::newRow("empty key") << QByteArray("[load]\n=5\n") << false;
    QTest::newRow("form feed") << QByteArray("[load]\ncou=5\f\n") << false;
}

void SettingsTextTest::ownReadingAgreesWithQSettings()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, byItself);

    // Both readings get the same path, so only the mode differs between them.
    const QString file = m_dir.filePath("adr.conf");
    const Reading own = readingOf(text, file, SettingsText::Reading::Own);
    const Reading qsettings = readingOf(text, file, SettingsText::Reading::ThroughQSettings);
    QVERIFY2(own == qsettings, qPrintable(QStringLiteral("refused %1/%2, change refused %3/%4, changed %5/%6")
                                              .arg(own.refused).arg(qsettings.refused)
                                              .arg(own.changeRefused).arg(qsettings.changeRefused)
                                              .arg(shown(own.changed), shown(qsettings.changed))));
    if (!own.refused)
        QCOMPARE(own.byItself, byItself);
    // Holds even for refused texts, since a refused Reading keeps byItself false.
    QVERIFY(!qsettings.byItself);
}

void SettingsTextTest::randomTextsReadAlike()
{
    // A fresh seed on each run, logged so that a failing text can be drawn again.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    qInfo("texts drawn with seed %u", seed);
    // Names and pieces mix plain words with the awkward cases from the table: case variants of
    // General, escaped and backslashed keys, blanks, slashes, an empty name, stray \r, \f and ].
    const QList<QByteArray> names{"load", "cou", "x", "y", "a", "General", "a b", "c%6Fu", "a\\b",
                                  "x/y", "", " load", "l.o-a_d", "LOAD", "Cou", "gEneral"};
    const QList<QByteArray> pieces{"5", "12", " ", "\t", ";", "\"", "\\", ",", "@", "@@", "=",
                                   "\\x41", "\\n", "\xC3\xA9", "#", "@Size(1 2)", "\r", "\f", "]"};
    const auto any = [&random](const QList<QByteArray> &list) {
        return list.at(random.bounded(list.size()));
    };

    const QString file = m_dir.filePath("adr.conf");
    int takenByItself = 0;
    constexpr int kTexts = 1500;
    for (int t = 0; t < kTexts; ++t) {
        QByteArray text;
        // Zero to six lines per text; about one text in four uses \r\n line ends.
        const int lines = random.bounded(7);
        const QByteArray ending = random.bounded(4) == 0 ? "\r\n" : "\n";
        for (int l = 0; l < lines; ++l) {
            // Out of 10, kinds 0 and 1 make a header, 2 to 7 make a key line (a quarter of them
            // with " = ") followed by zero to three pieces, 8 makes a comment line, and 9 makes a
            // bare piece.
            const int kind = random.bounded(10);
            if (kind < 2)
                text += '[' + any(names) + ']';
            else if (kind < 8) {
                text += any(names) + (random.bounded(4) == 0 ? " = " : "=");
                for (int p = random.bounded(4); p > 0; --p)
                    text += any(pieces);
            } else if (kind == 8)
                text += ';' + any(pieces) + any(names);
            else
                text += any(pieces);
            // The last line goes without a line end about one time in three, which covers texts
            // with no final newline.
            if (l + 1 < lines || random.bounded(3) != 0)
                text += ending;
        }

        const Reading own = readingOf(text, file, SettingsText::Reading::Own);
        const Reading qsettings = readingOf(text, file, SettingsText::Reading::ThroughQSettings);
        if (!(own == qsettings))
            QFAIL(qPrintable(QStringLiteral("read apart: %1 (refused %2/%3, change refused %4/%5, changed %6/%7)")
                                 .arg(shown(text)).arg(own.refused).arg(qsettings.refused)
                                 .arg(own.changeRefused).arg(qsettings.changeRefused)
                                 .arg(shown(own.changed), shown(qsettings.changed))));
        // With 1500 texts, more than 150 must be taken by the own reading, otherwise most
        // comparisons would only compare QSettings with itself.
        if (!own.refused && own.byItself)
            ++takenByItself;
    }
    qInfo("%d of %d texts taken by the program's own reading", takenByItself, kTexts);
    // Enough of them for the comparison to mean something.
    QVERIFY(takenByItself > kTexts / 10);
}

QTEST_GUILESS_MAIN(SettingsTextTest)
#include "tst_settings_text.moc"
