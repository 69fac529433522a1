/*
 * Tests the INI profile functions in platform::profile against files in a temporary directory. A
 * new write creates the section and key with CR LF line ends. Reads match section and key names
 * without regard to case or surrounding blanks, and return values cut to 1023 characters. A write
 * changes only the key's own line, or adds that line, and leaves every other byte alone. Only the
 * bare-name test writes outside the temporary directory, and it removes its file afterwards.
 */
#include "platform/runtime/paths.h"
#include "platform/runtime/profile.h"

#include "support/files.h"
#include "support/qtgtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace platform;
using testing_support::readFile;
using testing_support::writeFile;

namespace {

class ProfileTest : public ::testing::Test {
protected:
    // Names a file inside the fixture's temporary directory, "test.ini" by default, so each test
    // starts with no file and leaves none behind.
    QString path(const char *name = "test.ini") { return dir.filePath(name); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ProfileTest, ANewFileHoldsTheSectionAndTheKey) {
    ASSERT_TRUE(profile::writeString(path(), "Optionen", "BRS", "/usr/bin/browser"));
    EXPECT_EQ(readFile(path()), QByteArray("[Optionen]\r\nBRS=/usr/bin/browser\r\n"));
    // An empty value still gets its own "BRS=" line under the section.
    ASSERT_TRUE(profile::writeString(path("leer.ini"), "Optionen", "BRS", ""));
    EXPECT_EQ(readFile(path("leer.ini")), QByteArray("[Optionen]\r\nBRS=\r\n"));
}

TEST_F(ProfileTest, ReadingMatchesNamesWithoutRegardToCase) {
    // LF and CR LF ends, a comment line, blanks inside the brackets and around key and value, and
    // an earlier section holding the same key all appear here; the reads must pick the right
    // section and trim the blanks.
    writeFile(path(),
              "; note\n[andere]\nBRS=falsch\n[ optionen ]\r\nfoo=1\r\n  brs =  /opt/b x  \r\n");
    struct Case {
        const char *section, *key, *expected;
    } cases[] = {{"Optionen", "BRS", "/opt/b x"}, {"OPTIONEN", "Brs", "/opt/b x"},
                 {"Optionen", "foo", "1"},        {"Optionen", "fehlt", "vorgabe"},
                 {"fehlt", "BRS", "vorgabe"},     {"andere", "brs", "falsch"}};
    // A missing key or a missing section both give the default passed in, here "vorgabe".
    for (const Case &c : cases)
        EXPECT_EQ(profile::readString(path(), c.section, c.key, "vorgabe"), QString(c.expected))
            << c.section << " " << c.key;
    // A file that does not exist, read with no default given, gives an empty string.
    EXPECT_EQ(profile::readString(path("fehlt.ini"), "Optionen", "BRS"), QString());
}

TEST_F(ProfileTest, ALongValueReadsBackAsItsFirst1023Characters) {
    // The 'y' at index 1022 is the last of the 1023 characters kept (indices 0 to 1022), so a cut
    // one character short would lose it.
    const QString value = QString(1100, u'x').replace(1022, 1, u'y');
    ASSERT_TRUE(profile::writeString(path(), "Optionen", "BRS", value));
    const QString back = profile::readString(path(), "Optionen", "BRS");
    EXPECT_EQ(back.size(), 1023);
    EXPECT_EQ(back, value.left(1023));
}

TEST_F(ProfileTest, WritingOneKeyKeepsEveryOtherLineByteForByte) {
    // Existing lines keep their own LF or CR LF and their non-ASCII byte, while every line the
    // write adds ends in CR LF; a file whose last line lacks an end first gets CR LF.
    struct Case {
        const char *before, *after;
    } cases[] = {
        // the key replaced in place, its line end kept
        {"[a]\nx=1\n[Optionen]\r\nBRS=alt\nZ=\xe4\r\n",
         "[a]\nx=1\n[Optionen]\r\nBRS=neu\nZ=\xe4\r\n"},
        {"[OPTIONEN]\r\nbrs = alt", "[OPTIONEN]\r\nBRS=neu"},
        // a missing key goes behind the section's last line
        {"[Optionen]\nX=1\n\n[b]\ny=2\n", "[Optionen]\nX=1\nBRS=neu\r\n\n[b]\ny=2\n"},
        {"[Optionen]\nX=1", "[Optionen]\nX=1\r\nBRS=neu\r\n"},
        // a missing section goes at the end
        {"[b]\ny=2", "[b]\ny=2\r\n[Optionen]\r\nBRS=neu\r\n"},
        {"[b]\ny=2\n", "[b]\ny=2\n[Optionen]\r\nBRS=neu\r\n"},
    };
    for (const Case &c : cases) {
        writeFile(path(), c.before);
        ASSERT_TRUE(profile::writeString(path(), "Optionen", "BRS", "neu"));
        EXPECT_EQ(readFile(path()), QByteArray(c.after)) << c.before;
    }
}

TEST_F(ProfileTest, AValueThatCannotStandOnOneLineIsRefusedAndTheFileKept) {
    writeFile(path(), "[Optionen]\r\nBRS=alt\r\n");
    // Each value is refused, and after all three attempts the file still holds its original bytes.
    for (const QString &value :
         {QString("a\r\n[b]"), QString("a\nX=1"), QString::fromUtf16(u"\u221e")})
        EXPECT_FALSE(profile::writeString(path(), "Optionen", "BRS", value));
    EXPECT_EQ(readFile(path()), QByteArray("[Optionen]\r\nBRS=alt\r\n"));
}

TEST_F(ProfileTest, AFileThatCannotBeWrittenGivesFalse) {
    writeFile(path(), "x");
    // path() is an ordinary file, so no file can be created beneath it; the write fails and the
    // existing file stays as it was.
    EXPECT_FALSE(profile::writeString(path() + "/unter.ini", "Optionen", "BRS", "neu"));
    EXPECT_EQ(readFile(path()), QByteArray("x"));
}

TEST_F(ProfileTest, ABareNameLivesInTheWindowsDirectory) {
    // A path with a directory part is returned unchanged, while a bare name is placed in
    // windowsDirectory().
    EXPECT_EQ(profile::location("quorrel.INI"), QDir(windowsDirectory()).filePath("quorrel.INI"));
    EXPECT_EQ(profile::location(path()), path());
    ASSERT_TRUE(profile::writeString("profiltest.ini", "s", "k", "v"));
    EXPECT_EQ(readFile(QDir(windowsDirectory()).filePath("profiltest.ini")),
              QByteArray("[s]\r\nk=v\r\n"));
    QFile::remove(QDir(windowsDirectory()).filePath("profiltest.ini"));
}
