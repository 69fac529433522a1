#include "platform/runtime/paths.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString fileNamePart(const QString &path) {
    const qsizetype last = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(last + 1);
}

namespace {

QString ensured(QStandardPaths::StandardLocation location) {
    QString path = QStandardPaths::writableLocation(location);
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

} // namespace

QString windowsDirectory() {
    return ensured(QStandardPaths::AppConfigLocation);
}

QString programFolder() {
    return ensured(QStandardPaths::AppDataLocation);
}

QString tempFolder() {
    // Fixed file names in a shared temp folder let another user plant a link there: the user's
    // runtime folder, which nobody else can write, stands in for it.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (path.isEmpty())
        return {};
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        if (::mkdir(native.constData(), 0700) != 0 || ::lstat(native.constData(), &st) != 0)
            return {};
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return {};
    if ((st.st_mode & 07777) != 0700 && ::chmod(native.constData(), 0700) != 0)
        return {};
    return path;
}

} // namespace platform
