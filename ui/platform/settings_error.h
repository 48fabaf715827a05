#pragma once

#include <stdexcept>

namespace platform {

// A settings file that cannot be read in full, locked in time or written.
class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform
