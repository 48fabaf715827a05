/*
 * Keeps text settings as one INI file per application, through a QSettings made once per
 * application. Each read or write first refuses a path that is not a readable file, then turns a
 * QSettings error status into a SettingsError.
 */
#include "ui/platform/settings_store.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {

// The message starts with what was being done; a status the switch does not list still throws,
// with that text alone.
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

// A missing file passes and reads as empty; only a path that exists as a folder or an unreadable
// file stops the call.
void throwIfUnreadable(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || !info.isReadable()))
        throw SettingsError("the settings file cannot be read");
}

// QSettings takes a slash as a group separator, so section Window and name Left become
// Window/Left.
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

SettingsStore::~SettingsStore() = default;

QString SettingsStore::filePath(const QString &application) const
{
    return m_folder + QLatin1Char('/') + application + QStringLiteral(".conf");
}

QSettings &SettingsStore::open(const QString &application) const
{
    const QString path = filePath(application);
    throwIfUnreadable(path);
    auto &file = m_files[application];
    if (!file)
        file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return *file;
}

QString SettingsStore::read(const QString &application, const QString &section,
                            const QString &name) const
{
    QSettings &settings = open(application);
    throwOnError(settings, "reading a setting");
    const QVariant value = settings.value(key(section, name));
    // A missing key gives an invalid value and reads as empty, the same as a stored empty text.
    if (!value.isValid())
        return QString();
    if (value.typeId() != QMetaType::QString)
        throw SettingsError("a stored setting is not a text");
    return value.toString();
}

void SettingsStore::write(const QString &application, const QString &section,
                          const QString &name, const QString &value)
{
    QSettings &settings = open(application);
    // A malformed file would be rewritten without the lines that failed to
    // parse: leave it alone instead.
    throwOnError(settings, "writing a setting");
    settings.setValue(key(section, name), value);
    // Syncing at once puts the value on disk and makes a failed write show in the status checked
    // next.
    settings.sync();
    throwOnError(settings, "writing a setting");
}

} // namespace platform
