#include "ui/main/visit_counter.h"

#include "engine/visit_count.h"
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
