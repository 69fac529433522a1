/*
 * Tests two functions. replaceInBytes rewrites a raw byte buffer so that only the matched runs
 * change. replaceInFile applies that to a file on disk: it returns std::nullopt on success, or a
 * failure whose reading and notAFile flags say whether reading or writing failed and whether the
 * path was something other than a regular file. The file tests check that symbolic links,
 * permissions and unwritable folders are respected, that a failure leaves the file whole, and that
 * no temporary file is left behind.
 */
#include "support/fifo.h"
#include "support/files.h"
#include "support/limits.h"
#include "support/qtgtest.h"

#include "filereplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace wendrit;

TEST(FileReplace, OnlyTheReplacedRunsChange) {
    // The search text, given as UTF-8, matches the file's single-byte code-page bytes F6 DF in the
    // umlaut case, so the file bytes are not read as UTF-8.
    const struct {
        const char *name;
        QByteArray bytes;
        const char *find;
        const char *by;
        bool matchCase;
        QByteArray expected;
    } cases[] = {
        {"LF lines stay LF", "<title>A</title>\nx\n", "title", "TITLE", true,
         "<TITLE>A</TITLE>\nx\n"},
        {"CR alone and NUL bytes stay", QByteArray("a\rb\0c\r\nd", 8), "b", "B", true,
         QByteArray("a\rB\0c\r\nd", 8)},
        {"no final line end added", "Titel", "Titel", "Kopf", true, "Kopf"},
        {"case blind", "Titel TITEL titel", "Titel", "Kopf", false, "Kopf Kopf Kopf"},
        {"case exact", "Titel TITEL titel", "Titel", "Kopf", true, "Kopf TITEL titel"},
        {"umlauts in the code page",
         "Gr\xF6\xDF"
         "e",
         "\xC3\xB6\xC3\x9F", "ss", true, "Grsse"},
        {"bytes above 127 and C1 stay", "\x80\x81\x8D\xFF x", "x", "y", true, "\x80\x81\x8D\xFF y"},
        {"empty search text", "a\nb", "", "x", false, "a\nb"},
        {"empty file", "", "a", "b", false, ""},
    };
    // Only the search and replacement texts are decoded to QString; input and expected output stay
    // raw bytes, so the byte-for-byte comparison shows any change outside a match.
    for (const auto &c : cases)
        EXPECT_EQ(replaceInBytes(c.bytes, QString::fromUtf8(c.find), QString::fromUtf8(c.by),
                                 c.matchCase),
                  c.expected)
            << c.name;
}

TEST(FileReplace, WritesThroughALinkAndKeepsPermissions) {
    QTemporaryDir dir;
    const QString target = testing_support::writeFile(dir.filePath("ziel.htm"), "alt\nalt");
    // Owner rwx plus group read is not a default mode, so a file recreated with default
    // permissions would fail the check below.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup);
    const QString link = dir.filePath("link.htm");
    ASSERT_TRUE(QFile::link(target, link));

    EXPECT_EQ(replaceInFile(link, QStringLiteral("alt"), QStringLiteral("neu"), true),
              std::nullopt);

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(testing_support::readFile(target), QByteArray("neu\nneu"));
    // The user bits are masked out because Qt sets them to mirror the owner bits when the process
    // owns the file; what is left is exactly the mode set above.
    EXPECT_EQ(QFile::permissions(target) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup);
    // The two entries are the target and the link; any third entry would be a leftover from the
    // write.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2)
        << "no temporary file left behind";
}

TEST(FileReplace, AFileThatCannotBeReadOrWrittenIsReportedAndStaysWhole) {
    QTemporaryDir dir;
    const auto missing =
        replaceInFile(dir.filePath("fehlt.htm"), QStringLiteral("a"), QStringLiteral("b"), true);
    // A missing file fails while reading, and it is still not classed as a non-file.
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->reading);
    EXPECT_FALSE(missing->notAFile);
    // Root would write through both: a file its owner made read-only is refused, though the
    // folder takes new files; a writable file in a folder that takes none is written in place.
    EXPECT_CHILD_PASSED(
        testing_support::asOrdinaryUser(
            dir.path(),
            [&] {
                const QString locked = testing_support::writeFile(dir.filePath("ro.htm"), "aaa");
                QFile::setPermissions(locked, QFile::ReadOwner);
                const auto unwritable =
                    replaceInFile(locked, QStringLiteral("a"), QStringLiteral("b"), true);
                ASSERT_TRUE(unwritable);
                // With reading false, the failure is one of writing.
                EXPECT_FALSE(unwritable->reading);
                EXPECT_FALSE(unwritable->notAFile);
                EXPECT_EQ(testing_support::readFile(locked), QByteArray("aaa"));

                QDir(dir.path()).mkdir(QStringLiteral("zu"));
                const QString inside = testing_support::writeFile(dir.filePath("zu/a.htm"), "aaa");
                // Without the folder's write bit, no new file can be made beside a.htm, so the
                // success below shows the text was written into the existing file.
                QFile::setPermissions(dir.filePath("zu"), QFile::ReadOwner | QFile::ExeOwner);
                EXPECT_EQ(replaceInFile(inside, QStringLiteral("a"), QStringLiteral("b"), true),
                          std::nullopt);
                EXPECT_EQ(testing_support::readFile(inside), QByteArray("bbb"));
                // The write bit is restored so that the temporary folder and its file can be
                // removed afterwards.
                QFile::setPermissions(dir.filePath("zu"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            }),
        "no unprivileged user to run as");
}

TEST(FileReplace, AFolderOrAFifoIsNoFileAndIsNeverOpened) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("ordner.htm"));
    testing_support::WatchedFifo fifo(dir.filePath(QStringLiteral("rohr.htm")));
    // The link to the FIFO checks that a link is judged by what it points to, not by being a link.
    ASSERT_TRUE(QFile::link(fifo.path(), dir.filePath(QStringLiteral("zum-rohr.htm"))));
    for (const char *name : {"ordner.htm", "rohr.htm", "zum-rohr.htm"}) {
        const auto failure =
            replaceInFile(dir.filePath(name), QStringLiteral("a"), QStringLiteral("b"), true);
        ASSERT_TRUE(failure) << name;
        EXPECT_TRUE(failure->reading) << name;
        EXPECT_TRUE(failure->notAFile) << name;
    }
    // Opening a FIFO for reading would block until a writer arrives, so finish() must find that it
    // was never opened.
    EXPECT_TRUE(fifo.finish()) << "the FIFO was opened";
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("ordner.htm"))).isDir());
    // QDir::Files leaves out the folder; the two entries are the FIFO and its link, so nothing was
    // created beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2)
        << "nothing written beside them";
}
