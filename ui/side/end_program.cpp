#include "ui/side/end_program.h"

#include <QCoreApplication>

void endProgramAtOnce()
{
    // exit() sends no close events; quit() would ask every window first.
    QCoreApplication::exit(0);
}
