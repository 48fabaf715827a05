#include "fixed_windows.h"
#include "form1_fixture.h"
#include "shown_text.h"

#include "assets/assets.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/widgets/label.h"
#include "ui/platform/time/timer.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>
#include <QTest>

#include <memory>

// Every text of every window is whole where it stands, in the program's own
// look and fonts: it fits the room its control gives it, no control in front
// hides any of its glyphs, and no control inside a frame reaches over the
// frame's line. ctest runs this at normal and at twice the pixel density.
class TextFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tableReachesEveryWindowAndFrame();
    void everyTextIsWhole_data();
    void everyTextIsWhole();
    void blinkingClickHereIsWhole();
    void logicTextWrapsAtItsDesignedWidth();
    void resultDisplayIsWhole_data();
    void resultDisplayIsWhole();

private:
    std::unique_ptr<FixedWindows> m_windows;
};

namespace {

QString windowName(const QWidget *window)
{
    return QString::fromLatin1(window->metaObject()->className());
}

QWidget *windowNamed(const FixedWindows &windows, const QString &name)
{
    for (QWidget *window : windows.windows()) {
        if (windowName(window) == name)
            return window;
    }
    return nullptr;
}

} // namespace

void TextFitTest::initTestCase()
{
    assets::load();
    platform::applyClassicLook();
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty())
        QCOMPARE(qApp->devicePixelRatio(), scale.toDouble());
    m_windows = std::make_unique<FixedWindows>();
    QVERIFY(m_windows->exposed());
}

void TextFitTest::cleanupTestCase()
{
    m_windows.reset();
}

void TextFitTest::tableReachesEveryWindowAndFrame()
{
    // A few texts from deep inside each window: the table below is made
    // from what the windows show, and must not miss whole windows or frames.
    const QList<std::pair<QString, QString>> samples = {
        {"Form1", "client/Frame2/list1"}, {"Form1", "client/Frame5/Label4"},
        {"Form1", "client/result/Lblval2"}, {"Form1", "client/Frame4"},
        {"Form2", "Frame1/Label8"},       {"Form2", "Command1"},
        {"Form4", "Frame1/Label4"},       {"Form4", "Frame3"},
        {"Form3", "lbl2"},                {"Form3", "Command1"},
    };
    for (const auto &[window, path] : samples) {
        QWidget *shown = windowNamed(*m_windows, window);
        QVERIFY2(shown, qPrintable(window));
        QVERIFY2(textControlPaths(shown).contains(path), qPrintable(window + u'/' + path));
    }
}

void TextFitTest::everyTextIsWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("path");
    for (QWidget *window : m_windows->windows()) {
        for (const QString &path : textControlPaths(window)) {
            const QString name = windowName(window);
            QTest::newRow(qPrintable(name + u'/' + path)) << name << path;
        }
    }
}

void TextFitTest::everyTextIsWhole()
{
    QFETCH(QString, window);
    QFETCH(QString, path);
    QWidget *control = controlAt(windowNamed(*m_windows, window), path);
    QVERIFY(control);
    const QStringList faults = textFaults(control);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TextFitTest::blinkingClickHereIsWhole()
{
    // Half of the time "Click Here" and the arrow show beside the heart,
    // next to "Person #1:".
    QWidget *main = windowNamed(*m_windows, QStringLiteral("Form1"));
    auto *lblclk = main->findChild<platform::Label *>(QStringLiteral("lblclk"));
    auto *arrow = main->findChild<QAbstractButton *>(QStringLiteral("Picture4"));
    QVERIFY(lblclk && arrow);
    lblclk->show();
    arrow->show();
    QStringList faults;
    for (const char *name : {"lblclk", "Label1", "lblhead"})
        faults << textFaults(main->findChild<QWidget *>(QLatin1String(name)));
    lblclk->hide();
    arrow->hide();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TextFitTest::logicTextWrapsAtItsDesignedWidth()
{
    // The Logic window's text is 6,615 twips wide: its rows break where
    // text set 441 pixels wide breaks, the first after "That is, if the".
    QWidget *logic = windowNamed(*m_windows, QStringLiteral("Form4"));
    auto *label = logic->findChild<platform::Label *>(QStringLiteral("Label2"));
    QVERIFY(label);
    QCOMPARE(label->width(), 441);

    QTextLayout layout(label->text(), label->font(), label);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList rows;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(441);
        rows << label->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    QVERIFY2(rows.first().endsWith(QLatin1String("That is, if the")), qPrintable(rows.first()));
    QCOMPARE(rows.size(), 9);

    // What the label shows is that text, wrapped across its whole width.
    const QImage shown = label->grab().toImage();
    QImage expected(shown.size(), shown.format());
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    expected.fill(label->palette().color(label->backgroundRole()));
    {
        QPainter painter(&expected);
        painter.setFont(label->font());
        painter.setPen(label->palette().color(label->foregroundRole()));
        painter.drawText(label->rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         label->text());
    }
    QCOMPARE(shown, expected);
}

void TextFitTest::resultDisplayIsWhole_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("shown");

    QTest::newRow("69%") << "Kamiv" << "India" << "69%";
    QTest::newRow("99%, equal names") << "Kamiv" << "KAMIV" << "99%";
    QTest::newRow("00%, a rejected name") << "Kamiv" << "" << "00%";
    QTest::newRow("510%, ones of two characters")
        << "llllllzzzz" << QString(27, u'v') << "510%";
    QTest::newRow("810%") << "llllllzzzzzzz" << QString(27, u'v') << "810%";
    QTest::newRow("105%, tens of two characters")
        << "aaazzzzzzz" << QString(27, u'v') << "105%";
    QTest::newRow("108%") << "aaaaaazzzzzzz" << QString(27, u'v') << "108%";
}

void TextFitTest::resultDisplayIsWhole()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, shown);

    Form1Fixture f;
    for (platform::Timer *timer : f.window->findChildren<platform::Timer *>())
        timer->setEnabled(false);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.openFrame();
    f.refocus(first, second);
    QCOMPARE(f.shown(), shown);

    QStringList faults;
    for (platform::Label *label : f.c().Lblval)
        faults << textFaults(label);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TextFitTest)
#include "tst_text_fit.moc"
