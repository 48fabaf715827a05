#pragma once

#include "ui/platform/dialogs/dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>
#include <QStringList>

// Answers message and input boxes from a script and records every box in
// the order shown. A box the script has no answer for is answered as a
// user closing it would (Cancel, empty text) and recorded as unscripted.
class ScriptedDialogs final : public platform::Dialogs
{
public:
    struct Shown
    {
        bool isInput = false;
        QString text; // the prompt or the message text
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    ScriptedDialogs() = default;

    // Queues the next answers, in order.
    void answerInputs(const QStringList &answers) { m_inputs.append(answers); }
    void answerMessages(const QList<Answer> &answers) { m_messages.append(answers); }

    Answer message(const QString &text, const QString &title, Icon icon,
                   Buttons buttons) override;
    QString input(const QString &prompt) override;

    const QList<Shown> &shown() const { return m_shown; }
    // The boxes as "message: <text>" and "input: <prompt>" lines.
    QStringList log() const;
    int unscripted() const { return m_unscripted; }
    bool scriptUsedUp() const { return m_inputs.isEmpty() && m_messages.isEmpty(); }

private:
    QQueue<QString> m_inputs;
    QQueue<Answer> m_messages;
    QList<Shown> m_shown;
    int m_unscripted = 0;
};
