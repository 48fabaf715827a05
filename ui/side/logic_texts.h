/*
 * Holds the Logic window's texts as inline constants shared by every file that includes this
 * header. The two frame captions are built at static initialisation by padding words with runs of
 * dots or dashes. The long texts are plain literals, kept exactly as written, spaces included.
 */
#pragma once

#include <QString>

// The Logic window's words: the greeting, the rule with its worked example
// for Kamiv and India, and the three tips. Fixed, word for word and space for
// space.
namespace side::logic {

inline const QString kCaptionWords = QStringLiteral("Rar Izara Vozudor");
// 41 dots on each side. kCaptionWords must stay defined above this line: an inline variable
// defined before another in every including file is initialised first.
inline const QString kCaption = QString(41, u'.') + kCaptionWords + QString(41, u'.');

// 50 dashes before NOTE and 51 after, so the two sides differ by one.
inline const QString kNoteCaption = QString(50, u'-') + QStringLiteral("NOTE") + QString(51, u'-');

// Like kLogic, it opens with a run of spaces that is part of the text.
inline const QString kGreeting = QStringLiteral(
    "         Hello, Hope your experience with the 'Amberdoor' remains memorable. Here, I "
    "disclose the logic which generates the LOVE Percentage. This feature was not included in "
    "the earlier versions, but now I have made it available for YOUR interest. So, here goes "
    "the LOGIC:");

// Adjacent literals join into one string at compile time. The spaces between words sit at the ends
// of the pieces, so each piece must keep its trailing space.
inline const QString kLogic = QStringLiteral(
    "         Once I take the names from you, I generate a string as 'first name' LOVES "
    "'second name'. That is, if the names are Kamiv and India, the generated string is "
    "KamivLovesIndia. Then I pick up, each letter and keep track of its occurence in the "
    "string moving from left to right. The result numbers form a long digit number. In this "
    "case, the generated number is 1 2 1 3 2 1 1  1 1 1 1. This is now reduced to a get a 2 "
    "digit number by adding the first and last numbers, thus reducing it first as, 2 3 2 4 3 1 "
    "then further as,2 3 2 4 3 1, then further as, 3 6 6 and Finally as 96. The percent now is "
    "69%. Sometimes, when I get a double digit number while adding the long digit number, I "
    "add the double digit number and put it in its place. Say,I get 12 when I add the first "
    "and last number. I add 1 and 2 and put 3 it as the first digit of the next "
    "number......Hope you are through. Mail me for any queries: amberdoor@example.org.");

// The tip numbers are part of each text.
inline const QString kTip1 = QStringLiteral(
    "1. KamivLovesIndia is different from IndiaLovesKamiv- that is interchanging the names "
    "gives different percentage.");
inline const QString kTip2 = QStringLiteral("2. Capitals and Smalls do not matter.");
inline const QString kTip3 = QStringLiteral(
    "3. A person loves himself/herself the maximum.Hence- Love Percentage is 99.");

// The & makes D the button's mnemonic, so Alt+D presses it; the angle brackets are part of the
// caption.
inline const QString kDone = QStringLiteral("<<<<<<<<<<&DONE>>>>>>>>>>");

} // namespace side::logic
