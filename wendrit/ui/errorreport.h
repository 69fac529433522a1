#pragma once

#include <QString>

class QWidget;

namespace wendrit {

// What the platform reports when a file cannot be read or written or a picture not decoded:
// a box with the program's title and a German text naming the file.
enum class FileFailure { Read, Write, Picture };
void reportFileError(QWidget *parent, FileFailure failure, const QString &path,
                     const QString &detail = QString());

} // namespace wendrit
