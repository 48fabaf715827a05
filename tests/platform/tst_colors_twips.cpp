/*
 * Checks the colour and size helpers under platform: the 16-entry palette, colours given as
 * numbers or as system colour names, the twips-to-pixels conversion and the label caption. System
 * colours must come out as fixed classic values even while the application palette is dark. A
 * twips rectangle converts each of its edges on its own.
 */
#include "ui/platform/colors.h"
#include "ui/platform/label.h"
#include "ui/platform/twips.h"

#include <QApplication>
#include <QTest>

class ColorsTwipsTest : public QObject
{
    Q_OBJECT

private slots:
    void palette_data();
    void palette();
    void fixedColours();
    void systemColoursAreClassicWhateverTheDesktop_data();
    void systemColoursAreClassicWhateverTheDesktop();
    void twips();
    void labelsShowPlainText();
};

void ColorsTwipsTest::palette_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("0 black") << 0 << QColor(0, 0, 0);
    QTest::newRow("2 dark green") << 2 << QColor(0, 128, 0);
    QTest::newRow("3 dark cyan") << 3 << QColor(0, 128, 128);
    QTest::newRow("4 dark red") << 4 << QColor(128, 0, 0);
    QTest::newRow("7 light grey") << 7 << QColor(192, 192, 192);
    QTest::newRow("8 dark grey") << 8 << QColor(128, 128, 128);
    QTest::newRow("14 yellow") << 14 << QColor(255, 255, 0);
    QTest::newRow("15 white") << 15 << QColor(255, 255, 255);
}

void ColorsTwipsTest::palette()
{
    QFETCH(int, index);
    QFETCH(QColor, expected);
    QCOMPARE(platform::paletteColor(index), expected);
}

void ColorsTwipsTest::fixedColours()
{
    QCOMPARE(platform::systemOrFixedColor(platform::color::kPink), QColor(255, 128, 128));
    QCOMPARE(platform::systemOrFixedColor(platform::color::kBlue), QColor(0, 0, 255));
    QCOMPARE(platform::systemOrFixedColor(platform::color::kRed), QColor(255, 0, 0));
    // A plain number is read with red in its low byte: 0x00FFC0FF gives red FF, green C0, blue FF.
    QCOMPARE(platform::systemOrFixedColor(0x00FFC0FF), QColor(255, 192, 255));
}

void ColorsTwipsTest::systemColoursAreClassicWhateverTheDesktop_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("menu") << platform::color::kMenu << QColor(192, 192, 192);
    QTest::newRow("window") << platform::color::kWindow << QColor(255, 255, 255);
    QTest::newRow("window text") << platform::color::kWindowText << QColor(0, 0, 0);
    QTest::newRow("button face") << platform::color::kButtonFace << QColor(192, 192, 192);
    QTest::newRow("button text") << platform::color::kButtonText << QColor(0, 0, 0);
    QTest::newRow("highlight") << platform::color::kHighlight << QColor(0, 0, 128);
    QTest::newRow("button shadow") << platform::color::kButtonShadow << QColor(128, 128, 128);
}

void ColorsTwipsTest::systemColoursAreClassicWhateverTheDesktop()
{
    QFETCH(quint32, value);
    QFETCH(QColor, expected);
    // A dark desktop scheme reaches the program as the application palette.
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(40, 40, 40));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    // The palette is put back before comparing, because a failed QCOMPARE returns at once and
    // would leave the dark palette for the tests after it.
    const QPalette before = QApplication::palette();
    QApplication::setPalette(dark);
    const QColor shown = platform::systemOrFixedColor(value);
    QApplication::setPalette(before);
    QCOMPARE(shown, expected);
}

void ColorsTwipsTest::twips()
{
    // One pixel is 15 twips, rounded to the nearest: 4605 / 15 = 307, and -15 gives -1.
    QCOMPARE(platform::twipsToPixels(15), 1);
    QCOMPARE(platform::twipsToPixels(4605), 307);
    QCOMPARE(platform::twipsToPixels(3480), 232);
    QCOMPARE(platform::twipsToPixels(-15), -1);
    QCOMPARE(platform::twipsToPixels(0), 0);
    // Edges round on their own: the left half ends at 2335 twips (156 px),
    // the right half starts at 2280 (152 px), so they overlap.
    QCOMPARE(platform::twipsRect(0, 0, 2335, 3495), QRect(0, 0, 156, 233));
    // The right edge, 2280 + 2363 = 4643 twips, is about 309.5 px and rounds to 310, which is 158
    // px past the left edge at 152.
    QCOMPARE(platform::twipsRect(2280, 0, 2363, 3495), QRect(152, 0, 158, 233));
}

void ColorsTwipsTest::labelsShowPlainText()
{
    platform::Label label;
    label.setAutoSize(true);
    // Markup in a caption must be shown as typed, in plain text format, and auto size keeps the
    // label at its size hint.
    label.setCaption(QStringLiteral("<img src='/etc/hostname'>"));
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.text(), QStringLiteral("<img src='/etc/hostname'>"));
    QCOMPARE(label.size(), label.sizeHint());
}

QTEST_MAIN(ColorsTwipsTest)
#include "tst_colors_twips.moc"
