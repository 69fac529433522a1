#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace wendrit {

// ReplaceAll over a file's bytes, one character per byte: line ends, NUL bytes and a missing
// final line end stay as they are; only the replaced runs change. The search and replacement
// texts are taken in the code page.
QByteArray replaceInBytes(const QByteArray &bytes, const QString &find, const QString &by,
                          bool matchCase);

struct ReplaceFailure {
    bool reading = false;  // the file could not be read; otherwise not written
    bool notAFile = false; // (when reading) it exists, but is a folder, a FIFO or the like
    QString detail;
};

// Reads the file, replaces and writes it back atomically: a failure leaves the old file whole,
// a symbolic link stays a link to its rewritten target, permissions stay. Every file is
// rewritten, changed or not. What is not a regular file is refused unopened: opening a FIFO
// waits for a writer that never comes.
std::optional<ReplaceFailure> replaceInFile(const QString &path, const QString &find,
                                            const QString &by, bool matchCase);

} // namespace wendrit
