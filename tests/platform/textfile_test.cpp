#include "platform/runtimeerror.h"
#include "platform/textfile.h"

#include "support/qtgtest.h"

#include <QFile>
#include <QTemporaryDir>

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
