#include "ui/platform/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform {
namespace {

void throwOnError(const QSettings &settings, const char *what)
{
    switch (settings.status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw SettingsError(std::string(what) + ": the settings file cannot be accessed");
    case QSettings::FormatError:
        throw SettingsError(std::string(what) + ": the settings file is malformed");
    }
    throw SettingsError(what);
}

// Qt keeps parsed settings files cached for the whole process and reports a
// parse error only to the first reader, so every use parses a private copy
// of the file once more to learn whether it is whole.
void throwIfUnusable(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw SettingsError("the settings file cannot be read");
    QTemporaryDir scratch;
    QFile copy(scratch.filePath(QStringLiteral("check.conf")));
    if (!scratch.isValid() || !copy.open(QIODevice::WriteOnly) || copy.write(file.readAll()) < 0)
        throw SettingsError("the settings file cannot be checked");
    copy.close();
    const QSettings check(copy.fileName(), QSettings::IniFormat);
    if (check.status() != QSettings::NoError)
        throw SettingsError("the settings file is malformed");
}

QString key(const QString &section, const QString &name)
{
    return section + QLatin1Char('/') + name;
}

} // namespace

SettingsStore::SettingsStore()
    : SettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                    + QStringLiteral("/amberdoor"))
{
}

SettingsStore::SettingsStore(const QString &folder)
    : m_folder(folder)
{
}

QString SettingsStore::filePath(const QString &application) const
{
    return m_folder + QLatin1Char('/') + application + QStringLiteral(".conf");
}

QString SettingsStore::read(const QString &application, const QString &section,
                            const QString &name) const
{
    const QString path = filePath(application);
    throwIfUnusable(path);
    const QSettings settings(path, QSettings::IniFormat);
    throwOnError(settings, "reading a setting");
    const QVariant value = settings.value(key(section, name));
    if (!value.isValid())
        return QString();
    if (value.typeId() != QMetaType::QString)
        throw SettingsError("a stored setting is not a text");
    return value.toString();
}

void SettingsStore::write(const QString &application, const QString &section,
                          const QString &name, const QString &value)
{
    const QString path = filePath(application);
    throwIfUnusable(path);
    // A malformed file would be rewritten without the lines that failed to
    // parse: it was left alone above.
    QSettings settings(path, QSettings::IniFormat);
    throwOnError(settings, "writing a setting");
    settings.setValue(key(section, name), value);
    settings.sync();
    throwOnError(settings, "writing a setting");
}

} // namespace platform
