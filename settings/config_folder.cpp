/*
 * Finds the user's configuration folder as raw path bytes, falling back from the environment to
 * the password database.
 */
#include "settings/config_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace settings {
namespace {

QByteArray homeFromPasswordDatabase()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // When sysconf gives no size, 16384 bytes are used.
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : 16384);
    passwd entry{};
    passwd *found = nullptr;
    // An error, no entry or no home field give empty bytes, which fail the caller's '/' test.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_dir)
        return {};
    return QByteArray(found->pw_dir);
}

} // namespace

QByteArray userConfigFolder()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return configHome;
    QByteArray home = qgetenv("HOME");
    if (!home.startsWith('/'))
        home = homeFromPasswordDatabase();
    if (!home.startsWith('/'))
        return {};
    return home + "/.config";
}

} // namespace settings
