#include "ui/platform/widgets/frame.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/look/twips.h"

#include <QApplication>
#include <QTest>

class TwipsLabelsTest : public QObject
{
    Q_OBJECT

private slots:
    void twips();
    void labelsShowPlainText();
    void hiddenLabelSizesItselfWhenItShows_data();
    void hiddenLabelSizesItselfWhenItShows();
    void hiddenFrameMeasuresItsCaptionWhenItShows();
};

void TwipsLabelsTest::twips()
{
    QCOMPARE(platform::twipsToPixels(15), 1);
    QCOMPARE(platform::twipsToPixels(4605), 307);
    QCOMPARE(platform::twipsToPixels(3480), 232);
    QCOMPARE(platform::twipsToPixels(-15), -1);
    QCOMPARE(platform::twipsToPixels(0), 0);
    // Edges round on their own: the left half ends at 2335 twips (156 px),
    // the right half starts at 2280 (152 px), so they overlap.
    QCOMPARE(platform::twipsRect(0, 0, 2335, 3495), QRect(0, 0, 156, 233));
    QCOMPARE(platform::twipsRect(2280, 0, 2363, 3495), QRect(152, 0, 158, 233));
}

void TwipsLabelsTest::labelsShowPlainText()
{
    platform::Label label;
    label.setAutoSize(true);
    label.setCaption(QStringLiteral("<img src='/etc/hostname'>"));
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.text(), QStringLiteral("<img src='/etc/hostname'>"));
    QCOMPARE(label.size(), label.sizeHint());
}

void TwipsLabelsTest::hiddenLabelSizesItselfWhenItShows_data()
{
    QTest::addColumn<bool>("labelHidden");
    QTest::addColumn<bool>("frameHidden");
    QTest::addColumn<bool>("fitsAtOnce");

    QTest::newRow("in a shown frame, window not yet shown") << false << false << true;
    QTest::newRow("hidden itself") << true << false << false;
    QTest::newRow("in a hidden frame") << false << true << false;
}

// An auto-size label that would not show with its window measures its text
// only when it shows, and then before anything is painted.
void TwipsLabelsTest::hiddenLabelSizesItselfWhenItShows()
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
    const QRect placed(10, 20, 3, 3);
    label->setGeometry(placed);
    label->setAutoSize(true);
    label->setCaption(QStringLiteral("Amberdoor has been opened"));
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

    label->show();
    frame->show();
    QCOMPARE(label->pos(), placed.topLeft());
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() > placed.width());

    // Once shown, it follows its text at once again.
    label->setCaption(QStringLiteral("time(s)."));
    QCOMPARE(label->size(), label->sizeHint());
}

// A frame makes room for its caption: a hidden one does so for a new font
// when it shows, as a shown one does at once.
void TwipsLabelsTest::hiddenFrameMeasuresItsCaptionWhenItShows()
{
    QWidget window;
    window.resize(400, 400);
    auto *shown = new platform::Frame(QStringLiteral("Counter"), &window);
    auto *hidden = new platform::Frame(QStringLiteral("Counter"), &window);
    shown->setGeometry(0, 0, 300, 150);
    hidden->setGeometry(0, 200, 300, 150);
    hidden->hide();
    const QMargins before = hidden->contentsMargins();
    QFont large = hidden->font();
    large.setPointSizeF(large.pointSizeF() * 3);
    shown->setFont(large);
    hidden->setFont(large);

    QVERIFY(shown->contentsMargins().top() > before.top());
    QCOMPARE(hidden->contentsMargins(), before);
    QCOMPARE(hidden->font(), large);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(hidden->contentsMargins(), before);
    hidden->show();
    QCOMPARE(hidden->contentsMargins(), shown->contentsMargins());
}

QTEST_MAIN(TwipsLabelsTest)
#include "tst_twips_labels.moc"
