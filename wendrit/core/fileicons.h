#pragma once

#include <QString>

namespace wendrit {

// The seven pictures of the file lists, in this order.
enum FileIcon { HtmlIcon, GifIcon, JpegIcon, ArchiveIcon, OtherIcon, TextIcon, CommandIcon };

// By the file name's extension, letter case ignored.
FileIcon fileIconFor(const QString &fileName);

// ".GIF", ".JPG" or ".JPEG" in any letter case.
bool isPicture(const QString &fileName);

} // namespace wendrit
