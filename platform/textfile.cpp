#include "textfile.h"

#include "runtimeerror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

void saveAtomic(const QString &path, const QByteArray &bytes) {
    if (path.isEmpty())
        throw RuntimeError(err::BadFileName);
    QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        // A device or pipe cannot be replaced by a rename; write it in place.
        QFile device(path);
        if (!device.open(QIODevice::WriteOnly))
            throw RuntimeError(err::PermissionDenied);
        if (device.write(bytes) != bytes.size() || !device.flush())
            throw RuntimeError(err::DiskFull);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw RuntimeError(QFileInfo(info.absolutePath()).isDir() ? err::PermissionDenied
                                                                  : err::PathNotFound);
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw RuntimeError(err::DiskFull);
    }
    if (!file.commit())
        throw RuntimeError(err::PathFileAccess);
}

} // namespace platform::textfile
