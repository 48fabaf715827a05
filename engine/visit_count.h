#pragma once

#include <QString>

#include <optional>

// The visit counter's arithmetic. The count is kept as decimal text and
// held as a signed 16-bit number while it is advanced.
namespace engine::visits {

// The stored text as a count: digits, blanks around them and a sign are
// taken; no value when the text holds no number or one outside -32768 to
// 32767.
std::optional<qint16> parse(const QString &stored);

// The count of this start, from the one stored by the last: above 9999 it
// starts over from 0.
qint16 advance(qint16 stored);

// The count as the counter label shows it: zeros in front up to four
// characters; longer texts as they are.
QString fourDigits(qint16 count);

// The last digit of the count's decimal text, which picks the quote.
int lastDigit(qint16 count);

} // namespace engine::visits
