/*
 * Counts each distinct character of the paired string, using the seen record to skip repeats.
 */
#include "engine/tally.h"

namespace engine {

std::optional<QStringList> tally(const QString &paired, SeenRecord &seen)
{
    if (paired.size() > kSlotCount)
        return std::nullopt;

    QStringList counts;
    const qsizetype length = paired.size();
    for (qsizetype j = 0; j < length; ++j) {
        if (!seen.check(QString(paired.at(j))))
            continue;
        // Each first occurrence counts forward from itself: "abca" gives "2", "1", "1".
        int count = 1;
        for (qsizetype later = j + 1; later < length; ++later) {
            if (paired.at(later) == paired.at(j))
                ++count;
        }
        counts.append(QString::number(count));
    }
    return counts;
}

} // namespace engine
