#include "support/qtgtest.h"

#include "jpegdecoder.h"
#include "pictures.h"

#include <QBuffer>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

using namespace wendrit;

namespace {

// Left half red, right half blue; four rows of green at the bottom.
QImage pattern() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 16; ++y)
        for (int x = 8; x < 16; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    for (int y = 12; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, qRgb(0, 255, 0));
    return image;
}

QByteArray qtJpeg(const QImage &image, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPG");
    writer.setQuality(100);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

// A CMYK file as Adobe's programs write it: an Adobe marker and every value stored as 255 - ink.
QByteArray adobeCmykJpeg(const QImage &rgb) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(rgb.width()) * 4);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            const int k = 255 - std::max({qRed(c), qGreen(c), qBlue(c)});
            auto ink = [k](int v) { return k == 255 ? 0 : (255 - v - k) * 255 / (255 - k); };
            JSAMPLE *p = &row[std::size_t(x) * 4];
            p[0] = JSAMPLE(255 - ink(qRed(c)));
            p[1] = JSAMPLE(255 - ink(qGreen(c)));
            p[2] = JSAMPLE(255 - ink(qBlue(c)));
            p[3] = JSAMPLE(255 - k);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

void expectNear(QRgb actual, QRgb expected, const char *where) {
    const int tolerance = 24;
    EXPECT_NEAR(qRed(actual), qRed(expected), tolerance) << where;
    EXPECT_NEAR(qGreen(actual), qGreen(expected), tolerance) << where;
    EXPECT_NEAR(qBlue(actual), qBlue(expected), tolerance) << where;
}

} // namespace

TEST(JpegDecoder, ColourGreyAndCmykGiveTheirPixels) {
    const QImage colour = pattern();
    struct Case {
        const char *name;
        QByteArray bytes;
        QImage::Format format;
        QImage expected;
    };
    const std::vector<Case> cases = {
        {"baseline colour", qtJpeg(colour, false), QImage::Format_RGB32, colour},
        {"progressive colour", qtJpeg(colour, true), QImage::Format_RGB32, colour},
        {"grey", qtJpeg(colour.convertToFormat(QImage::Format_Grayscale8), false),
         QImage::Format_Grayscale8, colour.convertToFormat(QImage::Format_Grayscale8)},
        {"progressive grey", qtJpeg(colour.convertToFormat(QImage::Format_Grayscale8), true),
         QImage::Format_Grayscale8, colour.convertToFormat(QImage::Format_Grayscale8)},
        {"Adobe CMYK", adobeCmykJpeg(colour), QImage::Format_RGB32, colour},
    };
    for (const Case &c : cases) {
        const JpegPicture picture = decodeJpeg(c.bytes);
        ASSERT_TRUE(picture.ok()) << c.name << ": " << picture.error.toStdString();
        EXPECT_EQ(picture.size, QSize(16, 16)) << c.name;
        ASSERT_EQ(picture.image.format(), c.format) << c.name;
        // Sample away from the block edges, where JPEG blurs.
        for (QPoint at : {QPoint(2, 2), QPoint(13, 2), QPoint(2, 14), QPoint(13, 14)})
            expectNear(picture.image.pixel(at), c.expected.pixel(at), c.name);
    }
}

TEST(JpegDecoder, DamagedFilesGiveAnErrorAndNoPicture) {
    const QByteArray whole = qtJpeg(pattern(), false);
    // A header that claims 60000 by 60000 pixels: too large to hold, reported, nothing allocated.
    QByteArray huge = whole;
    const qsizetype sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    for (int i : {5, 7}) {
        huge[sof + i] = char(0xEA);
        huge[sof + i + 1] = char(0x60);
    }
    const struct {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a JPEG", QByteArray("GIF89a this is no JPEG")},
        {"cut short", whole.left(whole.size() / 2)},
        {"header only", whole.left(200)},
        {"too large", huge},
        {"too large, progressive", wendrit_testing::forgedJpeg(30000, 30000)},
    };
    for (const auto &c : cases) {
        const JpegPicture picture = decodeJpeg(c.bytes);
        EXPECT_FALSE(picture.ok()) << c.name;
        EXPECT_TRUE(picture.image.isNull()) << c.name;
    }
}

TEST(JpegDecoder, TheHeaderAloneGivesTheSize) {
    // A real picture of several megabytes: the header is all that is read of it.
    QImage noise(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
    for (bool progressive : {false, true}) {
        QByteArray bytes = qtJpeg(noise, progressive);
        ASSERT_GT(bytes.size(), 1000000);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const JpegPicture picture = readJpegHeader(buffer);
        ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
        EXPECT_EQ(picture.size, QSize(1200, 900));
        EXPECT_TRUE(picture.image.isNull());
        EXPECT_LT(buffer.pos(), 64 * 1024) << progressive;
    }

    const QByteArray whole = qtJpeg(pattern(), false);
    for (const QByteArray &bytes : {QByteArray(), whole.left(20), QByteArray("kein Bild")}) {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_FALSE(readJpegHeader(buffer).ok()) << bytes.size();
    }
}

// A file libjpeg refuses gives a short German reason, both when decoded and when only its header
// is read; libjpeg's English text never shows.
TEST(JpegDecoder, AFileThatCannotBeDecodedGivesAGermanReason) {
    const QByteArray whole = qtJpeg(pattern(), false);
    const auto at = [&whole](const char *marker) { return whole.indexOf(QByteArray(marker, 2)); };
    const auto forged = [&whole](qsizetype where, std::initializer_list<char> bytes) {
        QByteArray copy = whole;
        for (char b : bytes)
            copy[where++] = b;
        return copy;
    };
    const qsizetype frame = at("\xFF\xC0"), table = at("\xFF\xC4");
    ASSERT_GT(frame, 0);
    ASSERT_GT(table, 0);
    QByteArray twoStarts = whole;
    twoStarts.insert(2, "\xFF\xD8", 2);
    QByteArray bogusHuffman = whole;
    for (int i = 5; i < 21; ++i) // the code counts add up to more than 256
        bogusHuffman[table + i] = char(0xFF);
    const struct {
        const char *name;
        QByteArray bytes;
        bool header; // the header alone already fails
        QString reason;
    } cases[] = {
        {"not a JPEG", QByteArray("GIF89a\x10\x00\x10\x00 kein JPEG"), true, "Keine JPEG-Datei"},
        {"bogus Huffman table", bogusHuffman, true, "Fehlerhafte Tabelle im Bild"},
        {"cut short in the scan", whole.left(wendrit_testing::jpegHeaderEnd(whole) + 10), false,
         "Die Datei endet vorzeitig"},
        {"header cut short", whole.left(frame + 6), true, "Die Datei endet vorzeitig"},
        {"lossless process", forged(frame + 1, {char(0xC3)}), true,
         "Diese Art von JPEG-Datei wird nicht unterstützt"},
        {"frame of wrong length", forged(frame + 3, {0x12}), true,
         "Fehlerhafter Aufbau der JPEG-Datei"},
        {"no lines", forged(frame + 5, {0, 0}), true, "Fehlerhafter Aufbau der JPEG-Datei"},
        {"two starts", twoStarts, true, "Fehlerhafter Aufbau der JPEG-Datei"},
        {"unknown JFIF version", forged(11, {2}), true, "Bild beschädigt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const JpegPicture decoded = decodeJpeg(c.bytes);
        EXPECT_EQ(decoded.error, c.reason);
        EXPECT_TRUE(decoded.image.isNull());
        QByteArray copy = c.bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        const JpegPicture header = readJpegHeader(buffer);
        EXPECT_EQ(header.error, c.header ? c.reason : QString());
    }
}
