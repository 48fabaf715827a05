#include "settings/settings_store.h"

#include "settings/config_folder.h"
#include "settings/file_writing.h"
#include "settings/settings_lock.h"
#include "settings/settings_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace settings {
namespace {

// The whole file, or nothing for a file that is not there yet. A link is
// followed; one that leads nowhere is an error, not a missing file.
QByteArray readWholeFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        if (info.isSymLink())
            throw SettingsError("the settings file is a link that leads nowhere");
        return {};
    }
    if (!info.isFile() || !info.isReadable())
        throw SettingsError("the settings file cannot be read");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError("the settings file cannot be read");
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw SettingsError("the settings file cannot be read");
    return bytes;
}

// Removes the scratch files that a copy killed while checking or writing
// the settings file left beside it (or beside the file a link leads to):
// the file's name and six letters or digits more. Called under the lock,
// when no running copy has one of its own.
void removeLeftoverScratchFiles(const QString &path)
{
    QStringList besides{path};
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        besides << info.canonicalFilePath();
    for (const QString &settingsFile : std::as_const(besides)) {
        const QFileInfo file(settingsFile);
        const QRegularExpression scratchName(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
        QDir folder = file.dir();
        const QStringList candidates = folder.entryList(
            {file.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &name : candidates) {
            if (scratchName.match(name).hasMatch())
                folder.remove(name);
        }
    }
}

QString textOf(const QVariant &value)
{
    if (!value.isValid())
        return QString();
    if (value.typeId() != QMetaType::QString)
        throw SettingsError("a stored setting is not a text");
    return value.toString();
}

} // namespace

SettingsStore::SettingsStore()
    : m_steps(std::make_shared<WriteSteps>())
{
    if (const std::optional<QString> configFolder = userConfigFolder())
        m_folder = *configFolder + QStringLiteral("/amberdoor");
}

SettingsStore::SettingsStore(const QString &folder, std::shared_ptr<WriteSteps> steps)
    : m_folder(folder)
    , m_steps(steps ? std::move(steps) : std::make_shared<WriteSteps>())
{
}

QString SettingsStore::filePath(const QString &application) const
{
    return m_folder + QLatin1Char('/') + application + QStringLiteral(".conf");
}

QString SettingsStore::update(const QString &application, const QString &section,
                              const QString &key,
                              const std::function<QString(const QString &current)> &advance)
{
    // A folder that cannot take the new file fails at once, before any
    // wait for a lock that could not be taken over anyway.
    if (m_folder.isEmpty())
        throw SettingsError("the user's configuration folder cannot be named");
    if (!QDir().mkpath(m_folder) || !QFileInfo(m_folder).isWritable())
        throw SettingsError("the settings folder cannot be written");
    const QString path = filePath(application);
    const SettingsLock lock(path);
    removeLeftoverScratchFiles(path);
    const SettingsText text(readWholeFile(path), path);
    const QString next = advance(textOf(text.value(section, key)));
    replaceWholeFile(path, text.bytes(), text.withValue(section, key, next).bytes(), *m_steps);
    return next;
}

} // namespace settings
