#pragma once

#include <QObject>

// The way out of the program, started once the main window has accepted its
// close. Shows a new About window alone, without owner, and turns on its end
// timer once it has appeared. The program should end when the end timer
// fires, or at once when the user closes that window (OK or the close box).
class ExitSequence : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void start();

signals:
    void programShouldEnd();
};
