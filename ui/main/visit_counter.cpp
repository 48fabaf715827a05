// Every start counts itself in the user's settings, and the count's last digit
// picks the quote of the day.

#include "ui/main/form1.h"

#include "engine/quotes.h"
#include "engine/visit_count.h"
#include "ui/platform/label.h"
#include "ui/platform/settings_store.h"

#include <stdexcept>

namespace {

const QString kApplication = QStringLiteral("adr");
const QString kSection = QStringLiteral("load");
const QString kKey = QStringLiteral("cou");

} // namespace

void Form1::visitCounterStep()
{
    namespace visits = engine::visits;
    // The count is read, advanced and stored under the settings file's lock:
    // copies of the program started at the same moment count one after the
    // other, and every start counts once.
    bool firstStart = false;
    qint16 count = visits::kFirstCount;
    m_store.update(kApplication, kSection, kKey, [&](const QString &stored) {
        firstStart = stored.isEmpty();
        if (firstStart)
            return QString::number(count);
        const auto value = visits::parse(stored);
        if (!value)
            throw std::runtime_error("the stored visit count is not a number from -32768 to 32767");
        count = visits::advance(*value);
        return QString::number(count);
    });
    // A first start leaves the counter label as it was made.
    if (!firstStart)
        m_controls.lblcou->setCaption(visits::fourDigits(count));
    setquote(qint16(visits::lastDigit(count)));
}

void Form1::setquote(qint16 digit)
{
    const engine::Quote &quote = engine::quoteForDigit(digit);
    m_controls.lblq->setCaption(quote.firstLine);
    m_controls.lblq1->setCaption(quote.secondLine);
}
