// Every start counts itself in the user's settings, and the count's last digit
// picks the quote of the day.

#include "ui/main/form1.h"
#include "ui/main/visit_counter.h"

#include "engine/quotes.h"
#include "engine/visit_count.h"
#include "ui/platform/widgets/label.h"
#include "settings/settings_store.h"

#include <stdexcept>

Visit takeVisit(settings::SettingsStore &store)
{
    namespace visits = engine::visits;
    Visit visit{.firstStart = false, .count = visits::kFirstCount};
    const QString stored = store.read();
    visit.firstStart = stored.isEmpty();
    if (!visit.firstStart) {
        const auto value = visits::parse(stored);
        if (!value)
            throw std::runtime_error("the stored visit count is not a number from -32768 to 32767");
        visit.count = visits::advance(*value);
    }
    store.write(QString::number(visit.count));
    return visit;
}

void Form1::visitCounterStep(const Visit &visit)
{
    // A first start leaves the counter label as it was made.
    if (!visit.firstStart)
        m_controls.lblcou->setCaption(engine::visits::fourDigits(visit.count));
    setquote(qint16(engine::visits::lastDigit(visit.count)));
}

void Form1::setquote(qint16 digit)
{
    const engine::Quote &quote = engine::quoteForDigit(digit);
    m_controls.lblq->setCaption(quote.firstLine);
    m_controls.lblq1->setCaption(quote.secondLine);
}
