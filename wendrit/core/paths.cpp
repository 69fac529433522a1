/*
 * Takes paths apart and builds new ones from them, with '/' and '\' both accepted as separators. A
 * path can be split into its folders, compared with another path to get a relative folder, or cut
 * at its file name or extension. folderPart and helpPagePath take the name at the end from
 * platform::fileNamePart.
 */
#include "paths.h"

#include "platform/runtime/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace wendrit {

bool isSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

QString WithTrailingBackslash(const QString &path) {
    // An empty path becomes just the native separator; a path that already ends in either
    // separator comes back unchanged.
    if (!path.isEmpty() && isSeparator(path.back()))
        return path;
    return path + QDir::separator();
}

QString WindowsDirectory() {
    return WithTrailingBackslash(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        QStringLiteral("/wendrit"));
}

// Appends to list without clearing it, and adds only parts that a separator follows, so the name
// after the last separator is dropped; "a//b" adds "a" and an empty part.
void SplitPath(const QString &path, QStringList &list) {
    qsizetype start = 0;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (isSeparator(path.at(i))) {
            list.append(path.mid(start, i - start));
            start = i + 1;
        }
    }
}

// Both paths are split into folders and the shared leading folders counted. For example,
// "C:/web/a/p.htm" and "C:/web/img/x.gif" share 2, which gives "../" once plus "img/", so
// "../img/". An empty document path gives the target's folder.
QString MakeRelativePath(const QString &documentPath, const QString &targetPath) {
    if (documentPath.isEmpty())
        return folderPart(targetPath);
    QStringList doc, target;
    SplitPath(documentPath, doc);
    SplitPath(targetPath, target);
    const qsizetype nd = doc.size(), nt = target.size();
    qsizetype k = 0;
    while (k < nd && k < nt && doc.at(k) == target.at(k))
        ++k;
    QString out;
    if (k > 0)
        out = QStringLiteral("../").repeated(nd - k);
    for (qsizetype i = k; i < nt; ++i)
        out += target.at(i) + u'/';
    return out;
}

QString folderPart(const QString &path) {
    return path.left(path.size() - platform::fileNamePart(path).size());
}

QString helpPagePath(const QString &programPath) {
    const QString name = platform::fileNamePart(programPath);
    const qsizetype dot = name.lastIndexOf(u'.');
    // For "wendrit.exe" the last dot is at 7, so the last 4 characters go before ".htm" is added;
    // a name whose only dot is its first character, or that has no dot, is kept whole.
    const qsizetype keep = programPath.size() - (dot > 0 ? name.size() - dot : 0);
    return programPath.left(keep) + QStringLiteral(".htm");
}

QString fullPath(const QString &path) {
    return path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace wendrit
