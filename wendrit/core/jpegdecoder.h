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
    int scans = 0; // the scans begun, also where the decode stopped early
    bool ok() const { return error.isEmpty(); }
};

// Each scan of a progressive picture walks all of its blocks again, so a small file of many tiny
// scans over a large picture would hold the program for minutes. Encoders write about ten
// (libjpeg's own progressions: 6 for grey, 10 for colour, 18 for CMYK), and a script made by
// hand that gives each coefficient of the brightness a scan of its own takes 64. At the limit the
// largest picture allowed costs seconds, not minutes.
constexpr int mostJpegScans = 100;

// Decodes a JPEG file's bytes with libjpeg: colour, grey and (Adobe) CMYK pictures. A damaged
// file gives an error, never ends the process, and the decode stops at its first damage; so does
// a picture too large to hold in memory, refused before anything of its size is allocated, and
// one of more than mostJpegScans scans, refused once it has that many.
JpegPicture decodeJpeg(const QByteArray &bytes);

// Reads the header alone, up to the start of the first scan, from where the device stands: the
// size without a pixel decoded, and no more of the file read than the header takes. A header
// cut short or damaged gives an error.
JpegPicture readJpegHeader(QIODevice &device);

} // namespace wendrit
