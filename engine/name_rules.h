#pragma once

#include <QString>

namespace engine {

// Lower-cases the upper-case letters of a text and leaves every other
// character as it is. One character in, one character out: the text keeps
// its length, which the 51-slot limit of the tally counts on.
QString lowerCaseLetters(const QString &text);

// True when the whole text, blanks around it allowed, reads as one number in
// the user's locale: "12", "-3", "+4", " 7 ", "1.5" (or "1,5" where the comma
// is the decimal separator), also with an exponent or thousands separators,
// however many digits it has and however large or small its exponent.
// A text without a single digit is never a number, so names such as "Nan" or
// "Inf" stay names.
bool isNumeric(const QString &text);

} // namespace engine
