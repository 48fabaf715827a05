// One start of the program as far as its visit counter goes: the main window
// is made and loaded with the user's settings ($XDG_CONFIG_HOME), as at
// every start, but never shown. Tests start many of these at once.
//
// Prints "ready" once the window is made, then waits for a line on its input,
// so that copies made one by one load at the same moment. Then prints
// "counted <what lblcou shows> <ms>" or "load-error <ms>", the time being
// that of the load alone. With --keep-counting it then goes on loading,
// visit after visit in the settings, until it is killed.

#include "form1_fixture.h"
#include "scripted_dialogs.h"

#include "assets/assets.h"
#include "ui/main/form1.h"
#include "ui/platform/widgets/label.h"
#include "settings/settings_store.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool keepCounting = QApplication::arguments().contains(QStringLiteral("--keep-counting"));
    assets::load();
    ScriptedDialogs dialogs;
    settings::SettingsStore store;
    Form1 window(dialogs, store);
    std::cout << "ready" << std::endl;

    std::string go;
    std::getline(std::cin, go);
    QElapsedTimer clock;
    clock.start();
    const bool loaded = window.Form_Load();
    const qint64 tookMs = clock.elapsed();
    if (!loaded) {
        std::cout << "load-error " << tookMs << std::endl;
        return EXIT_FAILURE;
    }
    // MORE>> shows the counter.
    form1Controls(window).Command3->click();
    std::cout << "counted " << form1Controls(window).lblcou->text().toStdString() << ' '
              << tookMs << std::endl;

    while (keepCounting) {
        if (!window.Form_Load()) {
            std::cout << "load-error" << std::endl;
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
