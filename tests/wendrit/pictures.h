#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace wendrit_testing {

// The first bytes of a GIF file whose logical screen is width by height, padded to `size`.
inline QByteArray gifHeader(int width, int height, int size = 10) {
    QByteArray head("GIF89a");
    for (int v : {width, height})
        head.append(char(v & 0xFF)).append(char(v >> 8));
    return head.leftJustified(size, '\0');
}

// A real GIF: a logical screen of width by height holding one 1 by 1 picture.
inline QByteArray gifFile(int width, int height) {
    QByteArray bytes = gifHeader(width, height);
    bytes.append("\x80\x00\x00\x00\x00\x00\xff\xff\xff", 9);
    bytes.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b", 16);
    return bytes;
}

// A whole JPEG file of one colour, as Qt's writer makes it.
inline QByteArray jpegBytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

} // namespace wendrit_testing
