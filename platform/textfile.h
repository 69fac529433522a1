#pragma once

#include <QByteArray>
#include <QString>

namespace platform::textfile {

// Failures throw RuntimeError with the run time's file error numbers.
qint64 length(const QString &path);
QByteArray readAll(const QString &path);

// Writes through a temporary file and a rename: a failure leaves the old file as it was.
void saveAtomic(const QString &path, const QByteArray &bytes);

} // namespace platform::textfile
