/*
 * Records every box before answering it from the front of its queue. When that queue is empty, it
 * answers Cancel or empty text and counts the box as unscripted.
 */
#include "scripted_dialogs.h"

ScriptedDialogs::Answer ScriptedDialogs::message(const QString &text, const QString &title,
                                                 Icon icon, Buttons buttons)
{
    m_shown.append({false, text, title, icon, buttons});
    if (m_messages.isEmpty()) {
        ++m_unscripted;
        return Answer::Cancel;
    }
    return m_messages.dequeue();
}

QString ScriptedDialogs::input(const QString &prompt)
{
    // An input box is recorded with no title, Icon::None and Ok buttons.
    m_shown.append({true, prompt, {}, Icon::None, Buttons::Ok});
    if (m_inputs.isEmpty()) {
        ++m_unscripted;
        return QString();
    }
    return m_inputs.dequeue();
}

QStringList ScriptedDialogs::log() const
{
    QStringList lines;
    for (const Shown &box : m_shown)
        lines << (box.isInput ? QStringLiteral("input: ") : QStringLiteral("message: ")) + box.text;
    return lines;
}
