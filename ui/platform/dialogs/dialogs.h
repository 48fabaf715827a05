#pragma once

#include <QString>

namespace platform {

// The program's one title for boxes that have none of their own.
inline const QString kApplicationTitle = QStringLiteral("Amberdoor.");

// Message boxes and input boxes. Windows ask for them through this interface
// only, so that tests can answer them.
class Dialogs
{
public:
    enum class Icon { None, Error, Question };
    enum class Buttons { Ok, RetryCancel };
    enum class Answer { Ok, Retry, Cancel };

    // The longest answer an input box takes. Its field lays out the whole
    // text on every key, and up to this length answers each key at once.
    static constexpr int kLongestAnswer = 10000;

    virtual ~Dialogs() = default;

    // Shows the text and waits for a button. An empty title means the
    // application title. Closing a Retry/Cancel box answers Cancel.
    virtual Answer message(const QString &text, const QString &title = {},
                           Icon icon = Icon::None, Buttons buttons = Buttons::Ok) = 0;

    // Asks for one line of text. Returns it exactly as typed; Cancel or
    // closing the box returns the empty text. The field refuses what goes
    // past kLongestAnswer, a character of two units whole, and the box says
    // so, to a screen reader too.
    virtual QString input(const QString &prompt) = 0;
};

} // namespace platform
