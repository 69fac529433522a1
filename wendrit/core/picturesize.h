#pragma once

#include <QSize>
#include <QString>

#include <optional>

namespace wendrit {

// The logical screen size of a GIF header; nothing when fewer than 10 bytes can be read.
std::optional<QSize> gifSize(const QString &path);

// The size a GIF picture is shown in, from its header alone: the logical screen, where a side
// of it is 0 the first image's right or bottom edge. Nothing when fewer than 10 bytes can be read.
std::optional<QSize> gifPictureSize(const QString &path);

struct JpegSize {
    std::optional<QSize> size; // set when the header was read
    QString error;             // libjpeg's complaint otherwise
};

// Width and height from the JPEG header alone: no pixel is decoded, and the file is read only as
// far as the header goes. A damaged header gives an error, never ends the process.
JpegSize jpegSize(const QString &path);

// More pixels than any picture made for a page; a forged header claims up to 65535 x 65535.
inline constexpr qint64 maxPicturePixels = 100'000'000;

// Whether a picture of this size may be decoded: at most maxPicturePixels, and its pixels at four
// bytes each within the ceiling Qt's own image readers keep.
bool pictureFitsInMemory(QSize size);

// The detail under the broken-picture message for a picture refused by its size.
QString pictureTooLarge(QSize size);

} // namespace wendrit
