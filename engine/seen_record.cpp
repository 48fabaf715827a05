#include "engine/seen_record.h"

#include <algorithm>

namespace engine {

void SeenRecord::recreate()
{
    m_seenlist.fill(QString());
}

bool SeenRecord::check(const QString &character)
{
    const auto recorded = m_seenlist.cbegin() + std::min<int>(m_seencount, kSlotCount);
    const bool firstTime = m_seencount == 0
                           || std::find(m_seenlist.cbegin(), recorded, character) == recorded;
    // The tally never offers more characters than there are slots; a stray
    // extra call is counted but has nowhere to be written.
    if (m_seencount < kSlotCount)
        m_seenlist[m_seencount] = character;
    ++m_seencount;
    return firstTime;
}

} // namespace engine
