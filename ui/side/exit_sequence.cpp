#include "ui/side/exit_sequence.h"

#include "ui/side/form2.h"

#include <QCoreApplication>

void ExitSequence::start()
{
    auto *about = new Form2(nullptr);
    about->setAttribute(Qt::WA_DeleteOnClose);
    connect(about, &Form2::programShouldEnd, this, &ExitSequence::programShouldEnd);
    // The program does not end by itself as its last window closes.
    connect(about, &QDialog::finished, this, &ExitSequence::programShouldEnd);
    // When the end timer ends the program, no close comes: let the window go
    // as the program winds down.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, about,
            &QObject::deleteLater);
    about->show();
    about->enableEndTimer();
}
