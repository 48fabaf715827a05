#pragma once

#include <string>
#include <string_view>

namespace app {

// The text in single quotes, as messages name what the user gave.
inline std::string quoted(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 2);
    result += '\'';
    result += text;
    result += '\'';
    return result;
}

} // namespace app
