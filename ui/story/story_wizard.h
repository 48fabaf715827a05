#pragma once

#include <QObject>

class QWidget;
namespace platform {
class Dialogs;
}

// The summer love story wizard: an opening message, seven questions, then a
// new story window shown modal over the owner. A missing answer, or a
// pronoun other than exactly "he" or "she", ends in the interrupted message,
// whose Retry starts over from the opening message.
class StoryWizard : public QObject
{
    Q_OBJECT

public:
    StoryWizard(platform::Dialogs &dialogs, QWidget *owner);

    // Returns when the story window has been closed or the interrupted
    // message was answered with Cancel.
    void startstory();

signals:
    // The story window's treatment button asks for a calculation.
    void calculationRequested(const QString &name2, const QString &name3);

private:
    bool runOnce();

    platform::Dialogs &m_dialogs;
    QWidget *m_owner;
};
