#include "textfile.h"

#include "runtimeerror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

namespace platform::textfile {

qint64 length(const QString &path) {
    QFileInfo info(path);
    if (path.isEmpty() || !info.exists() || !info.isFile())
        throw RuntimeError(err::FileNotFound);
    return info.size();
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw RuntimeError(err::FileNotFound);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(err::PermissionDenied);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RuntimeError(err::PathFileAccess);
    return bytes;
}

namespace {

void writeAll(QFileDevice &file, const QByteArray &bytes) {
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw RuntimeError(err::DiskFull);
}

// Writes the new text beside the file first, so that a failure up to the in-place write loses
// nothing, then overwrites the file itself: every hard link of it sees the new text.
void saveInPlace(const QString &path, const QByteArray &bytes) {
    QTemporaryFile copy(QFileInfo(path).absolutePath() + QStringLiteral("/.") +
                        QFileInfo(path).fileName() + QStringLiteral(".XXXXXX"));
    if (!copy.open())
        throw RuntimeError(err::PermissionDenied);
    writeAll(copy, bytes);
    if (::fsync(copy.handle()) != 0)
        throw RuntimeError(err::DiskFull);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw RuntimeError(err::PermissionDenied);
    try {
        writeAll(file, bytes);
        if (!file.resize(bytes.size()) || ::fsync(file.handle()) != 0)
            throw RuntimeError(err::DiskFull);
    } catch (const RuntimeError &) {
        // The file is half written: the complete text stays in the copy beside it.
        copy.setAutoRemove(false);
        throw;
    }
}

void saveReplacing(const QString &path, const QByteArray &bytes, const struct stat *old) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw RuntimeError(QFileInfo(QFileInfo(path).absolutePath()).isDir() ? err::PermissionDenied
                                                                             : err::PathNotFound);
    }
    // The new file keeps the old one's owner where the user may give it; where not, it is the
    // user's own, as any file the user creates.
    if (old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()))
        (void)::fchown(file.handle(), old->st_uid, old->st_gid);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw RuntimeError(err::DiskFull);
    }
    if (!file.commit())
        throw RuntimeError(err::PathFileAccess);
}

} // namespace

void saveAtomic(const QString &path, const QByteArray &bytes, Links links) {
    if (path.isEmpty())
        throw RuntimeError(err::BadFileName);
    const QByteArray native = QFile::encodeName(path);
    struct stat old {};
    if (links == Links::Replace && ::lstat(native.constData(), &old) == 0 && S_ISLNK(old.st_mode)) {
        // A link planted in place of the file: the link goes, the file it names stays untouched.
        if (::unlink(native.constData()) != 0)
            throw RuntimeError(err::PermissionDenied);
    }
    if (::stat(native.constData(), &old) != 0) {
        saveReplacing(path, bytes, nullptr);
        return;
    }
    if (S_ISCHR(old.st_mode)) {
        // A terminal or similar device cannot be replaced by a rename; write it in place.
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            throw RuntimeError(err::PermissionDenied);
        writeAll(device, bytes);
        return;
    }
    // A FIFO would block for ever, a folder or socket cannot hold the text: never opened.
    if (!S_ISREG(old.st_mode))
        throw RuntimeError(err::PathFileAccess);
    if (old.st_nlink > 1 && links == Links::Follow)
        saveInPlace(path, bytes);
    else
        saveReplacing(path, bytes, &old);
}

} // namespace platform::textfile
