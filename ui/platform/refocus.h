#pragma once

#include <QString>

#include <functional>

namespace platform {

// How other windows reach the calculator of the main window: puts name2 into
// the first name box and name3 into the second, runs the calculation and
// returns when it is done, message boxes included.
using Refocus = std::function<void(const QString &name2, const QString &name3)>;

} // namespace platform
