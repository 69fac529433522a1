#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace wendrit {

// The logical screen size of a GIF header; nothing when fewer than 10 bytes can be read.
std::optional<QSize> gifSize(const QString &path);

struct JpegSize {
    std::optional<QSize> size; // set when the header was read
    QString error;             // libjpeg's complaint otherwise
};

// Width and height from the JPEG header; a damaged file gives an error, never ends the process.
JpegSize jpegSize(const QString &path);

} // namespace wendrit
