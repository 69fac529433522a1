#include "jpegdecoder.h"

#include <QImageReader>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace wendrit {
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

// The same ceiling Qt's own readers keep, so that a forged header cannot exhaust memory.
bool fitsInMemory(unsigned width, unsigned height) {
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return limit <= 0 || qint64(width) * qint64(height) * 4 <= limit;
}

void copyRow(const JSAMPLE *row, uchar *line, unsigned width, int components, bool adobe) {
    if (components == 1) {
        std::copy(row, row + width, line);
        return;
    }
    auto *pixels = reinterpret_cast<QRgb *>(line);
    for (unsigned x = 0; x < width; ++x) {
        const JSAMPLE *p = row + x * components;
        if (components == 3) {
            pixels[x] = qRgb(p[0], p[1], p[2]);
            continue;
        }
        // Adobe stores CMYK inverted: each stored value is already 255 - ink.
        int c = p[0], m = p[1], y = p[2], k = p[3];
        if (!adobe) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        pixels[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Only plain C objects live across the jump; the picture is filled through a raw pointer.
bool decode(const unsigned char *data, unsigned long size, ReturningErrors &errors, bool keepPixels,
            JpegPicture &picture) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpBack;
    errors.base.emit_message = noteWarning;
    QImage *image = &picture.image;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    picture.size = QSize(int(info.image_width), int(info.image_height));
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        info.out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        info.out_color_space = JCS_CMYK;
        break;
    default:
        info.out_color_space = JCS_RGB;
        break;
    }
    if (keepPixels && !fitsInMemory(info.image_width, info.image_height)) {
        std::snprintf(errors.message, sizeof errors.message, "Bild zu gross (%ux%u)",
                      info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    const int components = info.output_components;
    if (keepPixels) {
        *image = QImage(int(info.output_width), int(info.output_height),
                        components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        if (image->isNull()) {
            std::snprintf(errors.message, sizeof errors.message, "Bild zu gross");
            jpeg_destroy_decompress(&info);
            return false;
        }
    }
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * components, 1);
    while (info.output_scanline < info.output_height && !errors.damaged) {
        const int y = int(info.output_scanline);
        jpeg_read_scanlines(&info, row, 1);
        if (keepPixels)
            copyRow(row[0], image->scanLine(y), info.output_width, components,
                    info.saw_Adobe_marker);
    }
    if (!errors.damaged)
        jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return !errors.damaged;
}

} // namespace

JpegPicture decodeJpeg(const QByteArray &bytes, bool keepPixels) {
    JpegPicture picture;
    if (bytes.isEmpty()) {
        picture.error = QStringLiteral("Leere Datei");
        return picture;
    }
    ReturningErrors errors{};
    if (!decode(reinterpret_cast<const unsigned char *>(bytes.constData()),
                static_cast<unsigned long>(bytes.size()), errors, keepPixels, picture)) {
        picture.error = QString::fromLocal8Bit(errors.message);
        if (picture.error.isEmpty())
            picture.error = QStringLiteral("Bild beschädigt");
        picture.image = QImage();
    }
    return picture;
}

} // namespace wendrit
