/*
 * Folds the tally's counts into two display texts inside a fixed array of kSlotCount slots.
 */
#include "engine/fold.h"

#include "engine/seen_record.h"

#include <array>

namespace engine {
namespace {

QString digitSumOnce(int value)
{
    const QString text = QString::number(value);
    if (text.size() != 2)
        return text;
    // Applied once only: 19 gives "10", which is why a slot may hold 10.
    return QString::number(text.at(0).digitValue() + text.at(1).digitValue());
}

} // namespace

Digits fold(const QStringList &counts)
{
    std::array<QString, kSlotCount> entries;
    const int n = std::min<int>(counts.size(), kSlotCount);
    for (int i = 0; i < n; ++i)
        entries[i] = counts.at(i);

    int last = n - 1;
    do {
        int first = 0;
        while (first <= last) {
            const int value = first == last ? entries[first].toInt()
                                            : entries[first].toInt() + entries[last].toInt();
            entries[first] = digitSumOnce(value);
            ++first;
            --last;
        }
        // The next pass covers slots 0 to first-1: counts 2,1,1,1 give 3,2 and stop, so tens is
        // "2" and ones is "3".
        last = first - 1;
    } while (last > 1);

    return {.tens = entries[1], .ones = entries[0]};
}

} // namespace engine
