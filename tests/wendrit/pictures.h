#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QRect>

namespace wendrit_testing {

// The first bytes of a GIF file whose logical screen is width by height, padded to `size`.
inline QByteArray gifHeader(int width, int height, int size = 10) {
    QByteArray head("GIF89a");
    for (int v : {width, height})
        head.append(char(v & 0xFF)).append(char(v >> 8));
    return head.leftJustified(size, '\0');
}

// A whole GIF file: a logical screen of width by height with a global table of two colours,
// then, after an optional graphic control extension, one picture placed at `image` whose data is
// a single pixel.
inline QByteArray gifFile(int width, int height, QRect image = QRect(0, 0, 1, 1),
                          bool extension = false) {
    QByteArray bytes = gifHeader(width, height);
    bytes.append("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9);
    if (extension)
        bytes.append("\x21\xf9\x04\x00\x00\x00\x00\x00", 8);
    bytes.append(',');
    for (int v : {image.x(), image.y(), image.width(), image.height()})
        bytes.append(char(v & 0xFF)).append(char(v >> 8));
    bytes.append("\x00\x02\x02\x44\x01\x00\x3b", 7);
    return bytes;
}

// A whole JPEG file of one colour, as Qt's writer makes it.
inline QByteArray jpegBytes(int width, int height, bool progressive = false,
                            Qt::GlobalColor colour = Qt::blue) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A small progressive JPEG file whose header claims width by height pixels; its scans hold far
// less. Decoding it would keep coefficients for the whole claimed size.
inline QByteArray forgedJpeg(int width, int height) {
    QByteArray bytes = jpegBytes(16, 16, true, Qt::darkGreen);
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC2", 2));
    if (frame < 0)
        return {};
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

// Where the header ends: just after the start-of-scan segment.
inline qsizetype jpegHeaderEnd(const QByteArray &bytes) {
    const qsizetype scan = bytes.indexOf(QByteArray("\xFF\xDA", 2));
    if (scan < 0)
        return -1;
    return scan + 2 + ((quint8(bytes[scan + 2]) << 8) | quint8(bytes[scan + 3]));
}

} // namespace wendrit_testing
