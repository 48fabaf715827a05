#pragma once

#include <QDialog>
#include <QPushButton>
#include <QTimer>

// Shows the window modal and, as soon as it is up, closes it the way a user
// would: by its one button (Command1) or by its close box.
inline void execAndClose(QDialog &window, bool byButton)
{
    QTimer::singleShot(0, &window, [&window, byButton] {
        if (byButton)
            window.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        else
            window.close();
    });
    window.exec();
}
