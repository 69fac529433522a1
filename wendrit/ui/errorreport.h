#pragma once

#include <QString>

class QWidget;

namespace wendrit {

// What the platform reports when a file cannot be read or written or a picture not decoded:
// a box with the program's title and a German text naming the file. NotAFile: the name exists,
// but as a folder, a FIFO or the like.
enum class FileFailure { Read, Write, Picture, NotAFile };
void reportFileError(QWidget *parent, FileFailure failure, const QString &path,
                     const QString &detail = QString());

} // namespace wendrit
