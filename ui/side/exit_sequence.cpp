#include "ui/side/exit_sequence.h"

#include "ui/side/form2.h"

#include <QCoreApplication>

void runExitSequence()
{
    runExitSequence(endProgramAtOnce);
}

Form2 *runExitSequence(std::function<void()> endProgram)
{
    auto *about = new Form2(nullptr, endProgram);
    about->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the last window ends the program by itself too, but only
    // while the application lets it; say so outright.
    QObject::connect(about, &QDialog::finished, about, [endProgram] { endProgram(); });
    // When the end timer ends the program, no close comes: let the window go
    // as the program winds down.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, about,
                     &QObject::deleteLater);
    about->show();
    about->enableEndTimer();
    return about;
}
