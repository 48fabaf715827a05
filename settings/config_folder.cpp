#include "settings/config_folder.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace settings {
namespace {

// The home folder from the password database, for a session without HOME.
QByteArray homeFromPasswordDatabase()
{
    long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(bufferSize > 0 ? std::size_t(bufferSize) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_dir)
        return {};
    return QByteArray(found->pw_dir);
}

// The path as text, when it reads back as the very same bytes.
std::optional<QString> asText(const QByteArray &path)
{
    const QString text = QFile::decodeName(path);
    if (QFile::encodeName(text) != path)
        return std::nullopt;
    return text;
}

} // namespace

std::optional<QString> userConfigFolder()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return asText(configHome);
    QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/'))
        home = homeFromPasswordDatabase();
    if (!home.startsWith('/'))
        return std::nullopt;
    const std::optional<QString> homeText = asText(home);
    if (!homeText)
        return std::nullopt;
    return *homeText + QStringLiteral("/.config");
}

} // namespace settings
