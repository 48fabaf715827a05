#pragma once

#include <QString>

#include <optional>

namespace settings {

// The user's configuration folder, as the XDG rules find it:
// $XDG_CONFIG_HOME when it is an absolute path (a relative one is ignored),
// else .config in the home folder, which is $HOME or, when that is not set,
// the one the password database gives. Nothing when the path is not valid
// text in the locale: it would name another folder than the one meant.
std::optional<QString> userConfigFolder();

} // namespace settings
