#pragma once

#include <QByteArrayView>
#include <QString>

class QSaveFile;

namespace settings {

// The steps of writing a file in full, each of which a disk may refuse: the
// writes of its text, piece by piece, forcing it out to the disk, putting
// it in the old file's place, and forcing the folder's new entry out too.
// The store takes the real ones; a test hands it steps that fail where a
// real disk cannot be made to.
class WriteSteps
{
public:
    virtual ~WriteSteps() = default;

    // Bytes written, fewer or -1 when the disk refuses.
    virtual qint64 write(QSaveFile &file, QByteArrayView piece);
    virtual bool flush(QSaveFile &file);
    virtual bool commit(QSaveFile &file);
    virtual bool syncFolder(const QString &folder);
};

// Writes a new file beside the old one and puts it in the old one's place
// (through a link, in the place of the file it leads to): a reader, or a
// copy killed halfway, finds the old text or the new, never a mix. When any
// step fails, the file holds the old text, byte for byte, and SettingsError
// is thrown.
void replaceWholeFile(const QString &path, QByteArrayView oldBytes, QByteArrayView newBytes,
                      WriteSteps &steps);

} // namespace settings
