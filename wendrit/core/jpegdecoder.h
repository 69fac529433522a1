#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QIODevice;

namespace wendrit {

struct JpegPicture {
    QSize size;    // from the header
    QImage image;  // the pixels, when asked for and decoded
    QString error; // libjpeg's complaint; empty on success
    bool ok() const { return error.isEmpty(); }
};

// Decodes a JPEG file's bytes with libjpeg: colour, grey and (Adobe) CMYK pictures. A damaged
// file gives an error, never ends the process; so does a picture too large to hold in memory,
// refused before anything of its size is allocated.
JpegPicture decodeJpeg(const QByteArray &bytes);

// Reads the header alone, up to the start of the first scan, from where the device stands: the
// size without a pixel decoded, and no more of the file read than the header takes. A header
// cut short or damaged gives an error.
JpegPicture readJpegHeader(QIODevice &device);

} // namespace wendrit
