#pragma once

#include <stdexcept>

namespace settings {

// A settings file that cannot be read in full or written.
class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace settings
