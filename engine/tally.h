#pragma once

#include "engine/seen_record.h"

#include <QStringList>

#include <optional>

namespace engine {

// Counts each character of the paired string, in the order of first
// occurrence, as decimal texts ("1", "12"). No value when the string is too
// long for the slots (52 characters or more); nothing is offered to check()
// then.
std::optional<QStringList> tally(const QString &paired, SeenRecord &seen);

} // namespace engine
