#pragma once

#include <string>

namespace app {

// Whether Qt has a platform plugin of that name (xcb, wayland, offscreen
// ...), looked for where Qt looks for it: Qt's own plugin folder and the
// folders QT_PLUGIN_PATH and QT_QPA_PLATFORM_PLUGIN_PATH add. Asked before
// the application exists, since Qt ends the program outright when the
// plugin it is told to use is missing.
bool qtHasPlatformPlugin(const std::string &name);

} // namespace app
