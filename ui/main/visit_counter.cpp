// Every start counts itself in the user's settings, and the count's last digit
// picks the quote of the day.

#include "ui/main/form1.h"

#include "ui/main/quotes.h"
#include "ui/platform/label.h"
#include "ui/platform/settings_store.h"

#include <stdexcept>

namespace {

const QString kApplication = QStringLiteral("adr");
const QString kSection = QStringLiteral("load");
const QString kKey = QStringLiteral("cou");

qint16 toCount(const QString &stored)
{
    bool ok = false;
    const qint16 value = stored.trimmed().toShort(&ok);
    if (!ok)
        throw std::runtime_error("the stored visit count is not a number from -32768 to 32767");
    return value;
}

QString withLeadingZeros(const QString &count)
{
    return count.size() >= 4 ? count : QString(4 - count.size(), QLatin1Char('0')) + count;
}

} // namespace

void Form1::visitCounterStep()
{
    // The count is read, advanced and stored under the settings file's lock:
    // copies of the program started at the same moment count one after the
    // other, and every start counts once.
    bool firstStart = false;
    qint16 count = 0;
    m_store.update(kApplication, kSection, kKey, [&](const QString &stored) {
        firstStart = stored.isEmpty();
        if (firstStart)
            return QStringLiteral("0");
        const qint16 value = toCount(stored);
        count = value > 9999 ? 0 : qint16(value + 1);
        return QString::number(count);
    });
    if (!firstStart)
        m_controls.lblcou->setCaption(withLeadingZeros(QString::number(count)));
    const QString countText = QString::number(count);
    setquote(qint16(countText.back().digitValue()));
}

void Form1::setquote(qint16 digit)
{
    const Quote &quote = quoteForDigit(digit);
    m_controls.lblq->setCaption(quote.firstLine);
    m_controls.lblq1->setCaption(quote.secondLine);
}
