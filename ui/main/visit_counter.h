#pragma once

#include <QtGlobal>

namespace settings {
class SettingsStore;
}

// One start of the program, as the user's settings count it.
struct Visit
{
    // Nothing was stored yet: the counter keeps the text it was made with.
    bool firstStart = false;
    qint16 count = 0;
};

// Reads, advances and stores the visit count. Throws when the settings
// cannot be read or written, or when the stored count is not a number from
// -32768 to 32767; the file is then left as it was.
Visit takeVisit(settings::SettingsStore &store);
