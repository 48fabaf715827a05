#include "settings/file_writing.h"

#include "settings/settings_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace settings {
namespace {

// Small enough that a refusal midway is a step of its own.
constexpr qsizetype kPieceSize = 1 << 20;

// Every step is checked before the new file takes the old one's place: a
// full disk or a read-only one may refuse the write itself, or only the
// moment the text is forced out to the disk. QSaveFile would put a file in
// place whose buffered text never reached the disk, so nothing is buffered,
// and the text is on the disk before the file is committed. Returns whether
// the file is in place; false leaves the old one as it was.
bool writeAndCommit(const QString &path, QByteArrayView bytes, WriteSteps &steps)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    for (qsizetype done = 0; done < bytes.size();) {
        const QByteArrayView piece = bytes.sliced(done, std::min(kPieceSize, bytes.size() - done));
        if (steps.write(file, piece) != piece.size()) {
            file.cancelWriting();
            return false;
        }
        done += piece.size();
    }
    if (!steps.flush(file)) {
        file.cancelWriting();
        return false;
    }
    return steps.commit(file);
}

} // namespace

qint64 WriteSteps::write(QSaveFile &file, QByteArrayView piece)
{
    return file.write(piece.data(), piece.size());
}

bool WriteSteps::flush(QSaveFile &file)
{
    return ::fsync(file.handle()) == 0;
}

bool WriteSteps::commit(QSaveFile &file)
{
    return file.commit();
}

bool WriteSteps::syncFolder(const QString &folder)
{
    const int descriptor =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

void replaceWholeFile(const QString &path, QByteArrayView oldBytes, QByteArrayView newBytes,
                      WriteSteps &steps)
{
    if (!writeAndCommit(path, newBytes, steps))
        throw SettingsError("the settings file cannot be written");
    // The new name on the disk too. When the disk refuses that, the new text
    // may or may not survive a crash: the old one is put back, as far as the
    // disk still lets it, and the change counts as failed.
    if (!steps.syncFolder(QFileInfo(path).canonicalPath())) {
        writeAndCommit(path, oldBytes, steps);
        throw SettingsError("the settings file cannot be written");
    }
}

} // namespace settings
