#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace wendrit {

struct JpegPicture {
    QSize size;    // from the header, also when the pixels are not kept
    QImage image;  // the pixels, when asked for and decoded
    QString error; // libjpeg's complaint; empty on success
    bool ok() const { return error.isEmpty(); }
};

// Decodes a JPEG file's bytes with libjpeg: colour, grey and (Adobe) CMYK pictures. A damaged
// file gives an error, never ends the process; so does a picture too large to hold in memory.
// Without keepPixels the whole file is still decoded, but no picture is built.
JpegPicture decodeJpeg(const QByteArray &bytes, bool keepPixels = true);

} // namespace wendrit
