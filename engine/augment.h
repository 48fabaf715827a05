#pragma once

#include <QString>

namespace engine {

// The two fixed answers of augment(); every other answer is a paired string,
// which always contains "loves" and so can never be mistaken for these.
inline const QString kEmpty = QStringLiteral("empty");
inline const QString kSame = QStringLiteral("same");

// Pairs the two names as typed: "empty" when a name is empty or a number
// (the caller shows the rejection), "same" when both are equal once
// lower-cased, otherwise first + "loves" + second, lower-cased.
QString augment(const QString &first, const QString &second);

} // namespace engine
