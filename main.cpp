/*
 * Starts the program: answers command-line requests without a GUI, builds the application, loads
 * assets and look, then shows the main window over the settings store and dialogs, ending through
 * the exit sequence.
 */
#include "app/command_line.h"
#include "app/platform_start.h"
#include "app_info.h"
#include "assets/assets.h"
#include "ui/main/form1.h"
#include "ui/platform/look/classic_look.h"
#include "ui/platform/dialogs/qt_dialogs.h"
#include "ui/platform/widgets/line_edit_accessible.h"
#include "assets/rendered_picture.h"
#include "settings/settings_store.h"
#include "ui/side/exit_sequence.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char *argv[])
{
    // When this yields a code, the program ends with it before any QApplication is made.
    if (const auto code = app::answerCommandLine(argc, argv))
        return *code;
    app::holdPlatformMessages();
    QApplication app(argc, argv);
    app::releasePlatformMessages();
    platform::readLineEditsThroughOwnText();
    QApplication::setApplicationName(QString::fromLatin1(app::kName));
    QApplication::setApplicationVersion(QString::fromLatin1(app::kVersion));
    QApplication::setOrganizationName(QString::fromLatin1(app::kName));
    QApplication::setDesktopFileName(QString::fromLatin1(app::kId));
    // The program ends through its About window, not when the main window
    // closes.
    QApplication::setQuitOnLastWindowClosed(false);
    assets::load();
    platform::applyClassicLook();
    QApplication::setWindowIcon(assets::pictureIcon(assets::kHeart));

    platform::QtDialogs dialogs;
    settings::SettingsStore store;
    Form1 window(dialogs, store);
    // A failed load ends the program before the window is shown or the event loop runs.
    if (!window.Form_Load())
        return EXIT_FAILURE;
    dialogs.setFallbackParent(&window);

    ExitSequence exitSequence;
    // The window's accepted close hands over to the exit sequence, whose end signal quits the
    // event loop below.
    QObject::connect(&window, &Form1::closeAccepted, &exitSequence, &ExitSequence::start);
    // exit(), not quit(): no close events, so the main window does not start
    // its way out again.
    QObject::connect(&exitSequence, &ExitSequence::programShouldEnd, &app,
                     [] { QCoreApplication::exit(0); });

    window.show();
    return app.exec();
}
