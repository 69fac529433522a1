/*
 * Checks the path helpers, line-end conversion and the GIF and JPEG size readers against tables of
 * inputs and the result each must give. The picture tests write bytes built by pictures.h into a
 * temporary folder and read the sizes back, so no picture files ship with the tests. Two tests
 * change Qt's process-wide image allocation limit. Each puts the earlier limit back at its end,
 * and only non-fatal checks come between the change and the restore, so every later test sees the
 * limit unchanged.
 */
#include "support/files.h"
#include "support/qtgtest.h"

#include "pictures.h"

#include "paths.h"
#include "picturesize.h"

#include "platform/runtime/paths.h"
#include "platform/text/lineends.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace wendrit;

// Only the target's folder is expected, never its file name. The same folder gives an empty
// string. A target on another drive gives its whole folder with forward slashes. With no document
// name, the target's folder comes back unchanged, backslashes included. "Web" against "web" counts
// as a different folder, so the result climbs one level and comes down again.
TEST(Paths, MakeRelativePathTable) {
    struct Case {
        const char *name;
        QString document, target, expected;
    };
    const std::vector<Case> cases = {
        {"same folder", "c:\\web\\page.htm", "c:\\web\\a.gif", ""},
        {"up one", "c:\\web\\sub\\page.htm", "c:\\web\\img\\a.gif", "../img/"},
        {"down", "c:\\web\\page.htm", "c:\\web\\img\\x\\a.gif", "img/x/"},
        {"two up", "c:\\web\\sub\\x\\page.htm", "c:\\web\\a.gif", "../../"},
        {"other drive", "c:\\web\\page.htm", "d:\\pics\\a.gif", "d:/pics/"},
        {"unnamed", "", "c:\\web\\img\\a.gif", "c:\\web\\img\\"},
        {"case differs", "c:\\Web\\page.htm", "c:\\web\\a.gif", "../web/"},
        {"host paths", "/home/u/site/page.htm", "/home/u/bilder/a.gif", "../bilder/"},
        {"mixed separators", "/home/u\\site/page.htm", "/home/u/site\\img/a.gif", "img/"},
    };
    // Each row's name goes into the failure message, so a failing row is named.
    for (const Case &c : cases)
        EXPECT_EQ(MakeRelativePath(c.document, c.target), c.expected) << c.name;
}

TEST(Paths, SplitAndParts) {
    // The list starts with an entry so the test shows that SplitPath appends to the list rather
    // than replacing it.
    QStringList list{"vorher"};
    // The doubled backslash gives an empty part, and the file name after the last separator is not
    // added.
    SplitPath("c:\\a\\\\b/datei.htm", list);
    EXPECT_EQ(list, (QStringList{"vorher", "c:", "a", "", "b"}));
    // Either separator ends the folder. A name with no separator comes back whole.
    EXPECT_EQ(platform::fileNamePart("c:\\a/b\\x.htm"), QString("x.htm"));
    EXPECT_EQ(platform::fileNamePart("x.htm"), QString("x.htm"));
    EXPECT_EQ(folderPart("/a/b/x.htm"), QString("/a/b/"));
    // A path that already ends in either separator is left as it is. Otherwise a forward slash is
    // appended, as the next check shows.
    EXPECT_EQ(WithTrailingBackslash("/a/"), QString("/a/"));
    EXPECT_EQ(WithTrailingBackslash("c:\\a\\"), QString("c:\\a\\"));
    EXPECT_EQ(WithTrailingBackslash("/a"), QString("/a/"));
    EXPECT_TRUE(WindowsDirectory().endsWith("/wendrit/"));
}

// The program's extension is replaced by ".htm", or ".htm" is added when there is none. The dot in
// the folder "v1.2" is not taken as an extension.
TEST(Paths, HelpPageBesideTheProgram) {
    EXPECT_EQ(helpPagePath("/opt/bin/wendrit"), QString("/opt/bin/wendrit.htm"));
    EXPECT_EQ(helpPagePath("c:\\prog\\wendrit.exe"), QString("c:\\prog\\wendrit.htm"));
    EXPECT_EQ(helpPagePath("/opt/v1.2/wendrit"), QString("/opt/v1.2/wendrit.htm"));
}

// A lone CR and a lone LF each become CRLF. "\n\r" is two line ends, not one. The LastLineEnded
// form also ends the last line, but the empty text stays empty.
TEST(LineEnds, LoneEndsBecomeCrLf) {
    EXPECT_EQ(platform::crlfEverywhere("a\rb\nc\r\nd\n\r"), QString("a\r\nb\r\nc\r\nd\r\n\r\n"));
    EXPECT_EQ(platform::crlfEverywhereLastLineEnded("a\nb"), QString("a\r\nb\r\n"));
    EXPECT_EQ(platform::crlfEverywhereLastLineEnded(""), QString(""));
    EXPECT_EQ(platform::crlfEverywhereLastLineEnded("a\r\n"), QString("a\r\n"));
}

using wendrit_testing::gifFile;
using wendrit_testing::gifHeader;
using wendrit_testing::jpegBytes;

// The sizes come from the header alone. 65535 checks the top of the 16-bit range. A six-byte
// signature and a missing file both give nullopt.
TEST(PictureSize, GifHeader) {
    QTemporaryDir dir;
    auto write = [&](const char *name, const QByteArray &bytes) {
        return testing_support::writeFile(dir.filePath(name), bytes);
    };
    EXPECT_EQ(gifSize(write("a.gif", gifHeader(640, 480))), QSize(640, 480));
    EXPECT_EQ(gifSize(write("b.gif", gifHeader(65535, 1))), QSize(65535, 1));
    EXPECT_EQ(gifSize(write("c.gif", "GIF89a")), std::nullopt);
    EXPECT_EQ(gifSize(dir.filePath("fehlt.gif")), std::nullopt);
}

TEST(PictureSize, JpegHeaderAndDamage) {
    QTemporaryDir dir;
    const QByteArray good = jpegBytes(33, 17);
    ASSERT_GT(good.size(), 200);
    // The offset just past the start-of-scan segment. The asserts keep each cut below inside the
    // file and past its first 20 bytes.
    const qsizetype headerEnd = wendrit_testing::jpegHeaderEnd(good);
    ASSERT_GT(headerEnd, 20);
    ASSERT_LT(headerEnd, good.size() - 4);
    const JpegSize ok = jpegSize(testing_support::writeFile(dir.filePath("a.jpg"), good));
    EXPECT_EQ(ok.size, QSize(33, 17));
    // A header cut short is damaged; the pixels after a whole header are not looked at.
    for (qsizetype cut : {qsizetype(0), qsizetype(20), headerEnd - 1}) {
        const JpegSize bad =
            jpegSize(testing_support::writeFile(dir.filePath("b.jpg"), good.left(cut)));
        EXPECT_FALSE(bad.size) << cut;
        EXPECT_FALSE(bad.error.isEmpty()) << cut;
    }
    // A cut exactly at the header's end, one halfway, and one two bytes short of the file's end:
    // the size is still read and no error is set.
    for (qsizetype cut : {headerEnd, (headerEnd + good.size()) / 2, good.size() - 2}) {
        const JpegSize cutPixels =
            jpegSize(testing_support::writeFile(dir.filePath("b.jpg"), good.left(cut)));
        EXPECT_EQ(cutPixels.size, QSize(33, 17)) << cut;
        EXPECT_TRUE(cutPixels.error.isEmpty()) << cut;
    }
    EXPECT_FALSE(jpegSize(testing_support::writeFile(dir.filePath("c.jpg"), "kein Bild")).size);

    // A forged header of 1 KB claiming 30000 x 30000: its size, without decoding anything.
    const QByteArray forged = wendrit_testing::forgedJpeg(30000, 30000);
    // The file stays under 2000 bytes, so the 30000 x 30000 it reports can only come from the
    // header.
    ASSERT_LT(forged.size(), 2000);
    EXPECT_EQ(jpegSize(testing_support::writeFile(dir.filePath("d.jpg"), forged)).size,
              QSize(30000, 30000));
}

// Where the logical screen has a zero side, gifPictureSize takes that side from the first image's
// far edge. The rectangle (2, 1, 5, 3) gives 2+5 = 7 and 1+3 = 4, so "no screen" gives 7x4, and
// "no screen width" keeps height 9 and takes width 7. gifSize always reports the header's own
// values.
TEST(PictureSize, GifAsShownTakesTheFirstImageWhereTheScreenHasNoSide) {
    QTemporaryDir dir;
    auto write = [&](const char *name, const QByteArray &bytes) {
        return testing_support::writeFile(dir.filePath(name), bytes);
    };
    const struct {
        const char *name;
        QByteArray bytes;
        std::optional<QSize> shown, header;
    } cases[] = {
        {"screen", gifFile(640, 480, {2, 1, 5, 3}, true), QSize(640, 480), QSize(640, 480)},
        {"no screen", gifFile(0, 0, {2, 1, 5, 3}, true), QSize(7, 4), QSize(0, 0)},
        {"no screen width", gifFile(0, 9, {2, 1, 5, 3}), QSize(7, 9), QSize(0, 9)},
        {"no image", gifHeader(0, 0, 13) + ";", QSize(0, 0), QSize(0, 0)},
        {"too short", "GIF89a", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        const QString path = write(c.name, c.bytes);
        EXPECT_EQ(gifPictureSize(path), c.shown) << c.name;
        EXPECT_EQ(gifSize(path), c.header) << c.name;
    }
}

// 8192 x 8192 is exactly 64 Mi pixels, so one more row goes past the 256 MB ceiling. A zero size
// fits.
TEST(PictureSize, PicturesBeyondTheBoundAreNotDecoded) {
    const int ceiling = QImageReader::allocationLimit();
    struct Case {
        QSize size;
        bool fits;
    };
    // A ceiling of 256 MB holds 64 megapixels; without one the bound is 100 megapixels.
    QImageReader::setAllocationLimit(256);
    for (const Case &c : {Case{{8192, 8192}, true}, Case{{8192, 8193}, false},
                          Case{{65535, 65535}, false}, Case{{0, 0}, true}})
        EXPECT_EQ(pictureFitsInMemory(c.size), c.fits) << c.size.width() << "x" << c.size.height();
    // A limit of 0 removes Qt's limit. 10000 x 10000 is exactly 100 megapixels, and one row more
    // is refused.
    QImageReader::setAllocationLimit(0);
    for (const Case &c :
         {Case{{10000, 10000}, true}, Case{{10000, 10001}, false}, Case{{65535, 65535}, false}})
        EXPECT_EQ(pictureFitsInMemory(c.size), c.fits) << c.size.width() << "x" << c.size.height();
    QImageReader::setAllocationLimit(ceiling);
}

// The README names the viewers' bound by a pixel count and by examples; they hold for the
// bound the viewers keep at Qt's own allocation limit.
TEST(PictureSize, TheReadmeStatesTheBoundTheViewersKeep) {
    QFile readme(QStringLiteral(EDITORS_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly)) << readme.fileName().toStdString();
    // simplified() turns the README's line breaks and runs of spaces into single spaces, so the
    // sentence matches however the README wraps it.
    const QString text = QString::fromUtf8(readme.readAll()).simplified();
    const QRegularExpressionMatch stated =
        QRegularExpression(
            R"(picture viewers refuse a picture of more than ([\d,]+) pixels \(([^)]*) is shown, ([^)]*) are refused\))")
            .match(text);
    ASSERT_TRUE(stated.hasMatch());
    // The thousands separators are removed before parsing.
    const qint64 most = stated.captured(1).remove(u',').toLongLong();
    // Collects every "W x H" pair in a list, in order.
    const auto sizes = [](const QString &list) {
        QList<QSize> out;
        auto found = QRegularExpression(R"((\d+) x (\d+))").globalMatch(list);
        while (found.hasNext()) {
            const QRegularExpressionMatch m = found.next();
            out << QSize(m.captured(1).toInt(), m.captured(2).toInt());
        }
        return out;
    };
    const QList<QSize> shown = sizes(stated.captured(2)), refused = sizes(stated.captured(3));
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_FALSE(refused.isEmpty());
    EXPECT_TRUE(refused.contains(QSize(9000, 9000)));

    const int ceiling = QImageReader::allocationLimit();
    // Qt's default ceiling is 128 MB unless the environment variable sets another.
    if (qEnvironmentVariableIsEmpty("QT_IMAGEIO_MAXALLOC"))
        EXPECT_EQ(ceiling, 128);
    // The ceiling is pinned to 128, so the checks below hold even when the environment changed the
    // default.
    QImageReader::setAllocationLimit(128);
    // A single row of exactly the stated count fits and one pixel more does not, so the README
    // states the exact bound, not a rounded one.
    EXPECT_TRUE(pictureFitsInMemory(QSize(int(most), 1)));
    EXPECT_FALSE(pictureFitsInMemory(QSize(int(most) + 1, 1)));
    for (QSize size : shown)
        EXPECT_TRUE(pictureFitsInMemory(size)) << size.width() << "x" << size.height();
    for (QSize size : refused)
        EXPECT_FALSE(pictureFitsInMemory(size)) << size.width() << "x" << size.height();
    QImageReader::setAllocationLimit(ceiling);
}
