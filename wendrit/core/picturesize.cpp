#include "picturesize.h"

#include "jpegdecoder.h"

#include <QFile>

namespace wendrit {

std::optional<QSize> gifSize(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(10);
    if (head.size() < 10)
        return std::nullopt;
    auto word = [&head](int at) {
        return int(quint8(head[at])) | (int(quint8(head[at + 1])) << 8);
    };
    return QSize(word(6), word(8));
}

JpegSize jpegSize(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("Datei nicht lesbar")};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return {std::nullopt, QStringLiteral("Leere Datei")};
    const JpegPicture picture = decodeJpeg(bytes, false);
    if (!picture.ok())
        return {std::nullopt, picture.error};
    return {picture.size, {}};
}

} // namespace wendrit
