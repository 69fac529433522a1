#include "support/qtgtest.h"

#include "jpegdecoder.h"
#include "libjpegfiles.h"
#include "pictures.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <vector>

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
    return wendrit_testing::libjpegFile(rgb.size(), 4, [&rgb](int y, unsigned char *row) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            const int k = 255 - std::max({qRed(c), qGreen(c), qBlue(c)});
            auto ink = [k](int v) { return k == 255 ? 0 : (255 - v - k) * 255 / (255 - k); };
            unsigned char *p = row + std::size_t(x) * 4;
            p[0] = static_cast<unsigned char>(255 - ink(qRed(c)));
            p[1] = static_cast<unsigned char>(255 - ink(qGreen(c)));
            p[2] = static_cast<unsigned char>(255 - ink(qBlue(c)));
            p[3] = static_cast<unsigned char>(255 - k);
        }
    });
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

// Every scan walks the whole picture again, so a small file of one scan written ten thousand
// times would hold the program for minutes: a scan that makes no sense stops the decode at once,
// and so does the first scan beyond the limit.
TEST(JpegDecoder, AFileOfManyScansStopsEarly) {
    using namespace wendrit_testing;
    const QImage grey = pattern().convertToFormat(QImage::Format_Grayscale8);
    // Its first scan holds the DC coefficients whole: libjpeg takes it again without complaint.
    const QByteArray plain = greyJpeg(grey, greyScript(2));
    const QString tooMany = QString("Zu viele Durchläufe im Bild (mehr als %1)").arg(mostJpegScans);
    const struct {
        const char *name;
        QByteArray bytes;
        QString reason;
        int scans; // the most that may be read before the decode stops
    } cases[] = {
        {"a scan repeated", withFirstScanRepeated(plain, 10000), tooMany, mostJpegScans + 1},
        {"a scan one too many", greyJpeg(grey, greyScript(mostJpegScans + 1)), tooMany,
         mostJpegScans + 1},
        // The colour picture's first scan leaves the DC coefficients' lowest bit to a later
        // one: read again, it contradicts that.
        {"a scan repeated out of order", withFirstScanRepeated(qtJpeg(pattern(), true), 10000),
         "Beschädigte Bilddaten", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const JpegPicture picture = decodeJpeg(c.bytes);
        EXPECT_EQ(picture.error, c.reason);
        EXPECT_TRUE(picture.image.isNull());
        EXPECT_GT(picture.scans, 1);
        EXPECT_LE(picture.scans, c.scans);
    }
}

// Up to the limit, however the scans are cut, the picture is whole.
TEST(JpegDecoder, AsManyScansAsAllowedStillGiveThePicture) {
    using namespace wendrit_testing;
    const QImage grey = pattern().convertToFormat(QImage::Format_Grayscale8);
    const struct {
        const char *name;
        QByteArray bytes;
        int scans;
    } cases[] = {
        {"two scans", greyJpeg(grey, greyScript(2)), 2},
        {"a band per coefficient", greyJpeg(grey, greyScript(64)), 64},
        {"as many as allowed", greyJpeg(grey, greyScript(mostJpegScans)), mostJpegScans},
        {"a scan repeated a few times", withFirstScanRepeated(greyJpeg(grey, greyScript(2)), 50),
         52},
        {"libjpeg's own progression", qtJpeg(pattern(), true), 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const JpegPicture picture = decodeJpeg(c.bytes);
        ASSERT_TRUE(picture.ok()) << picture.error.toStdString();
        EXPECT_EQ(picture.scans, c.scans);
        const QImage expected =
            picture.image.format() == QImage::Format_Grayscale8 ? grey : pattern();
        for (QPoint at : {QPoint(2, 2), QPoint(13, 2), QPoint(2, 14), QPoint(13, 14)})
            expectNear(picture.image.pixel(at), expected.pixel(at), c.name);
    }
}
