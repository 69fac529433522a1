#include "jpegdecoder.h"

#include "jpegreasons.h"
#include "picturesize.h"

#include <QIODevice>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// jpeglib.h first: jerror.h needs its types.
#include <jerror.h>

namespace wendrit {
namespace {

// libjpeg's own handler ends the process; this one jumps back to the caller instead. Only the
// message code is kept: the reason shown is a German one.
struct ReturningErrors {
    jpeg_error_mgr base;
    std::jmp_buf back;
    int code = -1; // the problem that stopped the decode
    bool tooLarge = false;
    bool tooManyScans = false;
    int scans = 0;
};

ReturningErrors &errorsOf(j_common_ptr info) {
    return *reinterpret_cast<ReturningErrors *>(info->err);
}

void noteScans(j_common_ptr info) {
    if (info->is_decompressor)
        errorsOf(info).scans = reinterpret_cast<j_decompress_ptr>(info)->input_scan_number;
}

void jumpBack(j_common_ptr info) {
    errorsOf(info).code = info->err->msg_code;
    noteScans(info);
    std::longjmp(errorsOf(info).back, 1);
}

// A warning (a premature end, data that make no sense) leaves the picture unusable, and going
// on would only decode the rest of the damage: stop at once.
void stopAtWarning(j_common_ptr info, int level) {
    if (level < 0)
        jumpBack(info);
}

// libjpeg reads every scan of a progressive picture inside jpeg_start_decompress; it asks the
// progress monitor before each row of blocks it reads.
void stopAtTooManyScans(j_common_ptr info) {
    noteScans(info);
    if (errorsOf(info).scans <= mostJpegScans)
        return;
    errorsOf(info).tooManyScans = true;
    std::longjmp(errorsOf(info).back, 1);
}

// Feeds libjpeg from a device a block at a time, so that reading the header reads no more of
// the file than the header takes. The end of the data is libjpeg's usual premature end.
struct DeviceSource {
    jpeg_source_mgr base;
    QIODevice *device;
    JOCTET block[4096];
};

void startSource(j_decompress_ptr) {}

boolean fillSource(j_decompress_ptr info) {
    auto *source = reinterpret_cast<DeviceSource *>(info->src);
    qint64 got =
        source->device->read(reinterpret_cast<char *>(source->block), sizeof source->block);
    if (got <= 0) {
        WARNMS(info, JWRN_JPEG_EOF);
        source->block[0] = JOCTET(0xFF);
        source->block[1] = JOCTET(JPEG_EOI);
        got = 2;
    }
    source->base.next_input_byte = source->block;
    source->base.bytes_in_buffer = size_t(got);
    return TRUE;
}

void skipSource(j_decompress_ptr info, long count) {
    auto *source = reinterpret_cast<DeviceSource *>(info->src);
    if (count <= 0)
        return;
    if (size_t(count) <= source->base.bytes_in_buffer) {
        source->base.next_input_byte += count;
        source->base.bytes_in_buffer -= size_t(count);
        return;
    }
    // Past the end the next fill reports the premature end.
    source->device->skip(count - qint64(source->base.bytes_in_buffer));
    source->base.bytes_in_buffer = 0;
}

void endSource(j_decompress_ptr) {}

void attachDevice(j_decompress_ptr info, DeviceSource &source, QIODevice &device) {
    source.base.init_source = startSource;
    source.base.fill_input_buffer = fillSource;
    source.base.skip_input_data = skipSource;
    source.base.resync_to_restart = jpeg_resync_to_restart;
    source.base.term_source = endSource;
    source.base.bytes_in_buffer = 0;
    source.base.next_input_byte = nullptr;
    source.device = &device;
    info->src = &source.base;
}

// Where the compressed bytes come from: a whole file in memory or a device read on demand.
struct Input {
    const unsigned char *data = nullptr;
    unsigned long size = 0;
    DeviceSource *source = nullptr;
    QIODevice *device = nullptr;
};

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
bool decode(const Input &input, ReturningErrors &errors, bool headerOnly, JpegPicture &picture) {
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpBack;
    errors.base.emit_message = stopAtWarning;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = stopAtTooManyScans;
    QImage *image = &picture.image;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &progress; // creating clears it
    if (input.device)
        attachDevice(&info, *input.source, *input.device);
    else
        jpeg_mem_src(&info, input.data, input.size);
    jpeg_read_header(&info, TRUE);
    picture.size = QSize(int(info.image_width), int(info.image_height));
    if (headerOnly) {
        jpeg_destroy_decompress(&info);
        return true;
    }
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
    // Before libjpeg's own buffers: a progressive picture keeps all of its coefficients.
    if (!pictureFitsInMemory(picture.size)) {
        errors.tooLarge = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_start_decompress(&info);
    const int components = info.output_components;
    *image = QImage(int(info.output_width), int(info.output_height),
                    components == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    if (image->isNull()) {
        errors.tooLarge = true;
        jpeg_destroy_decompress(&info);
        return false;
    }
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * components, 1);
    while (info.output_scanline < info.output_height) {
        const int y = int(info.output_scanline);
        jpeg_read_scanlines(&info, row, 1);
        copyRow(row[0], image->scanLine(y), info.output_width, components, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    errors.scans = info.input_scan_number;
    jpeg_destroy_decompress(&info);
    return true;
}

JpegPicture run(const Input &input, bool headerOnly) {
    JpegPicture picture;
    ReturningErrors errors{};
    if (!decode(input, errors, headerOnly, picture)) {
        if (errors.tooLarge)
            picture.error = pictureTooLarge(picture.size);
        else if (errors.tooManyScans)
            picture.error =
                QStringLiteral("Zu viele Durchläufe im Bild (mehr als %1)").arg(mostJpegScans);
        else
            picture.error = jpegReason(errors.code);
        picture.image = QImage();
    }
    picture.scans = errors.scans;
    return picture;
}

JpegPicture empty() {
    JpegPicture picture;
    picture.error = QStringLiteral("Leere Datei");
    return picture;
}

} // namespace

JpegPicture decodeJpeg(const QByteArray &bytes) {
    if (bytes.isEmpty())
        return empty();
    Input input;
    input.data = reinterpret_cast<const unsigned char *>(bytes.constData());
    input.size = static_cast<unsigned long>(bytes.size());
    return run(input, false);
}

JpegPicture readJpegHeader(QIODevice &device) {
    if (device.atEnd())
        return empty();
    DeviceSource source{};
    Input input;
    input.source = &source;
    input.device = &device;
    return run(input, true);
}

} // namespace wendrit
