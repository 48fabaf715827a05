#pragma once

#include "ui/side/form2.h"

#include <QObject>
#include <QPointer>

namespace platform {
class ManualClock;
}

// The way out of the program, started once the main window has accepted its
// close. Shows a new About window alone, without owner, and turns on its end
// timer once it has appeared. The program should end when the end timer
// fires, or at once when the user closes that window (OK or the close box).
class ExitSequence : public QObject
{
    Q_OBJECT

public:
    // The About window's timers run on the clock given, or on real time.
    explicit ExitSequence(platform::ManualClock *clock = nullptr, QObject *parent = nullptr);

    // The About window on show, if any; it deletes itself when closed.
    Form2 *about() const { return m_about; }

public slots:
    void start();

signals:
    void programShouldEnd();

private:
    platform::ManualClock *m_clock;
    QPointer<Form2> m_about;
};
