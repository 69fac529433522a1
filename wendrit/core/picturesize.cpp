/*
 * Reads picture sizes from file headers without decoding any pixels. For GIF it uses the screen
 * descriptor, and the first image descriptor when a side is 0; for JPEG it uses readJpegHeader. It
 * also checks a size against a fixed pixel ceiling and Qt's reader allocation limit. Failures come
 * back as an empty optional or an error text.
 */
#include "picturesize.h"

#include "jpegdecoder.h"

#include <QFile>
#include <QImageReader>

namespace wendrit {
namespace {

// Reads a little-endian 16-bit value at byte offset at; callers check beforehand that both bytes
// exist.
int word(const QByteArray &bytes, int at) {
    return int(quint8(bytes[at])) | (int(quint8(bytes[at + 1])) << 8);
}

// The first image's right and bottom edge, from its descriptor; the colour table and the
// extension blocks before it are skipped unread.
std::optional<QSize> firstImageEdge(QIODevice &file, quint8 screenFlags) {
    // Bit 7 marks a global colour table of 3 × 2^(n+1) bytes, where n is the low three bits; n = 7
    // skips 768 bytes.
    if ((screenFlags & 0x80) != 0)
        file.skip(3 << ((screenFlags & 7) + 1));
    char introducer = 0;
    while (file.getChar(&introducer)) {
        if (introducer == ',') {
            const QByteArray descriptor = file.read(8);
            if (descriptor.size() < 8)
                return std::nullopt;
            // The descriptor holds left, top, width and height, and each edge is the position plus
            // the extent.
            return QSize(word(descriptor, 0) + word(descriptor, 4),
                         word(descriptor, 2) + word(descriptor, 6));
        }
        if (introducer != '!' || file.skip(1) != 1) // the extension's label
            return std::nullopt;
        char length = 0;
        // Sub-blocks are each a length byte followed by that many bytes, and a zero length ends
        // the extension.
        do {
            if (!file.getChar(&length))
                return std::nullopt;
            file.skip(quint8(length));
        } while (length != 0);
    }
    return std::nullopt;
}

std::optional<QSize> readGif(const QString &path, bool asShown) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(10);
    if (head.size() < 10)
        return std::nullopt;
    QSize size(word(head, 6), word(head, 8));
    char flags = 0;
    // The first image is read only when a side of the screen is empty; the flags byte follows the
    // 10-byte header, and two more bytes are skipped before the colour table.
    if (!asShown || !size.isEmpty() || !file.getChar(&flags) || !file.skip(2))
        return size;
    if (const auto edge = firstImageEdge(file, quint8(flags))) {
        if (size.width() == 0)
            size.setWidth(edge->width());
        if (size.height() == 0)
            size.setHeight(edge->height());
    }
    return size;
}

} // namespace

std::optional<QSize> gifSize(const QString &path) {
    return readGif(path, false);
}

std::optional<QSize> gifPictureSize(const QString &path) {
    return readGif(path, true);
}

JpegSize jpegSize(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("Datei nicht lesbar")};
    const JpegPicture picture = readJpegHeader(file);
    if (!picture.ok())
        return {std::nullopt, picture.error};
    return {picture.size, {}};
}

bool pictureFitsInMemory(QSize size) {
    const qint64 pixels = qint64(size.width()) * qint64(size.height());
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // allocationLimit is in megabytes, and 0 turns it off. For example, 8000 × 6000 is 48 million
    // pixels, which needs 192,000,000 bytes and fits a 256 MB limit of 268,435,456.
    return pixels <= maxPicturePixels && (limit <= 0 || pixels * 4 <= limit);
}

QString pictureTooLarge(QSize size) {
    return QStringLiteral("Bild zu gross (%1x%2)").arg(size.width()).arg(size.height());
}

} // namespace wendrit
