#pragma once

#include <QString>
#include <QStringList>

namespace wendrit {

// Path helpers; a path may use either separator.
bool isSeparator(QChar c);
QString WithTrailingBackslash(const QString &path);
QString WindowsDirectory();
void SplitPath(const QString &path, QStringList &list);
QString MakeRelativePath(const QString &documentPath, const QString &targetPath);
// Everything up to and including the last separator.
QString folderPart(const QString &path);
// The full, clean path that a path names, relative ones from the working folder: two names of
// one document give the same. Empty stays empty.
QString fullPath(const QString &path);
// The program's own path with ".htm" in place of its extension.
QString helpPagePath(const QString &programPath);

} // namespace wendrit
