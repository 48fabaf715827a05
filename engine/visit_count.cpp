/*
 * Parses, advances and formats the visit count as a qint16.
 */
#include "engine/visit_count.h"

namespace engine::visits {

std::optional<qint16> parse(const QString &stored)
{
    bool ok = false;
    const qint16 value = stored.trimmed().toShort(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

qint16 advance(qint16 stored)
{
    // Below 10000 the +1 cannot overflow: 9999 becomes 10000, and 10000 becomes 0 on the next
    // start.
    return stored > 9999 ? qint16(0) : qint16(stored + 1);
}

QString fourDigits(qint16 count)
{
    return QString::number(count).rightJustified(4, u'0');
}

int lastDigit(qint16 count)
{
    return QString::number(count).back().digitValue();
}

} // namespace engine::visits
