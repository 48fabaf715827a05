/*
 * Reads the stored count, advances it by the engine's rule and writes it back; on a first start
 * nothing is parsed and a count of zero is stored.
 */
#include "ui/main/visit_counter.h"

#include "engine/visit_count.h"
#include "settings/settings_store.h"

#include <stdexcept>

Visit takeVisit(settings::SettingsStore &store)
{
    Visit visit;
    const QString stored = store.read();
    visit.firstStart = stored.isEmpty();
    if (!visit.firstStart) {
        const auto value = engine::visits::parse(stored);
        if (!value)
            throw std::runtime_error("the stored visit count is not a number from -32768 to 32767");
        visit.count = engine::visits::advance(*value);
    }
    store.write(QString::number(visit.count));
    return visit;
}
