#pragma once

#include "settings/settings_store.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <algorithm>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// Files as the settings tests set them up and look at them.
inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Everything in the folder, by name: links, pipes and sockets included.
inline QStringList folderListing(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                | QDir::NoDotAndDotDot);
}

// A named pipe or a socket where a file is looked for, as a user or another
// program may leave one.
inline bool makePipe(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

inline bool makeSocket(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    const int handle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool made =
        handle >= 0 && ::bind(handle, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (handle >= 0)
        ::close(handle);
    return made;
}

struct TimedWrite
{
    bool counted;
    qint64 tookMs;
};

// Whether the store took the text, and how long it took to say.
inline TimedWrite timedWrite(settings::SettingsStore &store, const QString &text)
{
    QElapsedTimer clock;
    clock.start();
    try {
        store.write(text);
        return {true, clock.elapsed()};
    } catch (const settings::SettingsError &) {
        return {false, clock.elapsed()};
    }
}
