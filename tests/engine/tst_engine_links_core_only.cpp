#include <QTest>

// The engine is pure logic: it may link Qt Core and nothing else of Qt.
class EngineLinksCoreOnlyTest : public QObject
{
    Q_OBJECT

private slots:
    void linksCoreOnly()
    {
        for (const char *list : {ENGINE_LINK_LIBRARIES, ENGINE_INTERFACE_LINK_LIBRARIES}) {
            const QStringList libraries = QString::fromLatin1(list).split(QLatin1Char(';'),
                                                                          Qt::SkipEmptyParts);
            QCOMPARE(libraries, QStringList{QStringLiteral("Qt6::Core")});
        }
    }
};

QTEST_GUILESS_MAIN(EngineLinksCoreOnlyTest)
#include "tst_engine_links_core_only.moc"
