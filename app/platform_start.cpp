#include "app/platform_start.h"

#include "app_info.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace app {

namespace {

struct HeldMessage
{
    QtMsgType type;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QMutex heldLock;
QList<HeldMessage> held;

void holdOrEnd(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QMutexLocker locker(&heldLock);
    if (type != QtFatalMsg) {
        held.append({type, message});
        return;
    }
    // Qt's warnings tell what went wrong ("could not connect to display
    // :99"); its fatal message only that no platform could be started, and
    // advises reinstalling, which would not help.
    QStringList why;
    for (const HeldMessage &earlier : std::as_const(held)) {
        if (earlier.type == QtWarningMsg || earlier.type == QtCriticalMsg)
            why << earlier.text.trimmed();
    }
    // Logging rules may have silenced the warnings.
    if (why.isEmpty())
        why << QStringLiteral("Qt could not start a platform plugin");
    std::fprintf(stderr, "%s: cannot open a display: %s\n", kName,
                 qPrintable(why.join(QStringLiteral("; "))));
    // Qt would abort once this returns. Nothing has started that needs an
    // orderly end, and the half-made application must not be torn down.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void holdPlatformMessages()
{
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

void releasePlatformMessages()
{
    qInstallMessageHandler(previousHandler);
    const QMutexLocker locker(&heldLock);
    for (const HeldMessage &message : std::as_const(held))
        qt_message_output(message.type, QMessageLogContext(), message.text);
    held.clear();
}

} // namespace app
