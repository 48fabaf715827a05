// Counts one visit in the settings folder given, as a start does, and
// prints how long that took: with /usr/bin/time -v, the cost of reading,
// checking and changing a settings file of any size.
//
//   settings_read [--read-only] FOLDER   (the file is FOLDER/adr.conf)
//
// --read-only reads and checks the file as a start does, and leaves it as
// it is: the cost of reading alone.

#include "settings/settings_store.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool readOnly = argc == 3 && std::strcmp(argv[1], "--read-only") == 0;
    if (argc != 2 && !readOnly) {
        std::fprintf(stderr, "usage: settings_read [--read-only] FOLDER\n");
        return 2;
    }
    settings::SettingsStore store(QString::fromLocal8Bit(argv[argc - 1]));
    // Thrown to leave the file as it is once it has been read.
    struct Read
    {
        QString count;
    };
    QElapsedTimer clock;
    clock.start();
    try {
        QString count;
        try {
            count = store.update("adr", "load", "cou", [readOnly](const QString &stored) {
                if (readOnly)
                    throw Read{stored};
                return QString::number(stored.toInt() + 1);
            });
        } catch (const Read &read) {
            std::printf("read %s in %lld ms\n", qPrintable(read.count), clock.elapsed());
            return EXIT_SUCCESS;
        }
        std::printf("counted %s in %lld ms\n", qPrintable(count), clock.elapsed());
    } catch (const settings::SettingsError &error) {
        std::printf("load error after %lld ms: %s\n", clock.elapsed(), error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
