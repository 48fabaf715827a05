/*
 * Checks the program's colour lookups, its twip-to-pixel conversion and two of its widgets, Label
 * and Frame. Each `_data` slot fills rows that the slot of the same name reads back with QFETCH,
 * one run per row. The colour slots call `paletteColor` and `systemOrFixedColor` directly. The
 * widget slots build small windows and check that an auto-size label or a frame put off measuring
 * its text while hidden, then measure on showing, keeping its position.
 */
#include "ui/platform/look/colors.h"
#include "ui/platform/widgets/frame.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/look/twips.h"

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
    void hiddenLabelSizesItselfWhenItShows_data();
    void hiddenLabelSizesItselfWhenItShows();
    void hiddenFrameMeasuresItsCaptionWhenItShows();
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
    // Only the listed indices are checked; indices such as 1, 5 or 9 to 13 have no row here.
    QCOMPARE(platform::paletteColor(index), expected);
}

void ColorsTwipsTest::fixedColours()
{
    QCOMPARE(platform::systemOrFixedColor(platform::color::kPink), QColor(255, 128, 128));
    QCOMPARE(platform::systemOrFixedColor(platform::color::kBlue), QColor(0, 0, 255));
    QCOMPARE(platform::systemOrFixedColor(platform::color::kRed), QColor(255, 0, 0));
    QCOMPARE(platform::systemOrFixedColor(0x00FFC0FF), QColor(255, 192, 255));
}

void ColorsTwipsTest::systemColoursAreClassicWhateverTheDesktop_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QColor>("expected");
    // Each named system colour must map to the classic value, not to anything taken from the
    // current application palette.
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
    // Only these six roles are set; every other role keeps its default value.
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(40, 40, 40));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    const QPalette before = QApplication::palette();
    // Restored before QCOMPARE, because a failing QCOMPARE returns from the slot at once and would
    // leave the dark palette in place for the slots that follow.
    QApplication::setPalette(dark);
    const QColor shown = platform::systemOrFixedColor(value);
    QApplication::setPalette(before);
    QCOMPARE(shown, expected);
}

void ColorsTwipsTest::twips()
{
    // Each expected value here is the twips divided by 15: 4605 / 15 = 307 and 3480 / 15 = 232. A
    // negative count keeps its sign, so -15 gives -1.
    QCOMPARE(platform::twipsToPixels(15), 1);
    QCOMPARE(platform::twipsToPixels(4605), 307);
    QCOMPARE(platform::twipsToPixels(3480), 232);
    QCOMPARE(platform::twipsToPixels(-15), -1);
    QCOMPARE(platform::twipsToPixels(0), 0);
    // Edges round on their own: the left half ends at 2335 twips (156 px),
    // the right half starts at 2280 (152 px), so they overlap.
    QCOMPARE(platform::twipsRect(0, 0, 2335, 3495), QRect(0, 0, 156, 233));
    // The right edge is 2280 + 2363 = 4643 twips, which is 309.53 px and rounds to 310. The left
    // edge is 152, so the width is 310 - 152 = 158. The height is 3495 / 15 = 233.
    QCOMPARE(platform::twipsRect(2280, 0, 2363, 3495), QRect(152, 0, 158, 233));
}

void ColorsTwipsTest::labelsShowPlainText()
{
    platform::Label label;
    label.setAutoSize(true);
    // Markup in a caption must come out as the literal characters and not be rendered as rich
    // text.
    label.setCaption(QStringLiteral("<img src='/etc/hostname'>"));
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.text(), QStringLiteral("<img src='/etc/hostname'>"));
    // The label is sized to its text at once, without ever being shown.
    QCOMPARE(label.size(), label.sizeHint());
}

void ColorsTwipsTest::hiddenLabelSizesItselfWhenItShows_data()
{
    QTest::addColumn<bool>("labelHidden");
    QTest::addColumn<bool>("frameHidden");
    QTest::addColumn<bool>("fitsAtOnce");

    // Only a label that is neither hidden itself nor inside a hidden frame resizes at once, even
    // before its window shows.
    QTest::newRow("in a shown frame, window not yet shown") << false << false << true;
    QTest::newRow("hidden itself") << true << false << false;
    QTest::newRow("in a hidden frame") << false << true << false;
}

// An auto-size label that would not show with its window measures its text
// only when it shows, and then before anything is painted.
void ColorsTwipsTest::hiddenLabelSizesItselfWhenItShows()
{
    QFETCH(bool, labelHidden);
    QFETCH(bool, frameHidden);
    QFETCH(bool, fitsAtOnce);

    QWidget window;
    window.resize(400, 200);
    auto *frame = new QWidget(&window);
    frame->setGeometry(0, 0, 400, 200);
    frame->setHidden(frameHidden);
    auto *label = new platform::Label(QString(), frame);
    label->setHidden(labelHidden);
    // A 3 by 3 box is far too small for the caption, so any self-sizing shows up as a change of
    // geometry.
    const QRect placed(10, 20, 3, 3);
    label->setGeometry(placed);
    label->setAutoSize(true);
    label->setCaption(QStringLiteral("Amberdoor has been opened"));
    // The font grows after the caption is set, so the size the label takes must follow the final
    // font, not the first one.
    QFont larger = label->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    label->setFont(larger);

    if (fitsAtOnce) {
        QCOMPARE(label->size(), label->sizeHint());
        return;
    }
    QCOMPARE(label->geometry(), placed);

    // Showing the window alone does not show the label.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(label->geometry(), placed);

    // Both are shown in both rows: in one row the label was hidden, in the other its frame was,
    // and only the hidden one changes state.
    label->show();
    frame->show();
    // Sizing changes only the size; the top-left corner the label was placed at stays where it
    // was.
    QCOMPARE(label->pos(), placed.topLeft());
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() > placed.width());

    // Once shown, it follows its text at once again.
    label->setCaption(QStringLiteral("time(s)."));
    QCOMPARE(label->size(), label->sizeHint());
}

// A frame makes room for its caption: a hidden one does so for a new font
// when it shows, as a shown one does at once.
void ColorsTwipsTest::hiddenFrameMeasuresItsCaptionWhenItShows()
{
    QWidget window;
    window.resize(400, 400);
    auto *shown = new platform::Frame(QStringLiteral("Counter"), &window);
    auto *hidden = new platform::Frame(QStringLiteral("Counter"), &window);
    shown->setGeometry(0, 0, 300, 150);
    hidden->setGeometry(0, 200, 300, 150);
    hidden->hide();
    // Taken before the font change, to show that the hidden frame leaves its margins as they were
    // until it shows.
    const QMargins before = hidden->contentsMargins();
    QFont large = hidden->font();
    large.setPointSizeF(large.pointSizeF() * 3);
    shown->setFont(large);
    hidden->setFont(large);

    // The shown frame makes room for the tripled caption at once by widening its top margin.
    QVERIFY(shown->contentsMargins().top() > before.top());
    QCOMPARE(hidden->contentsMargins(), before);
    // The new font is stored even though the margins are not yet worked out from it.
    QCOMPARE(hidden->font(), large);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(hidden->contentsMargins(), before);
    hidden->show();
    // Both frames have the same caption and font, so once shown the hidden frame must reach the
    // same margins.
    QCOMPARE(hidden->contentsMargins(), shown->contentsMargins());
}

QTEST_MAIN(ColorsTwipsTest)
#include "tst_colors_twips.moc"
