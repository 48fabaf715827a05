/*
 * Tells whether some platform plugin's metadata lists the wanted name among its Keys, by reading
 * the metadata of every file in Qt's platform plugin folders. The folders come from
 * platformPluginFolders, and qtHasPlatformPlugin checks each file in them.
 */
#include "app/platform_plugins.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>

namespace app {
namespace {

QStringList platformPluginFolders()
{
    QStringList folders;
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    const QStringList pluginPaths =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString &path : pluginPaths)
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

} // namespace

bool qtHasPlatformPlugin(const std::string &name)
{
    const QString wanted = QString::fromStdString(name);
    for (const QString &folder : platformPluginFolders()) {
        const QDir plugins(folder);
        // Files that are not plugins give empty metadata and so no keys, and are passed over.
        for (const QString &file : plugins.entryList(QDir::Files)) {
            const QJsonArray keys = QPluginLoader(plugins.filePath(file))
                                        .metaData()
                                        .value(QStringLiteral("MetaData"))
                                        .toObject()
                                        .value(QStringLiteral("Keys"))
                                        .toArray();
            for (const QJsonValue &key : keys) {
                // Qt matches the names without regard to case.
                if (key.toString().compare(wanted, Qt::CaseInsensitive) == 0)
                    return true;
            }
        }
    }
    // A missing folder lists no files, so it adds no match.
    return false;
}

} // namespace app
