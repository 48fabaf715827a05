#include "app/command_line.h"
#include "app_info.h"
#include "assets/assets.h"
#include "ui/main/form1.h"
#include "ui/platform/fonts.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/settings_store.h"

#include <QApplication>
#include <QIcon>

#include <cstdlib>

int main(int argc, char *argv[])
{
    if (const auto code = app::handleCommandLine(argc, argv))
        return *code;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("amberdoor"));
    QApplication::setApplicationVersion(QString::fromLatin1(app::kVersion));
    QApplication::setOrganizationName(QStringLiteral("amberdoor"));
    QApplication::setDesktopFileName(QString::fromLatin1(app::kId));
    // The program ends through its About window, not when the main window
    // closes.
    QApplication::setQuitOnLastWindowClosed(false);
    assets::load();
    platform::registerFontSubstitutions();
    QApplication::setWindowIcon(QIcon(assets::kHeart));

    platform::QtDialogs dialogs;
    platform::SettingsStore store;
    Form1 window(dialogs, store);
    if (!window.Form_Load())
        return EXIT_FAILURE;
    dialogs.setFallbackParent(&window);
    window.show();
    return app.exec();
}
