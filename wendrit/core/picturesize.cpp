#include "picturesize.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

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

namespace {

// libjpeg's own handler ends the process; this one jumps back to the caller instead.
struct ReturningErrors {
    jpeg_error_mgr base;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
    bool damaged = false;
};

void jumpBack(j_common_ptr info) {
    auto *errors = reinterpret_cast<ReturningErrors *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}

// A warning (a premature end above all) makes the picture unusable too.
void noteWarning(j_common_ptr info, int level) {
    auto *errors = reinterpret_cast<ReturningErrors *>(info->err);
    if (level < 0 && !errors->damaged) {
        errors->damaged = true;
        (*info->err->format_message)(info, errors->message);
    }
}

// Decodes the whole picture, as loading it would; only plain C objects live across the jump.
bool decode(const unsigned char *data, unsigned long size, ReturningErrors &errors, unsigned &width,
            unsigned &height) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpBack;
    errors.base.emit_message = noteWarning;
    JSAMPARRAY row = nullptr;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    width = info.image_width;
    height = info.image_height;
    jpeg_start_decompress(&info);
    row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                    info.output_width * info.output_components, 1);
    while (info.output_scanline < info.output_height && !errors.damaged)
        jpeg_read_scanlines(&info, row, 1);
    if (!errors.damaged)
        jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !errors.damaged;
}

} // namespace

JpegSize jpegSize(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("Datei nicht lesbar")};
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return {std::nullopt, QStringLiteral("Leere Datei")};
    ReturningErrors errors{};
    unsigned width = 0, height = 0;
    if (!decode(reinterpret_cast<const unsigned char *>(bytes.constData()),
                static_cast<unsigned long>(bytes.size()), errors, width, height))
        return {std::nullopt, QString::fromLocal8Bit(errors.message)};
    return {QSize(int(width), int(height)), {}};
}

} // namespace wendrit
