#include "engine/visit_count.h"

namespace engine::visits {
namespace {

constexpr qsizetype kShownDigits = 4;

} // namespace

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
    return stored > kHighestCounted ? qint16(0) : qint16(stored + 1);
}

QString fourDigits(qint16 count)
{
    const QString text = QString::number(count);
    if (text.size() >= kShownDigits)
        return text;
    return QString(kShownDigits - text.size(), QLatin1Char('0')) + text;
}

int lastDigit(qint16 count)
{
    return QString::number(count).back().digitValue();
}

} // namespace engine::visits
