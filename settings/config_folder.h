#pragma once

#include <QByteArray>

namespace settings {

// The user's configuration folder by the XDG rules, as the bytes of its path:
// $XDG_CONFIG_HOME when it is absolute, else .config in $HOME when that is
// absolute, else in the home folder of the account's entry in the password
// database. Relative values are ignored. Empty when there is none.
QByteArray userConfigFolder();

} // namespace settings
