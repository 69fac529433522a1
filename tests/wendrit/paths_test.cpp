#include "support/files.h"
#include "support/qtgtest.h"

#include "pictures.h"

#include "lineends.h"
#include "paths.h"
#include "picturesize.h"

#include <QTemporaryDir>

using namespace wendrit;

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
    for (const Case &c : cases)
        EXPECT_EQ(MakeRelativePath(c.document, c.target), c.expected) << c.name;
}

TEST(Paths, SplitAndParts) {
    QStringList list{"vorher"};
    SplitPath("c:\\a\\\\b/datei.htm", list);
    EXPECT_EQ(list, (QStringList{"vorher", "c:", "a", "", "b"}));
    EXPECT_EQ(fileNamePart("c:\\a/b\\x.htm"), QString("x.htm"));
    EXPECT_EQ(fileNamePart("x.htm"), QString("x.htm"));
    EXPECT_EQ(folderPart("/a/b/x.htm"), QString("/a/b/"));
    EXPECT_EQ(WithTrailingBackslash("/a/"), QString("/a/"));
    EXPECT_EQ(WithTrailingBackslash("c:\\a\\"), QString("c:\\a\\"));
    EXPECT_EQ(WithTrailingBackslash("/a"), QString("/a/"));
    EXPECT_TRUE(WindowsDirectory().endsWith("/wendrit/"));
}

TEST(Paths, HelpPageBesideTheProgram) {
    EXPECT_EQ(helpPagePath("/opt/bin/wendrit"), QString("/opt/bin/wendrit.htm"));
    EXPECT_EQ(helpPagePath("c:\\prog\\wendrit.exe"), QString("c:\\prog\\wendrit.htm"));
    EXPECT_EQ(helpPagePath("/opt/v1.2/wendrit"), QString("/opt/v1.2/wendrit.htm"));
}

TEST(LineEnds, LoneEndsBecomeCrLf) {
    EXPECT_EQ(crLfLineEnds("a\rb\nc\r\nd\n\r"), QString("a\r\nb\r\nc\r\nd\r\n\r\n"));
    EXPECT_EQ(withCrLfLines("a\nb"), QString("a\r\nb\r\n"));
    EXPECT_EQ(withCrLfLines(""), QString(""));
    EXPECT_EQ(withCrLfLines("a\r\n"), QString("a\r\n"));
}

using wendrit_testing::gifHeader;
using wendrit_testing::jpegBytes;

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
    const JpegSize ok = jpegSize(testing_support::writeFile(dir.filePath("a.jpg"), good));
    EXPECT_EQ(ok.size, QSize(33, 17));
    for (qsizetype cut : {qsizetype(0), qsizetype(20), good.size() / 2, good.size() - 2}) {
        const JpegSize bad =
            jpegSize(testing_support::writeFile(dir.filePath("b.jpg"), good.left(cut)));
        EXPECT_FALSE(bad.size) << cut;
        EXPECT_FALSE(bad.error.isEmpty()) << cut;
    }
    EXPECT_FALSE(jpegSize(testing_support::writeFile(dir.filePath("c.jpg"), "kein Bild")).size);
}
