#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace platform::textfile {

// Failures throw RuntimeError with the run time's file error numbers.
qint64 length(const QString &path);
QByteArray readAll(const QString &path);

enum class Links {
    Follow,  // a name that is a symbolic link saves into the file it points to
    Replace, // the link itself is replaced, its target never touched
};

// Takes a file's bytes piece by piece, in order.
class Sink {
public:
    // False once a write has failed: the rest of the bytes need not be made.
    virtual bool put(QByteArrayView bytes) = 0;

protected:
    ~Sink() = default;
};

// Hands a file's bytes to the sink piece by piece. A save may ask for them more than once (a file
// with further hard links is written beside it first, then in place), and they must be the same
// bytes each time.
using Source = std::function<void(Sink &)>;

// Saves without destroying the old file on a failure: every byte is on the disk (written, synced)
// before the old text is given up. A regular file is replaced through a new file beside it and a
// rename, keeping its permissions and, where allowed, its owner; a file with further hard links is
// written through in place once the new text is safely on disk beside it and its new size is
// reserved; a writable file in a folder that takes no new file is written in place; a character
// device is written in place; anything else (a FIFO, a folder) is refused, and so is a file the
// user may not write, though the folder would take a new one.
void saveAtomic(const QString &path, const Source &source, Links links = Links::Follow);
void saveAtomic(const QString &path, const QByteArray &bytes, Links links = Links::Follow);

} // namespace platform::textfile
