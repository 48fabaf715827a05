/*
 * Checks how the source folders depend on each other, as a Qt Test case run without a GUI. One
 * test takes link-library lists, given to the build as semicolon-separated strings, and requires
 * each to be exactly Qt6::Core. The other reads a folder's .h and .cpp files under SOURCE_DIR and
 * collects every quoted include whose folder is neither that folder nor one listed below it. The
 * data functions supply one row per list or folder, and no state is shared between rows.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// How the program's folders stand on each other. Each folder includes only
// from itself and from the folders below it; the engine and the settings
// store are pure logic on Qt Core alone, with no window code.
class LayersTest : public QObject
{
    Q_OBJECT

private slots:
    void pureLayersLinkCoreOnly_data();
    void pureLayersLinkCoreOnly();
    void includesPointOnlyDown_data();
    void includesPointOnlyDown();
};

void LayersTest::pureLayersLinkCoreOnly_data()
{
    QTest::addColumn<QString>("libraries");
    QTest::newRow("engine") << QStringLiteral(ENGINE_LINK_LIBRARIES);
    QTest::newRow("engine's users") << QStringLiteral(ENGINE_INTERFACE_LINK_LIBRARIES);
    QTest::newRow("settings") << QStringLiteral(SETTINGS_LINK_LIBRARIES);
    QTest::newRow("settings' users") << QStringLiteral(SETTINGS_INTERFACE_LINK_LIBRARIES);
}

void LayersTest::pureLayersLinkCoreOnly()
{
    QFETCH(QString, libraries);
    // Empty parts are skipped, so "Qt6::Core;" passes while "Qt6::Core;Qt6::Gui" or an empty list
    // fails.
    QCOMPARE(libraries.split(QLatin1Char(';'), Qt::SkipEmptyParts),
             QStringList{QStringLiteral("Qt6::Core")});
}

void LayersTest::includesPointOnlyDown_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("below");

    const QString time = QStringLiteral("ui/platform/time");
    const QString dialogs = QStringLiteral("ui/platform/dialogs");
    const QString look = QStringLiteral("ui/platform/look");
    const QString widgets = QStringLiteral("ui/platform/widgets");
    QTest::newRow("engine") << "engine" << QStringList{};
    QTest::newRow("settings") << "settings" << QStringList{};
    QTest::newRow("assets") << "assets" << QStringList{};
    QTest::newRow("app") << "app" << QStringList{};
    QTest::newRow("time") << time << QStringList{};
    QTest::newRow("look") << look << QStringList{};
    QTest::newRow("widgets") << widgets << QStringList{look, "assets"};
    QTest::newRow("dialogs") << dialogs << QStringList{look, widgets, "assets"};
    QTest::newRow("story") << "ui/story" << QStringList{dialogs, look, widgets, "assets"};
    QTest::newRow("side") << "ui/side" << QStringList{time, look, widgets, "assets"};
    QTest::newRow("main window")
        << "ui/main"
        << QStringList{"engine", "settings", time, dialogs, look, widgets, "assets", "ui/story",
                       "ui/side"};
}

void LayersTest::includesPointOnlyDown()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, below);

    const QDir source(QStringLiteral(SOURCE_DIR));
    // Only quoted includes are matched; angle-bracket includes such as <QDir> are not checked.
    // MultilineOption lets ^ match at the start of every line.
    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                     QRegularExpression::MultilineOption);
    QStringList allowed = below;
    allowed << folder;
    QStringList upward;
    int files = 0;
    // Without the Subdirectories flag only files directly in the folder are read, so files in
    // nested folders are left to their own rows.
    QDirIterator it(source.filePath(folder), {QStringLiteral("*.h"), QStringLiteral("*.cpp")},
                    QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        ++files;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &match : include.globalMatch(text)) {
            const QString included = match.captured(1);
            // Headers generated into the build, such as app_info.h, carry no
            // folder.
            if (!included.contains(u'/'))
                continue;
            // Drops the file name: "ui/platform/look/colors.h" gives "ui/platform/look". The match
            // is exact, so a header in a subfolder of an allowed folder is reported.
            const QString from = included.section(u'/', 0, -2);
            if (!allowed.contains(from))
                upward << source.relativeFilePath(path) + QStringLiteral(" includes ") + included;
        }
    }
    // A wrong or empty folder would otherwise pass with nothing read.
    QVERIFY2(files > 0, qPrintable(folder));
    QVERIFY2(upward.isEmpty(), qPrintable(upward.join(u'\n')));
}

QTEST_GUILESS_MAIN(LayersTest)
#include "tst_layers.moc"
