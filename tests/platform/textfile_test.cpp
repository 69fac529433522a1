#include "platform/runtimeerror.h"
#include "platform/textfile.h"

#include "support/fifo.h"
#include "support/qtgtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {
QByteArray read(const QString &path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
void write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}
} // namespace

TEST(TextFile, SaveReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.htm");
    write(path, "a much longer old content");
    textfile::saveAtomic(path, "neu");
    EXPECT_EQ(read(path), QByteArray("neu"));
    EXPECT_EQ(textfile::length(path), 3);
    EXPECT_EQ(textfile::readAll(path), QByteArray("neu"));
}

TEST(TextFile, FailedSavesThrowAndLeaveTheOldFile) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("datei.txt");
    write(blocker, "alt");
    const QString cases[] = {blocker + "/x.htm", dir.filePath("fehlt/x.htm"), QString()};
    for (const QString &path : cases) {
        EXPECT_THROW(textfile::saveAtomic(path, "neu"), RuntimeError) << path.toStdString();
    }
    EXPECT_EQ(read(blocker), QByteArray("alt"));
}

TEST(TextFile, WritingToAFullDeviceFails) {
    if (!QFile::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    try {
        textfile::saveAtomic("/dev/full", QByteArray(100000, 'x'));
        FAIL() << "no error";
    } catch (const RuntimeError &e) {
        EXPECT_EQ(e.number(), err::DiskFull);
        EXPECT_FALSE(e.description().isEmpty());
    }
}

TEST(TextFile, MissingFilesAreErrorFiftyThree) {
    QTemporaryDir dir;
    for (const QString &path : {dir.filePath("fehlt.htm"), dir.path(), QString()}) {
        try {
            textfile::readAll(path);
            FAIL() << path.toStdString();
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), err::FileNotFound);
        }
        EXPECT_THROW(textfile::length(path), RuntimeError);
    }
}

namespace {
struct stat status(const QString &path) {
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}
} // namespace

TEST(TextFile, SavingOntoAFifoIsRefusedAtOnce) {
    QTemporaryDir dir;
    testing_support::WatchedFifo fifo(dir.filePath("rohr"));
    for (auto links : {textfile::Links::Follow, textfile::Links::Replace}) {
        try {
            textfile::saveAtomic(fifo.path(), "neu", links);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError &e) {
            EXPECT_EQ(e.number(), err::PathFileAccess);
        }
    }
    EXPECT_TRUE(fifo.finish()) << "the save blocked on the FIFO";
    EXPECT_TRUE(S_ISFIFO(status(fifo.path()).st_mode));
}

TEST(TextFile, AFileWithASecondLinkIsWrittenThroughForBothNames) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.htm");
    const QString other = dir.filePath("b.htm");
    write(path, "a much longer old content");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    const ino_t inode = status(path).st_ino;
    textfile::saveAtomic(path, "neu");
    EXPECT_EQ(read(path), QByteArray("neu"));
    EXPECT_EQ(read(other), QByteArray("neu"));
    EXPECT_EQ(status(path).st_ino, inode);
    EXPECT_EQ(status(path).st_nlink, 2u);
    // Nothing is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(TextFile, ANewFileKeepsTheOldOnesOwnerGroupAndPermissions) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath("fremd.htm");
    write(path, "alt");
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::chown(native.constData(), 4321, 8765), 0);
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    const ino_t inode = status(path).st_ino;
    textfile::saveAtomic(path, "neu");
    const struct stat st = status(path);
    EXPECT_EQ(read(path), QByteArray("neu"));
    EXPECT_NE(st.st_ino, inode); // replaced, not written through
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 8765u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(TextFile, ReplacingALinkLeavesItsTargetUntouched) {
    QTemporaryDir dir;
    const QString target = dir.filePath("opfer.txt");
    write(target, "bleibt");
    const QString path = dir.filePath("tarsk.tmp");
    ASSERT_TRUE(QFile::link(target, path));
    textfile::saveAtomic(path, "kopie", textfile::Links::Replace);
    EXPECT_EQ(read(target), QByteArray("bleibt"));
    EXPECT_TRUE(S_ISREG(status(path).st_mode));
    EXPECT_EQ(read(path), QByteArray("kopie"));

    // A save that follows links writes the file the link names.
    const QString link = dir.filePath("verweis.htm");
    ASSERT_TRUE(QFile::link(target, link));
    textfile::saveAtomic(link, "durch");
    EXPECT_EQ(read(target), QByteArray("durch"));
    EXPECT_TRUE(S_ISLNK(status(link).st_mode));
}
