#pragma once

#include "ui/platform/dialogs/dialogs.h"

#include <QString>
#include <QStringList>

// Answers every box at once and keeps no record of it, so that thousands of
// boxes cost no memory: a message with OK, a question with the story's
// answers in turn. The user is Losalo, the crush Ro, a "she".
class AnsweringDialogs final : public platform::Dialogs
{
public:
    Answer message(const QString &, const QString &, Icon, Buttons) override
    {
        ++m_messages;
        return Answer::Ok;
    }

    QString input(const QString &) override
    {
        return m_answers.at(m_inputs++ % m_answers.size());
    }

    int messages() const { return m_messages; }
    int inputs() const { return m_inputs; }

private:
    const QStringList m_answers = {QStringLiteral("Losalo"), QStringLiteral("Ro"),
                                   QStringLiteral("lovely"), QStringLiteral("she"),
                                   QStringLiteral("Sam"),    QStringLiteral("cool"),
                                   QStringLiteral("Goa")};
    int m_messages = 0;
    int m_inputs = 0;
};
