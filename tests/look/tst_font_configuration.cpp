#include "ui/platform/look/font_configuration.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

#include <fontconfig/fontconfig.h>

#include <future>

// The font configuration is read on a thread of its own while the
// application starts, as the program does it.
class FontConfigurationTest : public QObject
{
    Q_OBJECT

public:
    explicit FontConfigurationTest(std::future<void> reading) : m_reading(std::move(reading)) {}

private slots:
    void readWhileTheApplicationStartsAndKeptByQt();

private:
    std::future<void> m_reading;
};

void FontConfigurationTest::readWhileTheApplicationStartsAndKeptByQt()
{
    QVERIFY(m_reading.valid());
    m_reading.wait();
    FcConfig *const read = FcConfigGetCurrent();
    QVERIFY(read);
    QVERIFY(FcConfigGetFonts(read, FcSetSystem));

    // Qt lists the installed fonts from the configuration read, rather than
    // reading another.
    QVERIFY(!QFontDatabase::families().isEmpty());
    QCOMPARE(FcConfigGetCurrent(), read);
}

int main(int argc, char *argv[])
{
    std::future<void> reading = platform::readFontConfiguration();
    QApplication app(argc, argv);
    FontConfigurationTest test(std::move(reading));
    return QTest::qExec(&test, argc, argv);
}

#include "tst_font_configuration.moc"
